#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Gives its object back to its pool, or just switches it off, some time after it was switched on.
class RecycleAfterTime : public platform::Component {
public:
    float Timeout = 1;

    void OnRecycle();

private:
    void OnEnable() override;
    void LateUpdate() override;

    double _endTime = 0;
};

} // namespace qv
