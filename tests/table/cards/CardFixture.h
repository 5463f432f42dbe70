/*
 * Sets up the scene that card tests run in and hands out cards from the shared template. The
 * constructor builds a card back bank and a recording table, makes that table the current one and
 * runs one step, so derived fixtures can take cards at once. The table answers with fixed or
 * settable values and keeps what it is told in public fields for tests to read.
 */
#pragma once

#include "core/art/GameArt.h"
#include "core/services/ActiveTable.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "support/ClientHarness.h"
#include "table/cards/Card.h"
#include "table/cards/CardBackBank.h"
#include "table/cards/CardTable.h"
#include "table/cards/CardTemplate.h"

#include <vector>

namespace qv::test {

// A table controller that records the drops of its cards.
class RecordingTable : public ActiveTable, public CardTable {
public:
    struct Drop {
        int Zone;
        // Read during the call, since the card may change or be destroyed before a test looks at
        // the record.
        bool ValidWhenTold;
    };

    // Tests may assign another name; CurrentSkinCardBack returns whatever stands here at the time
    // of the call.
    std::string SkinCardBack = std::string(UserPreferenceManager::DefaultCardBack);
    std::vector<Drop> Drops;

    bool IsUserMissed() const override { return false; }
    void GetUpdateGame() override {}
    std::string CurrentSkinCardBack() const override { return SkinCardBack; }
    void SendCardMove(Card& card, int cardZone) override { Drops.push_back({cardZone, card.IsValid()}); }
    void HideShadowForNextCard(Card&) override { ++ShadowsHidden; }
    void HideYourTurn() override { ++BannersHidden; }
    void UpdateWaitForIfPosible() override { ++TurnRequests; }

    int ShadowsHidden = 0;
    int BannersHidden = 0;
    int TurnRequests = 0;
};

// Cards from the pool's template in a scene with a back bank and a table controller.
class CardFixture : public ClientHarness {
protected:
    CardFixture() {
        Build([this] {
            auto& bank = GameObject::Create("Bank").AddComponent<CardBackBank>();
            bank.Atlas = platform::Service<platform::SpriteLibrary>().GetAtlas(GameArt::CardBacks);
            Table = GameObject::Create("Table").AddComponent<RecordingTable>();
            ActiveTable::Current = Table.Get();
        });
        Step();
    }

    // Face down, without value, reset as a pool's user takes it.
    Card& TakeCard(platform::GameObject* parent = nullptr) {
        platform::GameObject& object =
            *platform::Service<platform::Templates>().Instantiate(CardTemplate::Path, parent);
        // The result is used unchecked, so the template must carry a Card on its root object.
        Card& card = *object.GetComponent<Card>();
        card.SetDefaultState();
        return card;
    }

    static CardValue ValueOf(CardRank rank, CardSuit suit) { return {"5", 1, rank, suit}; }

    using GameObject = platform::GameObject;
    platform::Ref<RecordingTable> Table;
};

} // namespace qv::test
