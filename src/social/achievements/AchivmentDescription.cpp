/*
 * Fills an achievement popup and makes it grow and settle at a given position while the background
 * dims. The overload that takes a user achievement finds the catalogue entry and passes it to the
 * other, which sets the widgets and calls Animate. Hide stops the sequence and deactivates panel
 * and background.
 */
#include "social/achievements/AchivmentDescription.h"

#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void AchivmentDescription::DeclareMethods(MethodTable& methods) const {
    AchievementDescriptionPanel::DeclareMethods(methods);
    methods.Add("Hide", &AchivmentDescription::Hide);
}

void AchivmentDescription::Init() {
    // The curve is built once, and Show calls this before Animate, which needs it.
    if (_initiated)
        return;
    _initiated = true;
    _defaultCurve = AnimationCurve::SmoothStep();
}

void AchivmentDescription::Show(const UserAchievement& userAchievement, Vector3 position) {
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    const Achievement* achievement = catalogue ? catalogue->GetAchievement(userAchievement.AchievementId) : nullptr;
    // Without a match the popup stays as it was, even if it is showing another achievement.
    if (achievement)
        Show(*achievement, &userAchievement, position);
}

void AchivmentDescription::Show(const Achievement& achievement, const UserAchievement* userAchievement,
                                Vector3 position) {
    Init();
    // The codename is both the sprite's name and part of the text keys: "abc" reads
    // "Achievements/abc_name".
    if (ImgAchievment && AchievmentsAtlas)
        ImgAchievment->SetSprite(AchievmentsAtlas->GetSprite(achievement.Codename));
    if (LblName)
        LblName->SetText(Translate("Achievements/" + achievement.Codename + "_name"));
    if (LblDescription)
        LblDescription->SetText(Translate("Achievements/" + achievement.Codename + "_description"));
    if (LblCount)
        LblCount->SetText(Translate("Profile/AchievmentCounterLabel", userAchievement ? userAchievement->Size : 0));
    Animate(position);
}

void AchivmentDescription::Animate(Vector3 position) {
    _sequence.Kill();
    if (!Panel || !Background)
        return;
    Panel->GetGameObject().SetActive(true);
    // A position of (100, 200, 0) puts the panel at (92, 250, 0).
    Panel->SetPosition(position + Vector3{Shift.x, Shift.y, 0});
    Panel->SetLocalScale({StartScale, StartScale, 1});
    Background->GetGameObject().SetActive(true);
    Background->SetColor(Color::Black().WithAlpha(0));
    // The two scale steps run one after the other, about 0.133 + 0.05 = 0.183 seconds, so the
    // dimming inserted at 0 ends together with them.
    _sequence = Sequence::Create(this)
                    .Append(tween::Scale(Ref<Transform>(Panel.Get()), GrownScale, GrowSeconds).SetEase(_defaultCurve))
                    .Append(tween::Scale(Ref<Transform>(Panel.Get()), 1, SettleSeconds).SetEase(_defaultCurve))
                    .Insert(0, tween::Fade(Background, DimAlpha, DimSeconds).SetEase(_defaultCurve));
}

void AchivmentDescription::Hide() {
    // Scale and colour may stop halfway; Animate sets both again before the next run.
    _sequence.Kill();
    if (Panel)
        Panel->GetGameObject().SetActive(false);
    if (Background)
        Background->GetGameObject().SetActive(false);
}

} // namespace qv
