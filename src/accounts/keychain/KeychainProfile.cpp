/*
 * Parses a keychain entry into a guest profile and writes it back.
 */
#include "accounts/keychain/KeychainProfile.h"

#include "core/debug/QDebug.h"

namespace qv {

using namespace platform;

namespace {

// A missing member and one that is no string both read as empty.
std::string Member(const Json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

KeychainProfile::KeychainProfile(const std::string& value) {
    if (value.empty())
        return;
    auto parsed = ParseJson(value);
    if (!parsed || !parsed->is_object()) {
        QDebug::Log("KeychainProfile. The entry is no JSON object");
        return;
    }
    _json = std::move(*parsed);
    IOSSub = Member(_json, "ios_sub");
    UserId = Member(_json, "user_id");
    UserName = Member(_json, "user_name");
    AvatarThumb = Member(_json, "avatar_thumb");
    IsValid = !IOSSub.empty() && !UserId.empty();
}

std::string KeychainProfile::Serialize() const {
    // Writes the object as parsed: members unknown to this class survive, and changes to the
    // public fields are not carried over.
    return IsValid ? WriteJson(_json) : "";
}

} // namespace qv
