#pragma once

#include "core/gallery/HiResScreenShots.h"

namespace qv {

// Holds the `HiResScreenShots` of its own object, from its start on.
class TakeScreenshot : public platform::Component {
public:
    platform::Ref<qv::HiResScreenShots> HiResScreenShots;

private:
    void Start() override { HiResScreenShots = GetComponent<qv::HiResScreenShots>(); }
};

} // namespace qv
