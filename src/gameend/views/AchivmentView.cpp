/*
 * Shows an achievement's icon and opens its details on a tap. Each `Set` form stores its own
 * target and clears the other, so `ShowDescription` finds at most one of them to open.
 */
#include "gameend/views/AchivmentView.h"

#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

namespace {

// A missing catalogue counts the same as an unknown id.
const Achievement* Find(std::string_view id) {
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    return catalogue ? catalogue->GetAchievement(id) : nullptr;
}

} // namespace

bool AchivmentView::Set(const UserAchievement& userAchievement, Ref<AchievementDescriptionPanel> description) {
    // Stored before the lookup, so even when the id is unknown a later tap uses this record and
    // not the previous one.
    _userAchievement = userAchievement;
    _description = std::move(description);
    _view = nullptr;
    const Achievement* achievement = Find(userAchievement.AchievementId);
    if (!achievement)
        return false;
    if (Achivment && AchivmentsAtlas)
        Achivment->SetSprite(AchivmentsAtlas->GetSprite(achievement->Codename));
    // True means the catalogue has the id, even if there is no image or atlas to draw with.
    return true;
}

bool AchivmentView::Set(const UserAchievement& userAchievement, Ref<AchievementDetails> view) {
    _userAchievement = userAchievement;
    _description = nullptr;
    _view = std::move(view);
    const Achievement* achievement = Find(userAchievement.AchievementId);
    if (!achievement) {
        Log::Info("AchivmentView. achivment is NULL! id: " + userAchievement.AchievementId);
        return false;
    }
    if (Achivment && AchivmentsAtlas)
        Achivment->SetSprite(AchivmentsAtlas->GetSprite(achievement->Codename));
    return true;
}

void AchivmentView::ShowDescription() {
    if (!_userAchievement)
        return;
    if (_description) {
        _description->Show(*_userAchievement, GetTransform().Position());
        return;
    }
    if (!_view)
        return;
    // Looked up afresh on each tap; an unknown id opens nothing. The view receives a pointer to
    // the record stored here, which the next `Set` overwrites.
    if (const Achievement* achievement = Find(_userAchievement->AchievementId))
        _view->ShowAchievement(*achievement, true, &*_userAchievement,
                               Ref<RectTransform>(Achivment ? Achivment->GetRectTransform() : nullptr));
}

} // namespace qv
