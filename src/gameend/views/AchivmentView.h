#pragma once

#include "core/records/profile/UserAchievement.h"
#include "gameend/views/AchievementDescriptionPanel.h"
#include "gameend/views/AchievementDetails.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"

#include <optional>

namespace qv {

// One achievement's icon, which opens the achievement's details when tapped. The end-of-game screens and the
// profiles draw it.
class AchivmentView : public platform::Component {
public:
    platform::SpriteAtlasPtr AchivmentsAtlas;
    platform::Ref<platform::Image> Achivment;

    // Shows the icon of the catalogue's achievement with that id; an id the catalogue lacks leaves it unchanged.
    // Returns whether the icon was set.
    bool Set(const UserAchievement& userAchievement, platform::Ref<AchievementDetails> view);
    // The form that pops up a short description instead; it logs nothing for an unknown id.
    bool Set(const UserAchievement& userAchievement, platform::Ref<AchievementDescriptionPanel> description);

    // The icon's tap.
    void ShowDescription();

private:
    std::optional<UserAchievement> _userAchievement;
    platform::Ref<AchievementDescriptionPanel> _description;
    platform::Ref<AchievementDetails> _view;
};

} // namespace qv
