/*
 * Builds cards from the four fields of their JSON form, refusing bad ones, writes the same fields
 * back, and makes hidden copies that keep a card's identity and status but not its rank and suit.
 */
#include "engine/cards/CardValue.h"

namespace qv {

std::optional<CardValue> CardValue::FromNames(std::string_view id, int status, std::string_view rank,
                                              std::string_view suit) {
    const auto parsedRank = ParseEnum<CardRank>(rank);
    const auto parsedSuit = ParseEnum<CardSuit>(suit);
    // The constructor copies at most seven characters, so a longer identity would be cut short and
    // could then equal another card's.
    if (!parsedRank || !parsedSuit || id.size() > MaxIdLength)
        return std::nullopt;
    return CardValue(id, status, *parsedRank, *parsedSuit);
}

std::optional<CardValue> CardValue::FromJson(const JsonNode& node) {
    return FromNames(node.Text("id"), node.Int("status"), node.Text("rank"), node.Text("suit"));
}

void CardValue::Hide() {
    _rank = CardRank::rank_I;
    _suit = CardSuit::suit_I;
}

// Going through `Clone` resets the hints too, which could otherwise tell something about the
// hidden card.
CardValue CardValue::CloneHidden() const {
    CardValue copy = Clone();
    copy.Hide();
    return copy;
}

std::string CardValue::GetCode() const {
    return std::string(EnumName(_rank)).append(" ").append(EnumName(_suit));
}

std::string CardValue::ToString() const {
    return GetCode() + " status: " + std::to_string(_status);
}

void CardValue::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key("id").Text(Id());
    out.Key("status").Int(_status);
    out.Key("rank").Name(EnumName(_rank));
    out.Key("suit").Name(EnumName(_suit));
    out.EndObject();
}

} // namespace qv
