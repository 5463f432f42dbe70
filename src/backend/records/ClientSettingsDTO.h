#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

// The back end's settings for the client; none without "data".
class ClientSettingsDTO {
public:
    explicit ClientSettingsDTO(std::string_view text);

    void Parse(const JsonNode& node);
    // "null" without settings.
    std::string ToString() const;

    bool IsAvatarScaleEnabled = false;

private:
    JsonNode _node;
};

} // namespace qv
