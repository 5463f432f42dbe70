#pragma once

#include "core/managers/Manager.h"
#include "platform/base/Event.h"

namespace qv {

// Starts the mobile services (push messaging, remote configuration, crash reports), once.
class MobileServicesInitiator : public Manager {
public:
    MobileServicesInitiator() : Manager("MobileServices Initiator Init") {}

    platform::Event<> OnServicesReady;

    bool IsServicesReady() const { return _isServicesReady; }

private:
    void OnInit(const ManagerArgs& args) override;

    bool _isServicesReady = false;
};

} // namespace qv
