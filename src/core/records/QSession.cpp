/*
 * Reads a session from the "data" object of a JSON text and writes a shorter form that the same
 * reader accepts.
 */
#include "core/records/QSession.h"

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

namespace qv {

// Assigns each field, so nothing of an earlier session survives a second call.
void QSession::Parse(std::string_view json) {
    const JsonNode data = JsonNode::Parse(json)["data"];
    UserId = data.Text("user_id");
    AccessToken = data.Text("jwt");
    IOSSub = data.Text("ios_sub");
    AvatarThumb = data.Text("avatar_thumb");
    Username = data.Text("username");
    League = static_cast<QLeague>(data.Int("league"));
    Division = data.Int("division", 1);
    Rating = data.Int("rating");
    LegacyCoins = data.Int("legacy_coins");
    LegacyChips = data.Int("legacy_chips");
    DeleteStatus = data.Int("delete_status");
}

std::string QSession::ToString() const {
    // Keeps the "data" wrapper that Parse looks for. Fields left out here come back as defaults,
    // so a stored Division of 3 returns as 1.
    return CompactJson(
        {{"data", {{"user_id", UserId}, {"jwt", AccessToken}, {"ios_sub", IOSSub}, {"avatar_thumb", AvatarThumb}}}});
}

} // namespace qv
