#pragma once

#include "core/popups/PopupArgs.h"

#include <string>

namespace qv {

// What the table needs of the friends and profiles: the arguments of the user-profile popup. The application
// installs it as an engine service.
class UserProfiles {
public:
    virtual ~UserProfiles() = default;

    virtual PopupArgsPtr ProfileArgs(const std::string& userId) const = 0;
};

} // namespace qv
