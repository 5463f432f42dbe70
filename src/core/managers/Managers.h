#pragma once

#include "core/managers/ManagerId.h"
#include "core/managers/Singleton.h"
#include "core/settings/GameSettings.h"

#include <array>
#include <optional>
#include <string_view>

namespace qv {

class AdsMediationManager;
class AnalyticsManager;
class AppTrackingManager;
class AudioManager;
class AuthManager;
class CurrencyManager;
class DeepLinkManager;
class DlcManager;
class FacebookManager;
class FriendsManager;
class HostService;
class HttpWrapper;
class ImagePicker;
class InAppManager;
class MobileServicesInitiator;
class ProductListManager;
class PushManager;
class QScenesManager;
class QualityManager;
class ServicesInitiator;
class SocialApiManager;
class SpecialOffersManager;
class UserPreferenceManager;
class WebSettingsManager;
class WsWrapper;

// The registry that owns the managers for the whole run: `Managers::Instance()->Preferences()->Save()`.
class Managers : public Singleton<Managers> {
public:
    static constexpr std::string_view FullName = "Quorvane.Scripts.Managers";

    // Creates every manager, loads the settings and initialises the managers; once. Without the settings it logs an
    // error and asks the engine to quit.
    void Init();

    // Loads the settings asset anew.
    void InitSettings();

    // Loads the asset if need be, without starting the managers. Null when there is none.
    const GameSettings* Settings();

    // The first use of an accessor runs `Init`. The caller includes the manager's header. Code below the manager's
    // layer names an interface from core/services instead: `Auth<AuthState>()`. Null when the manager is not a `T`.
    // clang-format off
    template <class T = UserPreferenceManager> T* Preferences() { return Get<T>(ManagerId::Preferences); }
    template <class T = AudioManager> T* Audio() { return Get<T>(ManagerId::Audio); }
    template <class T = QualityManager> T* Quality() { return Get<T>(ManagerId::Quality); }
    template <class T = QScenesManager> T* Scenes() { return Get<T>(ManagerId::Scenes); }
    template <class T = ImagePicker> T* GetImagePicker() { return Get<T>(ManagerId::ImagePicker); }
    template <class T = QDebug> T* GetQDebug() { return Get<T>(ManagerId::QDebug); }

    template <class T = HttpWrapper> T* Http() { return Get<T>(ManagerId::Http); }
    template <class T = WsWrapper> T* WS() { return Get<T>(ManagerId::WS); }
    template <class T = HostService> T* Host() { return Get<T>(ManagerId::Host); }
    template <class T = DlcManager> T* DLC() { return Get<T>(ManagerId::DLC); }
    template <class T = DeepLinkManager> T* DeepLink() { return Get<T>(ManagerId::DeepLink); }

    template <class T = AuthManager> T* Auth() { return Get<T>(ManagerId::Auth); }
    template <class T = ServicesInitiator> T* GetServicesInitiator() { return Get<T>(ManagerId::ServicesInitiator); }
    template <class T = MobileServicesInitiator> T* GetMobileServicesInitiator() {
        return Get<T>(ManagerId::MobileServicesInitiator);
    }
    template <class T = AnalyticsManager> T* Analytics() { return Get<T>(ManagerId::Analytics); }
    template <class T = PushManager> T* Push() { return Get<T>(ManagerId::Push); }
    template <class T = WebSettingsManager> T* WebSettings() { return Get<T>(ManagerId::WebSettings); }
    template <class T = AppTrackingManager> T* AppTracking() { return Get<T>(ManagerId::AppTracking); }
    template <class T = FacebookManager> T* GetFacebookManager() { return Get<T>(ManagerId::Facebook); }
    template <class T = SocialApiManager> T* SocialApi() { return Get<T>(ManagerId::SocialApi); }

    template <class T = FriendsManager> T* GetFriendsManager() { return Get<T>(ManagerId::Friends); }
    template <class T = ProductListManager> T* Products() { return Get<T>(ManagerId::Products); }
    template <class T = CurrencyManager> T* Currency() { return Get<T>(ManagerId::Currency); }
    template <class T = SpecialOffersManager> T* SpecialOffers() { return Get<T>(ManagerId::SpecialOffers); }
    template <class T = AdsMediationManager> T* Ads() { return Get<T>(ManagerId::Ads); }
    template <class T = InAppManager> T* InApp() { return Get<T>(ManagerId::InApp); }
    // clang-format on

    // Only stores the reference.
    void Set(ManagerId id, Manager* manager) { Slot(id) = manager; }

private:
    void Start() override { Init(); }

    template <class T>
    T* Get(ManagerId id) {
        if (!Slot(id))
            Init();
        return dynamic_cast<T*>(Slot(id).Get());
    }

    platform::Ref<Manager>& Slot(ManagerId id) { return _managers[static_cast<std::size_t>(id)]; }
    void AddManagers();
    void InitManagers(const GameSettings& settings);
    void InitManager(ManagerId id, const ManagerArgs& args = {});

    std::array<platform::Ref<Manager>, ManagerCount> _managers;
    std::optional<GameSettings> _settings;
    bool _initiated = false;
};

} // namespace qv
