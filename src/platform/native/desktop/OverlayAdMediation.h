#pragma once

#include "platform/native/fake/FakeAdMediation.h"

namespace qv::platform {

// In place of a video, a countdown over the whole screen. Closing it early forfeits the reward.
class OverlayAdMediation : public FakeAdMediation {
public:
    static constexpr double VideoSeconds = 5;

    OverlayAdMediation() { Viewing.Automatic.reset(); }

private:
    void OnDisplayed() override;
};

} // namespace qv::platform
