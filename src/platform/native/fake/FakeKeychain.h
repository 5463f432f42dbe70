/*
 * Records each change to the keychain and refuses to keep it while `Locked`.
 */
#pragma once

#include "platform/native/JsonKeychain.h"
#include "platform/native/fake/ScriptedReply.h"

namespace qv::platform {

class FakeKeychain : public JsonKeychain {
public:
    using Interface = Keychain;

    CallList Calls; // The changes.
    bool Locked = false;

protected:
    bool Keep(const Json& entries, const std::string& changedKey) override {
        // An entry that is gone after the change was deleted. Refused changes are recorded too.
        Calls.push_back((entries.contains(changedKey) ? "Set " : "Delete ") + changedKey);
        return !Locked;
    }
};

} // namespace qv::platform
