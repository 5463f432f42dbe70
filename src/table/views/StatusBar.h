#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

// The table's feed of one-line messages.
class StatusBar : public platform::Component {
public:
    virtual void AddMessage(const std::string& /*text*/) {}
};

} // namespace qv
