#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "engine/cards/CardRank.h"
#include "engine/cards/CardStatus.h"
#include "engine/cards/CardSuit.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One card and where it lies. A plain value with its identity stored inline, so lists of cards copy as bytes.
class CardValue {
public:
    // The identities of the deck are "0" to "23".
    static constexpr std::size_t MaxIdLength = 7;

    // The code of a hidden card.
    static constexpr std::string_view EmptyCode = "rank_I suit_I";

    CardValue(std::string_view id, int status, CardRank rank, CardSuit suit)
        : _rank(rank), _suit(suit), _idLength(static_cast<std::uint8_t>(id.copy(_id.data(), MaxIdLength))),
          _status(status) {}

    // None when a name is no rank or suit, or the identity is too long.
    static std::optional<CardValue> FromNames(std::string_view id, int status, std::string_view rank,
                                              std::string_view suit);
    static std::optional<CardValue> FromJson(const JsonNode& node);

    std::string_view Id() const { return {_id.data(), _idLength}; }
    CardRank Rank() const { return _rank; }
    void SetRank(CardRank rank) { _rank = rank; }
    CardSuit Suit() const { return _suit; }
    void SetSuit(CardSuit suit) { _suit = suit; }
    int Status() const { return _status; }
    void SetStatus(int status) { _status = status; }

    bool Is(CardRank rank, CardSuit suit) const { return _rank == rank && _suit == suit; }
    bool EqualsIdentity(const CardValue& other) const { return IdBits() == other.IdBits(); }
    bool EqualsIdentity(const CardValue* other) const { return other && EqualsIdentity(*other); }

    void Hide();

    // Copies without the bots' hints.
    CardValue Clone() const {
        CardValue copy = *this;
        copy.ClearHints();
        return copy;
    }
    CardValue CloneHidden() const;

    void ClearHints() {
        TakeProbability = 0;
        IsStrike = IsMarriage = false;
    }

    // The name of the card's picture: "rank_A suit_H".
    std::string GetCode() const;
    std::string ToString() const;
    void Write(JsonWriter& out) const;
    platform::Json ToJson() const { return RecordTree(*this); }

    // -1, 0 or 1 as the first is lower, equal or higher.
    static constexpr int CompareRanks(CardRank rank1, CardRank rank2) { return (rank1 > rank2) - (rank1 < rank2); }

    // 1 when `card1` beats `card2` in a trick, -1 when it loses, 0 for the same suit and rank.
    static int Compare(const CardValue& card1, const CardValue& card2, CardSuit trumpSuit, bool isCard1First) {
        if (card1._suit == card2._suit)
            return CompareRanks(card1._rank, card2._rank);
        if (card1._suit == trumpSuit)
            return 1;
        return card2._suit != trumpSuit && isCard1First ? 1 : -1;
    }

    // The bots' hints.
    float TakeProbability = 0;
    bool IsStrike = false;
    bool IsMarriage = false;

private:
    // The identity as one number, unused places zero, so that comparing it calls nothing.
    std::uint64_t IdBits() const {
        std::uint64_t bits = 0;
        std::memcpy(&bits, _id.data(), MaxIdLength);
        return bits;
    }

    std::array<char, MaxIdLength> _id{};
    CardRank _rank;
    CardSuit _suit;
    std::uint8_t _idLength;
    int _status;
};

using CardList = std::vector<CardValue>;
using CardSpan = std::span<const CardValue>;

} // namespace qv
