/*
 * Turns outside events into tab switches of the friends popup. The auth subscription is made in
 * Show and dropped in Hide or OnDisable, while the list subscription follows enabling and
 * disabling. Opening arguments and a successful append result can each switch the tab; a list
 * change only hides the loading content.
 */
#include "social/friends/FriendsPopup.h"

#include "accounts/AuthManager.h"
#include "core/managers/Managers.h"
#include "social/FriendsManager.h"
#include "social/friends/FriendsArgs.h"

namespace qv {

using namespace platform;

void FriendsPopup::Show(const PopupArgsPtr& args) {
    if (AuthManager* auth = Managers::Instance()->Auth()) {
        auth->AppendResult.Unsubscribe(this);
        auth->AppendResult.Subscribe(this, &FriendsPopup::OnAppendResult);
    }
    // Null or other argument types give a null cast, and Tab values other than 0 and 1 are
    // ignored, so no switch happens then.
    const auto* friends = dynamic_cast<const FriendsArgs*>(args.get());
    if (friends && (friends->Tab == 0 || friends->Tab == 1) && TabGroup)
        TabGroup->SwitchToTab(friends->Tab);
}

void FriendsPopup::Hide() {
    if (Managers::Existing())
        if (AuthManager* auth = AuthManager::Existing())
            auth->AppendResult.Unsubscribe(this);
}

void FriendsPopup::OnEnable() {
    if (FriendsManager* friends = Managers::Instance()->GetFriendsManager()) {
        friends->OnFriensChanged.Unsubscribe(this);
        friends->OnFriensChanged.Subscribe(this, &FriendsPopup::OnFriensChanged);
    }
}

void FriendsPopup::OnDisable() {
    if (Managers* managers = Managers::Existing()) {
        if (FriendsManager* friends = managers->GetFriendsManager())
            friends->OnFriensChanged.Unsubscribe(this);
        // Covers a popup that is disabled without Hide having run.
        if (AuthManager* auth = AuthManager::Existing())
            auth->AppendResult.Unsubscribe(this);
    }
}

void FriendsPopup::OnAppendResult(const HttpResponseResult& result) {
    if (result.Success && TabGroup)
        TabGroup->SwitchToTab(0);
}

void FriendsPopup::OnFriensChanged() {
    if (LoadingFacebookContent)
        LoadingFacebookContent->SetActive(false);
}

} // namespace qv
