/*
 * Asks the platform to check its mobile services and, when no error text comes back, marks them
 * ready and tells subscribers.
 */
#include "accounts/services/MobileServicesInitiator.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/native/MobileServices.h"

namespace qv {

using namespace platform;

void MobileServicesInitiator::OnInit(const ManagerArgs&) {
    Service<MobileServices>().CheckAndFixDependencies([self = Ref(this)](const std::optional<std::string>& status) {
        if (!self)
            return;
        if (status) {
            Log::Error("MobileServices: could not resolve all dependencies: " + *status);
            return;
        }
        // Set before the event is raised, so that a handler which asks `IsServicesReady` gets
        // true.
        self->_isServicesReady = true;
        Service<MobileServices>().SetUncaughtExceptionsFatal(true);
        Log::Info("MobileServices: initialization done");
        self->OnServicesReady.Raise();
    });
}

} // namespace qv
