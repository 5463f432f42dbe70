#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

// The remote web settings.
class WebSettingsDTO {
public:
    // Logs the reply first.
    explicit WebSettingsDTO(std::string_view text);

    void Parse(const JsonNode& node);
    std::string ToString() const;

    bool IsServerAvailable = true;

private:
    JsonNode _node;
};

} // namespace qv
