/*
 * Keeps two replaceable callbacks as function-local statics, created at first use with a default
 * that logs. They are returned by reference, so assigning to the result changes what later callers
 * run.
 */
#include "menu/navigation/ProfileHooks.h"

#include "platform/base/Log.h"

namespace qv::ProfileHooks {

std::function<void(const std::string&)>& OpenUserProfile() {
    static std::function<void(const std::string&)> hook = [](const std::string& userId) {
        platform::Log::Info("ProfileHooks: no profile popup for user " + userId);
    };
    return hook;
}

std::function<void(bool)>& RedrawOwnProfile() {
    static std::function<void(bool)> hook = [](bool fetch) {
        platform::Log::Info(std::string("ProfileHooks: no own-profile block to redraw, fetch ") +
                            (fetch ? "true" : "false"));
    };
    return hook;
}

} // namespace qv::ProfileHooks
