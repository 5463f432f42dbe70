#pragma once

#include "core/managers/Manager.h"
#include "platform/base/Event.h"

namespace qv {

struct QualityManagerArgs : ManagerArgs {
    int QualityIndex = 0;
};

// Fixes the device settings and the graphics quality, which is always the full level.
class QualityManager : public Manager {
public:
    // The level at which shadows and blur are on.
    static constexpr int FullQuality = 2;

    platform::Event<int> QualityChanged;

    QualityManager() : Manager("Quality Manager Init") {}

    // Applies, announces and stores the full level, whatever is asked for.
    void SetQuality(int quality);
    virtual int GetQuality() const { return FullQuality; }
    void RiseQualityChangedEvent() const { QualityChanged.Raise(FullQuality); }

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
