#pragma once

#include "core/records/catalogue/Achievement.h"
#include "core/records/profile/UserAchievement.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace qv {

// What an achievement icon opens when it is tapped: the profiles' achievement detail view derives from this.
class AchievementDetails : public platform::Component {
public:
    // Fills the view with the achievement, held or not, and opens it from `source` when one is given.
    virtual void ShowAchievement(const Achievement& achievement, bool held, const UserAchievement* userAchievement,
                                 platform::Ref<platform::RectTransform> source) = 0;
};

} // namespace qv
