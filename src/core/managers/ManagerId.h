#pragma once

#include <cstddef>

namespace qv {

// The managers of the registry, in the order in which it creates them.
enum class ManagerId {
    Preferences,
    ServicesInitiator,
    Http,
    WS,
    Auth,
    Audio,
    Quality,
    Products,
    ImagePicker,
    QDebug,
    Ads,
    Input,
    Scenes,
    Analytics,
    MobileServicesInitiator,
    Push,
    WebSettings,
    SpecialOffers,
    DLC,
    DeepLink,
    Currency,
    AppTracking,
    Facebook,
    Friends,
    SocialApi,
    Host,
    InApp,
};

inline constexpr std::size_t ManagerCount = static_cast<std::size_t>(ManagerId::InApp) + 1;

} // namespace qv
