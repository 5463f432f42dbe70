#pragma once

#include <array>
#include <string>

namespace qv {

// Ways to sign in. Stored by number.
enum class AuthType { none, ep, legacy_ep, ios_sub, gpg, fb, vk, ok, gc, webgl_vk, webgl_ok, apple, google, device_id };

// The type's name as written above, such as "device_id"; the number for a value outside them.
inline std::string AuthTypeName(AuthType type) {
    constexpr std::array<const char*, 14> names = {"none",     "ep",    "legacy_ep", "ios_sub",  "gpg",
                                                   "fb",       "vk",    "ok",        "gc",       "webgl_vk",
                                                   "webgl_ok", "apple", "google",    "device_id"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::to_string(index);
}

} // namespace qv
