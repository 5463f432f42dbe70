/*
 * Takes the version text from the reply's "data" object, or "none" when it is not there.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

struct ServerVersion {
    std::string Version;

    explicit ServerVersion(std::string_view reply) : Version(JsonNode::Parse(reply)["data"].Text("version", "none")) {}
};

} // namespace qv
