#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Covers the table while a bot plays the user's seat, or while the connection is down.
class UserMissedBlock : public platform::Component {
public:
    virtual void SetOpened(bool /*opened*/) {}
};

} // namespace qv
