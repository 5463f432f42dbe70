#pragma once

#include "core/records/AuthType.h"
#include "platform/base/Bytes.h"

#include <optional>
#include <string>

namespace qv {


// What a sign-in, sign-up or account link sends. It holds passwords and tokens: never log it.
struct AuthParams {
    qv::AuthType AuthType = qv::AuthType::none;
    std::string IOSSub;
    std::string UserName;
    std::string Email;
    std::string Password;
    std::string Country;
    std::optional<platform::Bytes> Avatar;
    std::string Confirmation; // A signature or identity proof.
    std::string RandomString;
    int ExpiredAt = 0; // Unix seconds.
    std::string IdToken;
    std::string AvatarURL;
    std::string AccessToken; // The provider's.
    std::string SocialId;
    std::string SocialId2;
    std::string AuthKey;
    std::string SessionKey;
    std::string DeviceId;
    std::string FriendInviteLinkId;
};

} // namespace qv
