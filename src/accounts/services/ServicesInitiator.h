#pragma once

#include "core/managers/UpperManagerArgs.h"

namespace qv {

// Starts the platform's game services. So far it only keeps its record.
class ServicesInitiator : public Manager {
public:
    ServicesInitiator() : Manager("Services Initiator Init") {}

private:
    void OnInit(const ManagerArgs& args) override;

    ServicesArgs _args;
};

} // namespace qv
