#pragma once

#include "platform/native/JsonKeychain.h"

namespace qv::platform {

// The keychain as a file of the data folder that only the user can read. A file that cannot be understood is left
// as it is: the keychain then reads as empty and refuses changes.
class FileKeychain : public JsonKeychain {
public:
    static constexpr const char* FileName = "keychain.json";

    FileKeychain();

private:
    bool Keep(const Json& entries, const std::string& changedKey) override;

    bool _damaged = false;
};

} // namespace qv::platform
