#pragma once

#include "accounts/keychain/KeychainProfile.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The guest profiles of the keychain: the entries whose key begins with "profile_", in any case.
class KeychainHelper {
public:
    // None for an empty value; otherwise the profile, valid or not.
    static std::optional<KeychainProfile> GetProfile(const std::string& key);

    // The valid profiles in the keychain's order, `firstKey` first when it names one of them.
    static std::vector<KeychainProfile> GetAllProfiles(const std::string& firstKey = {});
    static std::deque<KeychainProfile> GetAllProfilesQueue(const std::string& firstKey = {});

    static void AddProfile(const std::string& key, const KeychainProfile& profile);
};

} // namespace qv
