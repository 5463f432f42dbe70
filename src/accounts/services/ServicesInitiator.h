#pragma once

#include "core/managers/UpperManagerArgs.h"

#include <string>

namespace qv {

// Starts the platform's game services, once; `IsInitiated` turns true when they are up and never on a failure.
class ServicesInitiator : public Manager {
public:
    ServicesInitiator() : Manager("Services Initiator Init") {}

    bool IsInitiated() const { return _isInitiated; }

private:
    void OnInit(const ManagerArgs& args) override;
    void InitializeServices();
    void InitializationComplete();
    void InitializationFailed(const std::string& message);

    std::string _environment = "production";
    bool _isInitiated = false;
    ServicesArgs _args;
};

} // namespace qv
