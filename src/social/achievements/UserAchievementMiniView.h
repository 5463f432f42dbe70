/*
 * Declares the icon view and the panel that fills a row of them. The panel decides which
 * achievement goes where and when the bars run, while a view holds its own data and sequence and
 * opens the shared detail view on a tap.
 */
#pragma once

#include "core/records/catalogue/Achievement.h"
#include "core/records/profile/UserAchievement.h"
#include "core/records/profile/UserAchievementCounter.h"
#include "core/records/profile/UserRating.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "social/achievements/UserAchievementView.h"

#include <optional>

namespace qv {

// One icon of a profile's row of achievements; a tap opens its detail.
class UserAchievementMiniView : public platform::Component {
public:
    static constexpr float FillSeconds = 0.35f;
    // OnClick passes this on, so the detail's bar starts filling half a second after the tap.
    static constexpr float DetailFillDelay = 0.5f;

    platform::SpriteAtlasPtr AchievementAtlas;
    platform::Ref<platform::GameObject> ProgressContainer;
    platform::Ref<platform::Image> Progress;
    platform::Ref<platform::Image> Image;
    platform::Ref<UserAchievementView> Description; // Optional.
    platform::Ref<platform::GameObject> Blackout;

    void Set(const Achievement& achievement, bool obtained, const UserAchievement* userAchievement,
             const UserAchievementCounter* counter);
    void OnClick();
    void Hide();
    void ShowProgress(float delay);
    void HideProgress();
    void ShowProgressImmidiately();

    // Empty until the first Set. Hide does not clear it, so a hidden view still reports its last
    // achievement.
    const std::optional<Achievement>& Shown() const { return _achievement; }
    float ProgressValue() const { return _progress; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::optional<Achievement> _achievement;
    bool _obtained = false;
    // Empty when Set received a null pointer; OnClick turns it back into null for the detail view.
    std::optional<UserAchievement> _userAchievement;
    std::optional<UserAchievementCounter> _userAchievementCounter;
    float _progress = 0;
    platform::Sequence _sequence;
};

// A profile's row of achievement icons, filled in display order.
class UserAchievementsPanel : public platform::Component {
public:
    // Passed on as `groupCount`: families 1 to 19 are shown, group 0 holds the single
    // achievements, and 20 and above are left out.
    static constexpr int Groups = 20;
    static constexpr float ProgressDelay = 0.35f;

    // Filled from the front, so the order here is the display order. Null entries are skipped.
    std::vector<platform::Ref<UserAchievementMiniView>> AchievementMiniViews;
    // To be set before SetAchievementsMini, which reads it to decide whether to fill the bars at
    // once.
    bool ShowProgressImmidiately = false;

    void SetAchievementsMini(const UserRating& record);
    void ShowMiniProgress();
    void ShowMiniProgressDelay();
    void HideMiniProgress();
};

} // namespace qv
