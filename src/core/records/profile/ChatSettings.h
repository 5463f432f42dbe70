#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

namespace qv {

// What a player accepts at the table.
struct ChatSettings {
    static constexpr std::string_view PhrasesKey = "is_game_phrases_allowed";
    static constexpr std::string_view SmilesKey = "is_game_smiles_allowed";
    static constexpr std::string_view GiftsKey = "is_virtual_gifts_allowed";

    ChatSettings() = default;

    // A missing key is false.
    explicit ChatSettings(const JsonNode& node);

    void Write(JsonWriter& out) const;
    platform::Json ToJSON() const { return RecordTree(*this); }

    bool IsGamePhrasesAllowed = true;
    bool IsGameSmilesAllowed = true;
    bool IsVirtualGiftsAllowed = true;
};

} // namespace qv
