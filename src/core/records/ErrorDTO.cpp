/*
 * Builds the error record from a parsed node, from a response body, or from nothing, in which case
 * fixed values stand in.
 */
#include "core/records/ErrorDTO.h"

namespace qv {

ErrorDTO::ErrorDTO(const JsonNode& node)
    : Error(node.Text("error")), Code(node.Int("code")), Reason(node.Text("reason")), Event(node.Text("event")) {}

ErrorDTO::ErrorDTO(std::string_view response) {
    const JsonNode node = JsonNode::Parse(response);
    *this = node.IsObject() ? ErrorDTO(node) : ErrorDTO(std::nullopt);
    // Set last, since the assignment above replaces the whole record, Raw included.
    Raw = response;
}

ErrorDTO::ErrorDTO(std::nullopt_t) : Error("unknown error"), Code(-1), Reason("invalid json"), Event(std::nullopt) {}

} // namespace qv
