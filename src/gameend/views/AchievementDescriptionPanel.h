#pragma once

#include "core/records/profile/UserAchievement.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace qv {

// The small pop-up that an achievement icon may open instead of the detail: the profiles' description derives from
// this.
class AchievementDescriptionPanel : public platform::Component {
public:
    // Pops up beside `position`, a world position, for the catalogue's achievement of that id.
    virtual void Show(const UserAchievement& userAchievement, platform::Vector3 position) = 0;
};

} // namespace qv
