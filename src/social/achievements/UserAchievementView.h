#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "core/records/profile/UserAchievementCounter.h"
#include "gameend/views/AchievementDetails.h"
#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>

namespace qv {

// An achievement's detail: picture, name, description, how often it is held and the progress towards it.
class UserAchievementView : public AchievementDetails {
public:
    static constexpr float FillSeconds = 0.5f;

    platform::SpriteAtlasPtr AchievementAtlas;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Text> Counter, Counter2, Counter3, Counter4; // Optional.
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::GameObject> ProgressContainer;
    platform::Ref<platform::Image> Progress;
    platform::Ref<platform::GameObject> Blackout;
    // Grows the view out of the tapped icon and closes it; without one the view's object switches on and off.
    platform::Ref<PopupAnim> Anim;

    void Set(const Achievement& achievement, bool held, const UserAchievement* userAchievement,
             const UserAchievementCounter* counter, platform::Ref<platform::RectTransform> source);
    void ShowAchievement(const Achievement& achievement, bool held, const UserAchievement* userAchievement,
                         platform::Ref<platform::RectTransform> source) override {
        Set(achievement, held, userAchievement, nullptr, std::move(source));
    }

    void Show(platform::Ref<platform::RectTransform> source);
    void Hide();
    void ShowProgress(float delay);
    void HideProgress();
    void ShowProgressImmidiately();

    float ProgressValue() const { return _progress; }
    bool IsShown() const { return Anim ? Anim->IsOpened() : GetGameObject().ActiveSelf(); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    float _progress = 0;
    platform::Sequence _sequence;
};

} // namespace qv
