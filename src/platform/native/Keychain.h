#pragma once

#include <memory>
#include <string>

namespace qv::platform {

// Secret texts by key, kept apart from the preferences.
class Keychain {
public:
    static std::unique_ptr<Keychain> CreateDefault();
    virtual ~Keychain() = default;

    // Empty for a key that is not there.
    virtual std::string Get(const std::string& key) const = 0;

    // Both give false when the change could not be kept.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual bool Delete(const std::string& key) = 0;

    // All keys, oldest first, separated by commas. A key therefore cannot hold one.
    virtual std::string AllKeys() const = 0;
};

} // namespace qv::platform
