/*
 * Signs a guest in with the profiles stored on the device, one after another, and creates a new
 * guest when none is accepted. Check builds the queue and subscribes to failures; TryNextProfile
 * sends one sign-in, and a plain 401 brings control back to it through OnFailedAuthorization.
 * AuthNew is the separate path for a profile filled in by hand. The failure subscription belongs
 * to the walk through the queue, so both sign-up paths drop it before they send.
 */
#include "accounts/handlers/HandleGuestIOS.h"

#include "accounts/AuthManager.h"
#include "accounts/handlers/GuestProfileInput.h"
#include "accounts/keychain/KeychainHelper.h"
#include "accounts/services/AnalyticsManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/native/Keychain.h"
#include "platform/text/Strings.h"

namespace qv {

using namespace platform;

namespace {

using GuestProfileInput::GuestName;
using GuestProfileInput::IsBlank;

constexpr int BanCode = 10;

} // namespace

void HandleGuestIOS::Check() {
    // With the switch on, the keychain is emptied before the profile queue is requested.
    if (DeleteAllKeys) {
        auto& keychain = Service<Keychain>();
        // Kept in a named local because the loop's string views point into it.
        const std::string keys = keychain.AllKeys();
        for (std::string_view key : Split(keys, ','))
            if (!key.empty())
                keychain.Delete(std::string(key));
    }
    ShowBlock();
    Managers::Instance()->Analytics()->SendAuthTry("ios_sub");
    Debug("GuestIOS. 1");
    _profiles =
        KeychainHelper::GetAllProfilesQueue(Managers::Instance()->Preferences()->CurrentProfileKey().value_or(""));
    AuthManager* auth = Managers::Instance()->Auth();
    // Removing first keeps a repeated Check from subscribing twice, which would make one failure
    // advance the queue by two profiles.
    auth->FailedAuthorization.Unsubscribe(this);
    auth->FailedAuthorization.Subscribe(this, &HandleGuestIOS::OnFailedAuthorization);
    TryNextProfile();
}

// Takes profiles until one can be sent. With an invalid entry, then A, then B, it skips the first,
// signs in with A and returns; a 401 leads to B, and a second 401 finds the queue empty and signs
// up a new guest.
void HandleGuestIOS::TryNextProfile() {
    Debug("GuestIOS. 2 " + std::to_string(_profiles.size()));
    while (!_profiles.empty()) {
        _currentProfile = std::move(_profiles.front());
        _profiles.pop_front();
        if (!_currentProfile.IsValid)
            continue;
        ShowBlock();
        AuthParams params;
        params.AuthType = AuthType::ios_sub;
        params.IOSSub = _currentProfile.IOSSub;
        // A request already running ends the walk instead of competing with it.
        if (Managers::Instance()->Auth()->IsBusy()) {
            Unsubscribe();
            HideBlock();
            return;
        }
        Managers::Instance()->Auth()->SignIn(params);
        return;
    }
    // From here on a failure must not re-enter the walk: with the queue empty it would lead to yet
    // another sign-up.
    Unsubscribe();
    HideBlock();
    SignUpNewGuest();
}

void HandleGuestIOS::OnFailedAuthorization(const HttpResponseResult& result) {
    const bool unauthorized = result.StatusCode == 401;
    Debug(std::string("GuestIOS. 5 ") + (unauthorized ? "True" : "False"));
    // Only a 401 means the profile was refused. Another status, such as 500, stops the walk, so a
    // server fault does not end in a new guest replacing a stored one.
    if (!unauthorized) {
        Unsubscribe();
        HideBlock();
        return;
    }
    // A ban ends the walk too; trying on would let the player in with another profile or a new
    // one.
    if (result.Error.Code == BanCode) {
        QDebug::Log("Player has BAN!");
        HideBlock();
        Unsubscribe();
        return;
    }
    TryNextProfile();
}

void HandleGuestIOS::SignUpNewGuest() {
    Debug("GuestIOS. 4");
    ShowBlock();
    AuthParams params;
    params.AuthType = AuthType::ios_sub;
    params.UserName = GuestName();
    params.Country = "RUS";
    Unsubscribe();
    SignUp(params);
}

// A typed name wins and a blank one falls back to the localised guest name. If that is blank as
// well, the block is lowered and nothing is sent.
void HandleGuestIOS::AuthNew() {
    Debug("GuestIOS. 3");
    ShowBlock();
    std::string name = UsernameInput ? UsernameInput->GetText() : "";
    if (IsBlank(name))
        name = GuestName();
    if (IsBlank(name)) {
        HideBlock();
        return;
    }
    AuthParams params;
    params.AuthType = AuthType::ios_sub;
    params.UserName = name;
    params.Country = "RUS";
    params.Avatar = _avatar;
    Unsubscribe();
    SignUp(params);
}

void HandleGuestIOS::LoadAvatar() {
    // The lambda's plain pointer is usable because PickAvatar checks its owner, this component,
    // before calling it. The picture is just stored; AuthNew sends it.
    GuestProfileInput::PickAvatar(*this, AvatarRegistration, [this](Bytes jpeg) { _avatar = std::move(jpeg); });
}

void HandleGuestIOS::OnChangedUserName() {
    GuestProfileInput::ApplyNameRule(UsernameInput);
}

// Filters once more when editing ends, for text that did not pass through the change handler.
void HandleGuestIOS::OnEndEditingUserName() {
    GuestProfileInput::ApplyNameRule(UsernameInput);
}

void HandleGuestIOS::Debug(const std::string& text) {
    if (DebugLabel)
        DebugLabel->SetText(text);
}

// May be called repeatedly, and when the auth manager is already gone.
void HandleGuestIOS::Unsubscribe() {
    if (AuthManager* auth = AuthManager::Existing())
        auth->FailedAuthorization.Unsubscribe(this);
}

void HandleGuestIOS::OnDestroy() {
    // Covers a walk cut short and one that ended in a successful sign-in, where the subscription
    // is still held.
    Unsubscribe();
}

} // namespace qv
