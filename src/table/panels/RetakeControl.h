#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

// Offers the local seat a redeal under a rule.
class RetakeControl : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void Show(const std::string& /*rule*/) {}
    virtual bool IsOpened() const { return false; }
};

} // namespace qv
