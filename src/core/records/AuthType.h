#pragma once

namespace qv {

// Ways to sign in. Stored by number.
enum class AuthType { none, ep, legacy_ep, ios_sub, gpg, fb, vk, ok, gc, webgl_vk, webgl_ok, apple, google, device_id };

} // namespace qv
