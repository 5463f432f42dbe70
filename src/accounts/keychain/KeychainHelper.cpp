/*
 * Reads guest profiles from the platform's keychain and writes them back as JSON text. Listing
 * filters the keys by prefix, moves the preferred one to the front, then loads each entry and
 * drops the empty and invalid ones; the queue form moves the same result into a deque.
 */
#include "accounts/keychain/KeychainHelper.h"

#include "platform/Engine.h"
#include "platform/native/Keychain.h"
#include "platform/text/Strings.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr std::string_view Prefix = "profile_";

bool IsProfileKey(std::string_view key) {
    return key.size() >= Prefix.size() && EqualsIgnoringCase(key.substr(0, Prefix.size()), Prefix);
}

} // namespace

std::optional<KeychainProfile> KeychainHelper::GetProfile(const std::string& key) {
    const std::string value = Service<Keychain>().Get(key);
    if (value.empty())
        return std::nullopt;
    KeychainProfile profile(value);
    profile.Key = key;
    return profile;
}

std::vector<KeychainProfile> KeychainHelper::GetAllProfiles(const std::string& firstKey) {
    const Keychain& keychain = Service<Keychain>();
    const std::string all = keychain.AllKeys();
    std::vector<std::string> keys;
    for (std::string_view key : Split(all, ','))
        if (IsProfileKey(key))
            keys.emplace_back(key);
    if (!firstKey.empty()) {
        // The match is exact, case included, unlike the prefix test. The swap sends the former
        // first key to the vacated place: a, b, c with c preferred becomes c, b, a.
        const auto found = std::find(keys.begin(), keys.end(), firstKey);
        if (found != keys.end() && found != keys.begin())
            std::iter_swap(keys.begin(), found);
    }
    std::vector<KeychainProfile> profiles;
    for (const std::string& key : keys) {
        const std::string value = keychain.Get(key);
        if (value.empty())
            continue;
        KeychainProfile profile(value);
        // The constructor does not set the key, so it is filled in here.
        profile.Key = key;
        if (profile.IsValid)
            profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::deque<KeychainProfile> KeychainHelper::GetAllProfilesQueue(const std::string& firstKey) {
    auto profiles = GetAllProfiles(firstKey);
    return {std::make_move_iterator(profiles.begin()), std::make_move_iterator(profiles.end())};
}

void KeychainHelper::AddProfile(const std::string& key, const KeychainProfile& profile) {
    // An invalid profile serialises to empty text, which the readers above take for no profile.
    Service<Keychain>().Set(key, profile.Serialize());
}

} // namespace qv
