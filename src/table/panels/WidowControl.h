#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// The local declarer's take-widow panel; `rule` is the retake that it may also offer.
class WidowControl : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void Show(const std::optional<std::string>& /*rule*/) {}
    virtual void Hide() {}
};

} // namespace qv
