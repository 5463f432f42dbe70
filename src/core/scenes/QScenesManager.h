#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Changes scenes by name. Only its start-up is built so far.
class QScenesManager : public Manager {
public:
    QScenesManager() : Manager("Scenes Manager Init") {}
};

} // namespace qv
