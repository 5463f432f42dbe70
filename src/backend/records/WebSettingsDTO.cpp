/*
 * Logs and reads the remote settings, keeping the node for writing them out again.
 */
#include "backend/records/WebSettingsDTO.h"

#include "core/records/json/JsonWriter.h"
#include "platform/base/Log.h"

namespace qv {

WebSettingsDTO::WebSettingsDTO(std::string_view text) {
    platform::Log::Info("WebSettingsDTO: " + std::string(text));
    Parse(JsonNode::Parse(text));
}

void WebSettingsDTO::Parse(const JsonNode& node) {
    _node = node;
    // A reply without the flag counts the server as available.
    IsServerAvailable = node.Flag("is_server_available", true);
}

std::string WebSettingsDTO::ToString() const {
    return CompactJson(_node.Value());
}

} // namespace qv
