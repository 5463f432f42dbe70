#pragma once

#include "platform/data/Json.h"
#include "platform/native/Keychain.h"

namespace qv::platform {

// A keychain whose entries are one JSON object; the backend says where that is kept.
class JsonKeychain : public Keychain {
public:
    std::string Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    bool Delete(const std::string& key) override;
    std::string AllKeys() const override;

protected:
    // Stores `entries`, in which `changedKey` was set or deleted. False leaves the keychain as it was.
    virtual bool Keep(const Json& entries, const std::string& changedKey) = 0;

    Json Entries = Json::object();

private:
    bool Replace(Json entries, const std::string& changedKey);
};

} // namespace qv::platform
