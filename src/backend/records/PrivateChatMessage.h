#pragma once

#include "backend/records/ValuableGift.h"

#include <optional>
#include <string>

namespace qv {

// One message of a private chat; a valuable gift shows as a message too.
struct PrivateChatMessage {
    explicit PrivateChatMessage(const JsonNode& node);

    // The message that shows a gift.
    explicit PrivateChatMessage(const ValuableGift& gift);

    std::string SpeakerId;
    std::string Message;
    platform::DateTime InsertedAt{};
    std::string ValuableGiftId;
    std::optional<qv::ValuableGift> ValuableGift;
};

} // namespace qv
