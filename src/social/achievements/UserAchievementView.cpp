/*
 * Shows one achievement in detail, with its texts, icon, count and progress bar. Set fills the
 * widgets, resets the bar and, given a source, opens the view. The caller then starts the bar with
 * ShowProgress, which reads the value that Set stored. Opening and closing go through Anim when
 * there is one and otherwise just switch the object on or off.
 */
#include "social/achievements/UserAchievementView.h"

#include "platform/text/Localization.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/text/RichText.h"

#include <string>

namespace qv {

using namespace platform;

void UserAchievementView::DeclareMethods(MethodTable& methods) const {
    AchievementDetails::DeclareMethods(methods);
    methods.Add("Hide", &UserAchievementView::Hide);
}

void UserAchievementView::Set(const Achievement& achievement, bool held, const UserAchievement* userAchievement,
                              const UserAchievementCounter* counter, Ref<RectTransform> source) {
    if (Name)
        Name->SetText(Translate("Achievements/" + achievement.Codename + "_name"));
    if (Description)
        Description->SetText(Translate("Achievements/" + achievement.Codename + "_description"));
    if (Blackout)
        Blackout->SetActive(!held);
    if (Image && AchievementAtlas)
        Image->SetSprite(AchievementAtlas->GetSprite(achievement.Codename));
    const int size = userAchievement ? userAchievement->Size : 0;
    if (Counter)
        Counter->SetText(Translate("Profile/AchievmentCounterLabel", size));
    if (Counter2)
        Counter2->SetText(Translate("Profile/AchievmentCounterLabel2", size));
    // A size of 0 shows a dash and 3 shows "x3", while Counter4 prints the bare number, 0
    // included.
    if (Counter3)
        Counter3->SetText(size <= 0 ? "\u2014" : "x" + std::to_string(size));
    if (Counter4)
        Counter4->SetText(std::to_string(size));
    if (ProgressContainer)
        ProgressContainer->SetActive(achievement.HasProgress);
    _progress = achievement.HasProgress && counter ? counter->Progress : 0;
    // Stops a fill still running for the previous achievement, so it cannot carry on under the new
    // one.
    HideProgress();
    // A null source fills the widgets without opening the view.
    if (source)
        Show(source);
}

void UserAchievementView::Show(Ref<RectTransform> source) {
    if (!Anim)
        GetGameObject().SetActive(true);
    else if (source)
        Anim->Show(*source);
    else
        Anim->Show();
}

void UserAchievementView::Hide() {
    // Ends a delayed fill too, so the bar does not start moving after the view was closed.
    _sequence.Kill();
    if (Anim)
        Anim->Hide();
    else
        GetGameObject().SetActive(false);
}

void UserAchievementView::ShowProgress(float delay) {
    _sequence.Kill();
    if (!Progress)
        return;
    Progress->SetEnabled(true);
    // Each call starts again from empty, even if the bar was already full.
    Progress->SetFillAmount(0);
    _sequence = Sequence::Create(this).Insert(delay, tween::FillAmount(Progress, _progress, FillSeconds));
}

void UserAchievementView::HideProgress() {
    _sequence.Kill();
    if (!Progress)
        return;
    Progress->SetEnabled(false);
    // Emptied as well as disabled, so no old value is left in the bar when it is enabled again.
    Progress->SetFillAmount(0);
}

void UserAchievementView::ShowProgressImmidiately() {
    _sequence.Kill();
    if (!Progress)
        return;
    Progress->SetEnabled(true);
    Progress->SetFillAmount(_progress);
}

} // namespace qv
