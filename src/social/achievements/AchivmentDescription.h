#pragma once

#include "core/records/catalogue/Achievement.h"
#include "gameend/views/AchievementDescriptionPanel.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/RectTransform.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// A short description that pops up beside a tapped achievement icon over a dimmed background.
class AchivmentDescription : public AchievementDescriptionPanel {
public:
    static constexpr float GrowSeconds = 0.13333334f;
    static constexpr float SettleSeconds = 0.05f;
    static constexpr float DimSeconds = 0.18333334f;
    static constexpr float GrownScale = 1.07f;
    static constexpr float StartScale = 0.1f;
    static constexpr float DimAlpha = 90.0f / 255.0f;
    static constexpr platform::Vector2 Shift{-8, 50};

    platform::SpriteAtlasPtr AchievmentsAtlas;
    platform::Ref<platform::Image> ImgAchievment;
    platform::Ref<platform::Text> LblName, LblDescription, LblCount;
    platform::Ref<platform::RectTransform> Panel;
    platform::Ref<platform::Image> Background;

    // The catalogue's achievement of that id, held `Size` times; an unknown id shows nothing.
    void Show(const UserAchievement& userAchievement, platform::Vector3 position) override;
    // A count of 0 without a user achievement.
    void Show(const Achievement& achievement, const UserAchievement* userAchievement, platform::Vector3 position);
    void Hide();

    bool IsMoving() const { return _sequence.IsActive() && _sequence.IsPlaying(); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Init();
    void Animate(platform::Vector3 position);

    bool _initiated = false;
    platform::Sequence _sequence;
    platform::AnimationCurve _defaultCurve;
};

} // namespace qv
