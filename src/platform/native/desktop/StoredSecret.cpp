#include "platform/native/desktop/StoredSecret.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"

#include <random>

namespace qv::platform {

namespace {

std::string NewSecret(int digits) {
    constexpr std::string_view hex = "0123456789abcdef";
    std::random_device entropy("/dev/urandom");
    std::string secret;
    for (int i = 0; i < digits; ++i)
        secret += hex[entropy() % hex.size()];
    return secret;
}

} // namespace

std::string ReadOrMakeSecret(const std::string& fileName, const std::string& what, int digits) {
    auto& folder = Service<DataFolder>();
    const auto stored = folder.Read(fileName);
    std::string secret = stored ? stored->substr(0, stored->find_first_of("\r\n")) : "";
    if (!secret.empty())
        return secret;
    secret = NewSecret(digits);
    const bool unreadable = !stored && folder.Exists(fileName);
    if (unreadable || !folder.Write(fileName, secret, FileAccess::Private))
        Log::Error(what + " cannot be kept; a new one serves for this run only");
    return secret;
}

} // namespace qv::platform
