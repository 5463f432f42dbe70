#pragma once

#include "gameend/podium/PodiumPromoWin.h"
#include "gameend/podium/PodiumView.h"
#include "platform/ui/Builders.h"

namespace qv {

class PodiumTotal;

// Builds the two other forms of the end-of-game screens: the clip-driven loading and promotion screens, and the
// all-in-one podium panel. Each is hidden until it is shown.
struct AlternativeScreens {
    enum class Kind { Loading, PromoStart, PromoWin, PromoLose };

    // Clip names.
    static constexpr const char* ShowClip = "promo show";
    static constexpr const char* ShowImmediatelyClip = "promo show immediately";
    static constexpr const char* HideClip = "promo hide";
    static constexpr const char* HideToPromoStartClip = "promo hide to start";
    static constexpr const char* HideToPromoWinClip = "promo hide to win";
    static constexpr const char* HideToPromoLoseClip = "promo hide to lose";
    // When the leaving clips call the next screen, and when they end.
    static constexpr float HandOverTime = 0.45f;
    static constexpr float LeaveTime = 0.5f;

    static PodiumPromoWin& BuildPodiumPromoWin(platform::ui::Parent parent, Kind kind, PodiumTotal* podium);

    struct PromoScreens {
        PodiumPromoWin* Loading;
        PodiumPromoWin* PromoStart;
        PodiumPromoWin* PromoWin;
        PodiumPromoWin* PromoLose;
    };
    static PromoScreens BuildPromoScreens(platform::ui::Parent parent, PodiumTotal* podium);

    static PodiumView& BuildPodiumView(platform::ui::Parent parent);
};

} // namespace qv
