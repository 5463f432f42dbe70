#pragma once

#include "backend/records/PrivateChatMessage.h"

#include <string_view>
#include <vector>

namespace qv {

// The history of a private chat.
struct PrivateChatMessages {
    // The answer of the history call: one message per element of "data"."list".
    explicit PrivateChatMessages(std::string_view text);

    // One message per element of an array.
    explicit PrivateChatMessages(const JsonNode& array);

    std::vector<PrivateChatMessage> Messages;
};

} // namespace qv
