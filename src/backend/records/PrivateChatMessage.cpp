/*
 * Builds a chat message either from a history element or from a gift, so that both can stand in
 * one chat.
 */
#include "backend/records/PrivateChatMessage.h"

namespace qv {

PrivateChatMessage::PrivateChatMessage(const JsonNode& node)
    : SpeakerId(node.Text("speaker_id")), Message(node.Text("message")),
      InsertedAt(ParseHelper::DecodeDateTime(node.OptionalText("inserted_at"))),
      ValuableGiftId(node.Text("valuable_gift_id")) {
    if (node.Has("valuable_gift"))
        ValuableGift = qv::ValuableGift(node["valuable_gift"]);
}

// Message stays empty here; the gift's last update serves as the message's time.
PrivateChatMessage::PrivateChatMessage(const qv::ValuableGift& gift)
    : SpeakerId(gift.SenderId), InsertedAt(gift.UpdatedAt), ValuableGiftId(gift.Id), ValuableGift(gift) {}

} // namespace qv
