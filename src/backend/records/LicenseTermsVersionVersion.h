#pragma once

#include "core/records/json/JsonNode.h"

#include <string_view>

namespace qv {

// The current version of the end-user terms; -1 when the answer names none.
struct LicenseTermsVersionVersion {
    int Version = -1;

    explicit LicenseTermsVersionVersion(std::string_view reply)
        : Version(JsonNode::Parse(reply)["data"].Int("license_terms_version", -1)) {}
};

} // namespace qv
