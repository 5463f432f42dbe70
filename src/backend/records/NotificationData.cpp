/*
 * Maps a notification's flat JSON object onto typed fields in one pass. Unlike a
 * default-constructed instance, the result has a value in each of its optional texts.
 */
#include "backend/records/NotificationData.h"

#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"
#include "platform/Engine.h"

namespace qv {

NotificationData::NotificationData(std::string_view msg) {
    const JsonNode node = JsonNode::Parse(msg);
    Type = node.Text("type", "none");
    Ref = node.Int("ref");
    RoomId = node.Text("room_id", "none");
    PassCode = node.Text("pass_code");
    RelationshipId = node.Text("relationship_id", "none");
    SenderId = node.Text("sender_id", "none");
    SenderUsername = node.Text("sender_username", "none");
    SenderAvatar = node.Text("sender_avatar", "none");
    SenderLeague = static_cast<QLeague>(node.Int("sender_league"));
    GiftCodename = node.Text("gift_codename", "none");
    Count = node.Int("count");
    // The flags come as numbers: 1 gives true, 0 or a negative number false.
    Anon = node.Int("anon") > 0;
    Private = node.Int("private") > 0;
    // Falls back to local time, not UTC, when the date is missing.
    CreatedAt = ParseHelper::DecodeDateTime(node.OptionalText("created_at"),
                                            platform::Service<platform::Clock>().LocalNow());
    Message = node.Text("message", "none");
}

} // namespace qv
