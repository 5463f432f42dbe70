/*
 * Keeps the boosters popup in step with the server. Enabling it requests the user's boosters, and
 * the answer redraws the rows and the tab icons. A click on a row comes back through Install or
 * Uninstall, and both go through Send, which allows one request at a time and redraws from its
 * answer. The open tab decides the slot for an install. A successful change is remembered until
 * the popup is disabled, when the profile menu is refreshed once.
 */
#include "store/boosters/BoostersControl.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "social/profile/OtherUserProfileView.h"
#include "social/profile/UserProfileMenu.h"
#include "store/ProductListManager.h"

namespace qv {

using namespace platform;

namespace {

// The answer code that opens the BoostersBlock popup.
constexpr int ErrorBoosterBlocked = 1;

void ShowSprite(Image* icon, SpritePtr sprite) {
    if (!icon)
        return;
    icon->SetSprite(std::move(sprite));
    // Comes after SetSprite, because the native size is that of the sprite now set.
    icon->SetNativeSize();
}

} // namespace

void BoostersControl::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // SwitchTab invokes this method by its name, so the name here and the one there must match.
    methods.Add("EnableListContent", &BoostersControl::EnableListContent);
}

void BoostersControl::OnEnable() {
    _updateProfile = false;
    _busy = false;
    // A tab switch hides the list for a moment, so it is shown again in case the popup closed in
    // between.
    if (ListContent)
        ListContent->SetActive(true);
    UpdatePopupState();
    if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
        analytics->SendBoostersOpenedEvent();
}

void BoostersControl::OnDisable() {
    // One refresh on closing covers all the changes made while the popup was open.
    if (_updateProfile && UserProfileMenu::Instance)
        UserProfileMenu::Instance->UpdateProfile();
}

void BoostersControl::UpdatePopupState() {
    // The answer may come after the popup is gone, so the callback holds a Ref and checks it
    // before use.
    Ref<BoostersControl> self = this;
    Managers::Instance()->Http()->GetUserBoosters(
        [self](const HttpResponseResult&, const std::optional<UserBoostersDTO>& boosters) {
            // Without a list in the answer, the rows and tabs stay as they are.
            if (!self || !boosters)
                return;
            self->_usersBoosters = boosters;
            self->UpdateListState(*boosters);
            self->UpdateTabsState(*boosters);
        });
}

int BoostersControl::CurrentSlot() const {
    // Slots count from 1: with the second switcher open, i is 1 and the result is 2. With none
    // open the result is slot 1.
    for (std::size_t i = 0; i < Switchers.size(); ++i)
        if (Switchers[i] && Switchers[i]->IsOpen())
            return static_cast<int>(i) + 1;
    return 1;
}

void BoostersControl::SwitchTab() {
    if (ListContent)
        ListContent->SetActive(false);
    // Drops a pending call, so quick switching restarts the delay and the list appears only after
    // the last click.
    CancelInvoke();
    Invoke("EnableListContent", ListDelay);
}

void BoostersControl::EnableListContent() {
    // Scrolls to the top, where 1 is the upper end, before the list is shown again.
    if (ListScrollRect)
        ListScrollRect->SetVerticalNormalizedPosition(1);
    if (ListContent)
        ListContent->SetActive(true);
}

void BoostersControl::Install(const ProductDescription& booster, const std::optional<UsersBooster>& usersBooster) {
    if (!usersBooster)
        return;
    // A catalogue Size of zero or less marks a booster limited by time, whose copy is judged by
    // its end date. Otherwise the copy's own Size must be above zero.
    if (booster.Size <= 0) {
        // MinDate means no end date, so such a copy passes. A copy that ends exactly now has zero
        // time left and is refused.
        const bool ends = usersBooster->EndDate != ParseHelper::MinDate;
        if (ends && usersBooster->EndDate - Service<Clock>().UtcNow() <= DateTime::duration::zero())
            return;
    } else if (usersBooster->Size <= 0) {
        return;
    }
    Send(CurrentSlot(), usersBooster->Id);
}

void BoostersControl::Uninstall(const ProductDescription&, const std::optional<UsersBooster>& usersBooster) {
    if (!usersBooster || usersBooster->Active <= 0)
        return;
    // Active holds the slot the copy sits in, so the request names that slot and not the open tab.
    Send(usersBooster->Active, usersBooster->Id);
}

void BoostersControl::Send(int slot, const std::string& copyId) {
    // A second click before the answer is dropped, not queued.
    if (_busy)
        return;
    _busy = true;
    Ref<BoostersControl> self = this;
    Managers::Instance()->Http()->InstallBooster(
        slot, copyId, [self](const HttpResponseResult& result, const std::optional<UserBoostersDTO>& boosters) {
            if (!self)
                return;
            // Cleared before the result is looked at, so a failed request also lets the next one
            // through.
            self->_busy = false;
            // A list in the answer counts as success and replaces what is shown; only this path
            // marks the profile as changed.
            if (boosters) {
                self->_usersBoosters = boosters;
                self->UpdateListState(*boosters);
                self->UpdateTabsState(*boosters);
                self->_updateProfile = true;
                return;
            }
            if (result.Error.Code == ErrorBoosterBlocked && PopupController::Instance)
                PopupController::Instance->ShowPopup(PopupType::BoostersBlock);
        });
}

