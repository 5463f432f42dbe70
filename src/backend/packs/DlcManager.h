#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Downloadable content packs. Only its start-up is built so far.
class DlcManager : public Manager {
public:
    DlcManager() : Manager("DLCManager Init") {}

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
