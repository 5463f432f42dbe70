#pragma once

#include "core/records/json/JsonNode.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The back end's error record.
struct ErrorDTO {
    ErrorDTO() = default;

    // From the error reply of a channel.
    explicit ErrorDTO(const JsonNode& node);

    // From an HTTP body. One that is absent or no JSON object gives "unknown error", -1, "invalid json".
    explicit ErrorDTO(std::string_view response);
    explicit ErrorDTO(std::nullopt_t);

    std::string Error = "unknown";
    int Code = 0;
    std::string Reason = "unknown";
    std::optional<std::string> Raw;
    std::optional<std::string> Event = "none";
};

} // namespace qv
