/*
 * Reads and writes the three chat switches under shared key constants, so both directions agree;
 * the fields' true defaults hold only for a default-constructed object, not for one read from a
 * node.
 */
#include "core/records/profile/ChatSettings.h"

namespace qv {

ChatSettings::ChatSettings(const JsonNode& node)
    : IsGamePhrasesAllowed(node.Flag(PhrasesKey)), IsGameSmilesAllowed(node.Flag(SmilesKey)),
      IsVirtualGiftsAllowed(node.Flag(GiftsKey)) {}

void ChatSettings::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key(PhrasesKey).Flag(IsGamePhrasesAllowed);
    out.Key(SmilesKey).Flag(IsGameSmilesAllowed);
    out.Key(GiftsKey).Flag(IsVirtualGiftsAllowed);
    out.EndObject();
}

} // namespace qv
