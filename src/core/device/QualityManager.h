#pragma once

#include "core/managers/Manager.h"

namespace qv {

struct QualityManagerArgs : ManagerArgs {
    int QualityIndex = 0;
};

// Device settings and the graphics quality level. Only its start-up is built so far.
class QualityManager : public Manager {
public:
    QualityManager() : Manager("Quality Manager Init") {}
};

} // namespace qv
