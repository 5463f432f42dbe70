/*
 * The text constructor picks out the nested list and delegates to the array constructor, which
 * keeps the order of the elements.
 */
#include "backend/records/PrivateChatMessages.h"

namespace qv {

PrivateChatMessages::PrivateChatMessages(std::string_view text)
    : PrivateChatMessages(JsonNode::Parse(text)["data"]["list"]) {}

PrivateChatMessages::PrivateChatMessages(const JsonNode& array) {
    for (const JsonNode& element : array.Elements())
        Messages.emplace_back(element);
}

} // namespace qv
