/*
 * Tells the manager factories which class stands behind each ManagerId, gathering the classes of
 * the accounts, backend, social and store layers in one place. Registering passes a type and an id
 * and no object; the managers come to life later, when the client initialises them. The app rating
 * service is the exception: it is created here and given to the engine.
 */
#include "app/RegisterManagers.h"

#include "accounts/AuthManager.h"
#include "accounts/RateUsManager.h"
#include "accounts/services/AnalyticsManager.h"
#include "accounts/services/AppTrackingManager.h"
#include "accounts/services/FacebookManager.h"
#include "accounts/services/MobileServicesInitiator.h"
#include "accounts/services/PushManager.h"
#include "accounts/services/ServicesInitiator.h"
#include "accounts/services/SocialApiManager.h"
#include "accounts/services/WebSettingsManager.h"
#include "backend/hosts/HostService.h"
#include "backend/http/HttpWrapper.h"
#include "backend/links/DeepLinkManager.h"
#include "backend/packs/DlcManager.h"
#include "backend/socket/WsWrapper.h"
#include "core/managers/ManagerFactories.h"
#include "platform/Engine.h"
#include "social/FriendsManager.h"
#include "store/AdsMediationManager.h"
#include "store/CurrencyManager.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/SpecialOffersManager.h"

namespace qv {

// Works on the current engine, so one must exist. InstallClient gets here through RegisterContent,
// ahead of Managers::Init in LaunchClient; an id registered after that would come too late for the
// start.
void RegisterManagers() {
    auto& factories = platform::Service<ManagerFactories>();
    factories.Register<HttpWrapper>(ManagerId::Http);
    factories.Register<WsWrapper>(ManagerId::WS);
    factories.Register<HostService>(ManagerId::Host);
    factories.Register<DlcManager>(ManagerId::DLC);
    factories.Register<DeepLinkManager>(ManagerId::DeepLink);

    // The accounts layer. ServicesInitiator and MobileServicesInitiator are separate managers with
    // ids of their own, so neither registration replaces the other.
    factories.Register<AuthManager>(ManagerId::Auth);
    factories.Register<ServicesInitiator>(ManagerId::ServicesInitiator);
    factories.Register<MobileServicesInitiator>(ManagerId::MobileServicesInitiator);
    factories.Register<AnalyticsManager>(ManagerId::Analytics);
    factories.Register<PushManager>(ManagerId::Push);
    factories.Register<WebSettingsManager>(ManagerId::WebSettings);
    factories.Register<AppTrackingManager>(ManagerId::AppTracking);
    factories.Register<FacebookManager>(ManagerId::Facebook);
    factories.Register<SocialApiManager>(ManagerId::SocialApi);
    // Installed as the engine's AppRating and not under a ManagerId, so it is reached as a
    // service. It is built right here, before the managers exist, so its constructor must not ask
    // for one of them.
    platform::Engine::Current().Install<AppRating>(std::make_unique<RateUsManager>());

    // The social and store layers. A new manager needs its own ManagerId as well as a line here,
    // because the id is the key it is registered under.
    factories.Register<FriendsManager>(ManagerId::Friends);
    factories.Register<ProductListManager>(ManagerId::Products);
    factories.Register<CurrencyManager>(ManagerId::Currency);
    factories.Register<SpecialOffersManager>(ManagerId::SpecialOffers);
    factories.Register<AdsMediationManager>(ManagerId::Ads);
    factories.Register<InAppManager>(ManagerId::InApp);
}

} // namespace qv
