#pragma once

#include <functional>
#include <string>

namespace qv::ProfileHooks {

// Opens the profile popup of a user. The profiles fill it when they place their block; until then it logs.
std::function<void(const std::string& userId)>& OpenUserProfile();

// Asks the own-profile block to redraw: fetched anew with `fetch`, else from the cache. Logs until filled.
std::function<void(bool fetch)>& RedrawOwnProfile();

} // namespace qv::ProfileHooks