// Fills the rows in catalogue order, one for each copy, or a single closed row for a booster
// without copies. If the first booster has two copies and the second none, five views are used as
// rows 0 and 1, then row 2, and the last two are hidden.
void BoostersControl::UpdateListState(const UserBoostersDTO& userBoosters) {
    const ProductListManager* products = Managers::Instance()->Products();
    const std::vector<ProductDescription>* boosters = products ? products->Boosters() : nullptr;
    if (!boosters)
        return;
    const Ref<BoostersControl> self = this;
    const BoosterView::Callback install = [self](const ProductDescription& b, const std::optional<UsersBooster>& c) {
        if (self)
            self->Install(b, c);
    };
    const BoosterView::Callback uninstall = [self](const ProductDescription& b, const std::optional<UsersBooster>& c) {
        if (self)
            self->Uninstall(b, c);
    };
    std::size_t row = 0;
    // Hands out the next view that is set, passing over empty entries, and null once they run out.
    // The row counter it moves is also where the hiding loop below starts.
    const auto next = [&]() -> BoosterView* {
        while (row < BoosterViews.size()) {
            BoosterView* view = BoosterViews[row++];
            if (view)
                return view;
        }
        return nullptr;
    };
    // Read once, so all the rows measure their remaining time from the same moment.
    const DateTime now = Service<Clock>().UtcNow();
    for (const ProductDescription& booster : *boosters) {
        if (row >= BoosterViews.size())
            break;
        std::vector<const UsersBooster*> copies;
        for (const UsersBooster& copy : userBoosters.List)
            if (copy.BoosterId == booster.Id)
                copies.push_back(&copy);
        if (copies.empty()) {
            if (BoosterView* view = next()) {
                view->GetGameObject().SetActive(true);
                // A detail is passed even without a copy, so that a {0} in the description is
                // replaced and not shown.
                view->Initialize(booster, std::nullopt, {""}, install, uninstall);
                view->SetState(BoosterView::ItemState::closed);
            }
            continue;
        }
        for (const UsersBooster* copy : copies) {
            BoosterView* view = next();
            if (!view)
                break;
            std::string detail;
            if (booster.Size > 0) {
                detail = "(" + std::to_string(copy->Size) + ")";
            } else {
                // Rounds down to whole days: 2 days and 20 hours left show as 2, and less than one
                // day as 0.
                const auto days = std::chrono::floor<std::chrono::days>(copy->EndDate - now).count();
                detail = "(" + std::to_string(days) + " " + Translate("Common/Time/DayGenitive") + ")";
            }
            view->GetGameObject().SetActive(true);
            view->Initialize(booster, *copy, {detail}, install, uninstall);
            view->SetState(copy->Active > 0 ? BoosterView::ItemState::installed : BoosterView::ItemState::opened);
        }
    }
    // Views left over from a longer list would otherwise keep their old contents on screen.
    for (std::size_t i = row; i < BoosterViews.size(); ++i)
        if (BoosterViews[i])
            BoosterViews[i]->GetGameObject().SetActive(false);
}

void BoostersControl::UpdateTabsState(const UserBoostersDTO& userBoosters) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (!preferences.HasUserRating())
        return;
    if (MainUserProfileView) {
        // Works on a copy of the stored rating, so the new boosters go to the view without being
        // saved to the preferences here.
        UserRating record = preferences.GetUserRating();
        record.Boosters = userBoosters.List;
        MainUserProfileView->UpdateBoosters(record);
    }
    // Every tab first gets the empty picture, so a slot whose booster was removed doesn't keep the
    // old one.
    for (Image* icon : TabsIcons)
        ShowSprite(icon, AddSprite);
    const ProductListManager* products = Managers::Instance()->Products();
    for (const UsersBooster& copy : userBoosters.List) {
        // Active counts from 1 and indexes the icons after subtracting 1: slot 2 is TabsIcons[1].
        // Zero means not installed, and a slot beyond the icons is skipped.
        if (copy.Active <= 0 || copy.Active > static_cast<int>(TabsIcons.size()))
            continue;
        const ProductDescription* booster = products ? products->GetBooster(copy.BoosterId) : nullptr;
        SpritePtr sprite = booster && BoostersAtlas ? BoostersAtlas->GetSprite(booster->Codename) : nullptr;
        // Covers both a booster missing from the catalogue and a codename missing from the atlas.
        if (!sprite && BoostersAtlas)
            sprite = BoostersAtlas->GetSprite(BoosterView::NoSprite);
        ShowSprite(TabsIcons[copy.Active - 1], sprite);
    }
}

} // namespace qv
