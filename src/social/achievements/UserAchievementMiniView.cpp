/*
 * Fills a row of achievement icons from the catalogue and the user's record, and runs their
 * progress bars. The panel orders the catalogue with SortAchievements, hands the results to its
 * views in turn and hides the spare views. A view keeps copies of what Set gave it, so a later tap
 * can fill the detail view without another lookup. Set also stores the progress value that the
 * Show methods read, so it has to come before them.
 */
#include "social/achievements/UserAchievementMiniView.h"

#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "platform/tween/WidgetTweens.h"
#include "social/achievements/AchievementOrdering.h"

namespace qv {

using namespace platform;

void UserAchievementMiniView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("OnClick", &UserAchievementMiniView::OnClick);
}

void UserAchievementMiniView::Set(const Achievement& achievement, bool obtained,
                                  const UserAchievement* userAchievement, const UserAchievementCounter* counter) {
    _achievement = achievement;
    _obtained = obtained;
    // The pointer may be null and is used just during this call; the copy lets OnClick work after
    // the record has changed or gone.
    _userAchievement = userAchievement ? std::optional(*userAchievement) : std::nullopt;
    _userAchievementCounter = counter ? std::optional(*counter) : std::nullopt;
    GetGameObject().SetActive(true);
    if (Blackout)
        Blackout->SetActive(!obtained);
    if (Image && AchievementAtlas)
        Image->SetSprite(AchievementAtlas->GetSprite(achievement.Codename));
    if (ProgressContainer)
        ProgressContainer->SetActive(achievement.HasProgress);
    // An achievement without progress, or a user without a counter for it, gets 0, so its bar
    // stays empty.
    _progress = achievement.HasProgress && counter ? counter->Progress : 0;
}

void UserAchievementMiniView::OnClick() {
    // A tap does nothing on a view that has no detail view or was never filled.
    if (!Description || !_achievement)
        return;
    Description->HideProgress();
    Description->Set(*_achievement, _obtained, _userAchievement ? &*_userAchievement : nullptr,
                     _userAchievementCounter ? &*_userAchievementCounter : nullptr, Ref(GetRectTransform()));
    // Must follow Set, which stores the new progress and switches the detail's bar off.
    Description->ShowProgress(DetailFillDelay);
}

void UserAchievementMiniView::Hide() {
    GetGameObject().SetActive(false);
}

void UserAchievementMiniView::ShowProgress(float delay) {
    _sequence.Kill();
    if (!Progress)
        return;
    Progress->SetEnabled(true);
    Progress->SetFillAmount(0);
    // The bar runs from 0 to the stored value. With a delay of 0.35 and a value of 0.4 it starts
    // at 0.35 seconds and reaches 0.4 at 0.7.
    _sequence = Sequence::Create(this).Insert(delay, tween::FillAmount(Progress, _progress, FillSeconds));
}

void UserAchievementMiniView::HideProgress() {
    _sequence.Kill();
    if (Progress)
        Progress->SetEnabled(false);
}

void UserAchievementMiniView::ShowProgressImmidiately() {
    _sequence.Kill();
    if (!Progress)
        return;
    Progress->SetEnabled(true);
    Progress->SetFillAmount(_progress);
}

void UserAchievementsPanel::SetAchievementsMini(const UserRating& record) {
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    // Without a catalogue or its list nothing is filled, and the loop further down hides the whole
    // row.
    const std::vector<Achievement>* list = catalogue ? catalogue->Achievements() : nullptr;
    std::size_t filled = 0;
    if (list) {
        const OrderedAchievements ordered = SortAchievements(*list, record, Groups);
        // Stops at the shorter of the two: with 5 views and 3 achievements, views 0 to 2 are
        // filled and 3 and 4 hidden. A null view still uses up its place, so its achievement is
        // not shown elsewhere.
        for (; filled < AchievementMiniViews.size() && filled < ordered.Achievements.size(); ++filled) {
            const Achievement& achievement = ordered.Achievements[filled];
            if (UserAchievementMiniView* view = AchievementMiniViews[filled].Get())
                view->Set(achievement, achievement.Obtained, record.FindUserAchievement(achievement.Id),
                          record.FindUserAchievementCounter(achievement.Id));
        }
    }
    for (std::size_t i = filled; i < AchievementMiniViews.size(); ++i)
        if (AchievementMiniViews[i])
            AchievementMiniViews[i]->Hide();
    // In this mode the bars are set here at once, and the three methods below return early so that
    // no tween restarts or hides them.
    if (ShowProgressImmidiately)
        for (const auto& view : AchievementMiniViews)
            if (view)
                view->ShowProgressImmidiately();
}

void UserAchievementsPanel::ShowMiniProgress() {
    if (ShowProgressImmidiately)
        return;
    for (const auto& view : AchievementMiniViews)
        if (view)
            view->ShowProgress(0);
}

void UserAchievementsPanel::ShowMiniProgressDelay() {
    if (ShowProgressImmidiately)
        return;
    for (const auto& view : AchievementMiniViews)
        if (view)
            view->ShowProgress(ProgressDelay);
}

void UserAchievementsPanel::HideMiniProgress() {
    if (ShowProgressImmidiately)
        return;
    for (const auto& view : AchievementMiniViews)
        if (view)
            view->HideProgress();
}

} // namespace qv
