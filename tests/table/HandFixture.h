#pragma once

#include "core/pools/PoolManager.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Templates.h"
#include "table/cards/CardFixture.h"
#include "table/views/PlayerHand.h"

#include <string>
#include <vector>

namespace qv::test {

// Hands over a pool of real cards, on a screen whose pixels are table units: 1138 by 640, so the user's hand spans
// 776 and the floor line lies at -307.8.
class HandFixture : public CardFixture {
protected:
    static constexpr float UnitScale = 100.0f / 180; // A card 100 units wide.

    HandFixture() {
        platform::Service<platform::Screen>().SetSize(1138, 640);
        GameObject& sample = *platform::Service<platform::Templates>().Instantiate(CardTemplate::Path);
        sample.GetTransform().SetPosition({-2000, 0, 0});
        PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = 40}});
        sample.SetActive(false);
    }

    // A hand with its container at `center`; the user's when `anchor` is `Bot`.
    PlayerHand& MakeHand(Anchor anchor, platform::Vector3 center = {}, float scale = UnitScale) {
        GameObject& root = GameObject::Create("Hand " + std::to_string(static_cast<int>(anchor)));
        auto& hand = root.AddComponent<PlayerHand>();
        hand.Anchor = anchor;
        hand.IsMainHand = anchor == Anchor::Bot;
        hand.CardsScale = scale;
        hand.ContainerWidth = 500;
        const auto place = [&](const char* name, platform::Vector3 at) -> platform::Transform& {
            GameObject& child = GameObject::Create(name, &root);
            child.GetTransform().SetPosition(at);
            return child.GetTransform();
        };
        hand.CardsContainer = place("Container", {});
        hand.CardsCenter = place("Center", center);
        hand.DistributionDestination = place("Deal", center + platform::Vector3{0, 40, 0});
        hand.DistributionDestination2 = place("Gather", center + platform::Vector3{30, 80, 0});
        hand.FillDestination = place("Fill", center + platform::Vector3{0, 120, 0});
        hand.Init();
        return hand;
    }

    // A card of the deck's identities "0" to "23" with status 1.
    static CardValue Value(int id, CardRank rank, CardSuit suit, int status = 1) {
        return {std::to_string(id), status, rank, suit};
    }

    // `count` cards of one suit from the ace down, then the next suit, ids from `firstId`.
    static CardList Run(int count, int firstId = 0, int status = 1) {
        constexpr CardRank ranks[] = {CardRank::rank_A, CardRank::rank_10, CardRank::rank_K,
                                      CardRank::rank_Q, CardRank::rank_J,  CardRank::rank_9};
        constexpr CardSuit suits[] = {CardSuit::suit_H, CardSuit::suit_D, CardSuit::suit_C, CardSuit::suit_S};
        CardList cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(Value(firstId + i, ranks[i % 6], suits[(i / 6) % 4], status));
        return cards;
    }

    // A card from the pool with a value, face up.
    Card& PoolCard(const CardValue& value) {
        Card& card = *PoolManager::GetObject("Card")->GetComponent<Card>();
        card.SetDefaultState();
        card.SetValue(value);
        card.SetIsOpened(true);
        return card;
    }

    static std::vector<float> Xs(const PlayerHand& hand) {
        std::vector<float> xs;
        for (const Card* card : hand.Cards())
            xs.push_back(card->GetTransform().LocalPosition().x);
        return xs;
    }

    static std::string Codes(const PlayerHand& hand) {
        std::string codes;
        for (const Card* card : hand.Cards())
            codes += (codes.empty() ? "" : ",") + (card->Value() ? card->Value()->GetCode() : std::string("none"));
        return codes;
    }

    static std::string Ids(const PlayerHand::CardRefs& cards) {
        std::string ids;
        for (const Card* card : cards)
            ids += (ids.empty() ? "" : ",") + std::string(card->Value()->Id());
        return ids;
    }

    // Which side shadow a card shows: "left", "other", "table" or "none".
    static std::string ShadowOf(const Card& card) {
        const CardAnimation& animation = *card.CardAnimation;
        if (animation.ShadowLeft->IsActive)
            return "left";
        if (animation.ShadowRight->IsActive)
            return "other";
        if (animation.ShadowOnTable->IsActive)
            return "table";
        return "none";
    }

    static std::vector<std::string> Shadows(const PlayerHand& hand) {
        std::vector<std::string> shadows;
        for (const Card* card : hand.Cards())
            shadows.push_back(ShadowOf(*card));
        return shadows;
    }
};

} // namespace qv::test
