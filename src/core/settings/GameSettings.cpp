/*
 * Answers the questions about the settings that need more than reading a field: what belongs to
 * the chosen environment, which product has a codename, which version is newer. The hosts, keys
 * and products come back as references or pointers into the settings object, so they last no
 * longer than it does.
 */
#include "core/settings/GameSettings.h"

#include "platform/base/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>

namespace qv {

using namespace platform;

namespace {

using Version = std::array<int, 3>;

// The pointer goes into `products` itself and dangles once that vector grows or is replaced.
const VirtualProduct* FindProduct(const std::vector<VirtualProduct>& products, std::string_view codename) {
    const auto found = std::ranges::find(products, codename, &VirtualProduct::Codename);
    return found == products.end() ? nullptr : &*found;
}

std::optional<Version> ParseVersion(std::string_view text) {
    const auto parts = Split(text, '.');
    Version version{};
    if (parts.size() != version.size())
        return std::nullopt;
    for (std::size_t i = 0; i < version.size(); ++i) {
        const auto number = ParseInt(parts[i]);
        if (!number) {
            Log::Error(Format("The version '{0}' has a part that is not a number", text));
            return std::nullopt;
        }
        version[i] = *number;
    }
    return version;
}

} // namespace

std::vector<ProxyServer> GameSettings::Servers() const {
    switch (BackendEnviroment) {
    case BackendEnv::dev:
    case BackendEnv::staging:
    case BackendEnv::stagingWeb:
        return ServersDev;
    case BackendEnv::prod:
    case BackendEnv::prodWeb:
        return ServersProd;
    }
    // Reached when the value is none of the enumerators, for example 9 read as a number from the
    // settings asset.
    return {};
}

const std::string& GameSettings::Host() const {
    switch (BackendEnviroment) {
    case BackendEnv::staging:
        return StagingHost;
    case BackendEnv::prod:
        return ProdHost;
    case BackendEnv::stagingWeb:
        return StagingWebHost;
    case BackendEnv::prodWeb:
        return ProdWebHost;
    default:
        return DevHost;
    }
}

const std::string& GameSettings::DeviceSignInKey() const {
    switch (BackendEnviroment) {
    case BackendEnv::staging:
    case BackendEnv::prod:
    case BackendEnv::stagingWeb:
    case BackendEnv::prodWeb:
        return DeviceSignInKeyRelease;
    default:
        return DeviceSignInKeyDev;
    }
}

const VirtualProduct* GameSettings::GetTable(std::string_view codename) const {
    return FindProduct(Tables, codename);
}

const VirtualProduct* GameSettings::GetDeck(std::string_view codename) const {
    return FindProduct(Decks, codename);
}

int GameSettings::CompareVersions(std::string_view first, std::string_view second) {
    const auto left = ParseVersion(first);
    const auto right = ParseVersion(second);
    if (!left || !right || *left == *right)
        return 0;
    // Arrays compare part by part from the left, as numbers: 1.10.0 is newer than 1.9.5 because 10
    // > 9, though as text it would sort first.
    return *left < *right ? -1 : 1;
}

} // namespace qv
