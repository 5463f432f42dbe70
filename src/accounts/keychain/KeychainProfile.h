#pragma once

#include "platform/data/Json.h"

#include <string>

namespace qv {

// A guest profile as the keychain keeps it: a JSON object with "ios_sub", "user_id", "user_name" and
// "avatar_thumb".
class KeychainProfile {
public:
    KeychainProfile() = default;
    explicit KeychainProfile(const std::string& value);

    bool IsValid = false;
    std::string Key;
    std::string IOSSub;
    std::string UserId;
    std::string UserName;
    std::string AvatarThumb;

    // Empty unless valid.
    std::string Serialize() const;

private:
    platform::Json _json;
};

} // namespace qv
