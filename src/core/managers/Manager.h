#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace qv {

// Base of the records that the registry hands to the managers.
struct ManagerArgs {
    virtual ~ManagerArgs() = default;
};

// A component of the managers registry.
class Manager : public platform::Component {
public:
    // The first call logs the start line and runs `OnInit`; later calls do nothing.
    virtual void Init(const ManagerArgs& args = {});

protected:
    // `startLine` is a literal; a manager without one logs no start line.
    explicit Manager(std::string_view startLine = {}) : _startLine(startLine) {}

    // Every manager exists by now, but those later in the order are not initialised yet.
    virtual void OnInit(const ManagerArgs&) {}

private:
    std::string_view _startLine;
    bool _initialized = false;
};

} // namespace qv
