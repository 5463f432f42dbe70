#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Friends and their rewards. Only its start-up is built so far.
class FriendsManager : public Manager {
public:
    FriendsManager() : Manager("Friends Manager Init") {}

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
