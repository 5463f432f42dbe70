#pragma once

namespace qv {

// Development scenes of the currency show: the bar, a flight of chips into it, the no-gems popup and a rewarded
// video's overlay.
struct StoreDemo {
    static constexpr const char* BarScene = "currency bar demo";
    static constexpr const char* FlightScene = "currency flight demo";
    static constexpr const char* NoGemsScene = "no gems demo";
    static constexpr const char* AdScene = "ad overlay demo";

    static void Register();
};

} // namespace qv
