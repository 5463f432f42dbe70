#pragma once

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
    // What opens and closes; the view's own object when none is set.
    platform::Ref<platform::GameObject> Anim;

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

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    platform::GameObject& Opened() { return Anim ? *Anim : GetGameObject(); }

    float _progress = 0;
    platform::Sequence _sequence;
};

} // namespace qv
