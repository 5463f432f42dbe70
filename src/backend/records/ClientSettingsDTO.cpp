/*
 * Reads the client flag out of the settings node and keeps the node, so that ToString can write
 * all of it back.
 */
#include "backend/records/ClientSettingsDTO.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

ClientSettingsDTO::ClientSettingsDTO(std::string_view text) {
    const JsonNode reply = JsonNode::Parse(text);
    if (reply.Has("data"))
        Parse(reply["data"]);
}

void ClientSettingsDTO::Parse(const JsonNode& node) {
    _node = node;
    // A missing key means true here, whereas a reply without "data" leaves the member at false.
    IsAvatarScaleEnabled = node.Flag("avatar_scale_enabled", true);
}

std::string ClientSettingsDTO::ToString() const {
    return _node ? CompactJson(_node.Value()) : "null";
}

} // namespace qv
