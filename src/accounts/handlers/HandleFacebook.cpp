/*
 * Runs Facebook sign-in and account linking through one shared path. LogIn obtains a Facebook
 * session, Append reuses an open one or calls LogIn, and both end in Continue, where _append
 * decides between signing up and linking. A link's outcome arrives later through the auth
 * manager's AppendResult event, and the button and the block follow it.
 */
#include "accounts/handlers/HandleFacebook.h"

#include "accounts/AuthManager.h"
#include "accounts/services/FacebookManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/native/SignInProviders.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

// Seconds until the block is released when a link brings no result.
constexpr float AppendTimeout = 7;
// Seconds of delay on the release that a successful result schedules.
constexpr float AfterAppend = 5;

FacebookManager& Facebook() {
    return *Managers::Instance()->GetFacebookManager();
}

} // namespace

// Tied to being enabled, so a disabled handler does not react to link results.
void HandleFacebook::OnEnable() {
    Managers::Instance()->Auth()->AppendResult.Subscribe(this, &HandleFacebook::OnAppendResult);
}

void HandleFacebook::OnDisable() {
    if (AuthManager* auth = AuthManager::Existing())
        auth->AppendResult.Unsubscribe(this);
}

void HandleFacebook::LogIn() {
    ShowBlock();
    Facebook().LogIn([self = Ref<HandleFacebook>(this)](bool success, const std::optional<SignInResult>& result) {
        if (self)
            self->OnLogInResult(success, result);
    });
}

void HandleFacebook::Append() {
    if (!Facebook().IsInitialized())
        return;
    // Must be set before either branch, since Continue reads it, possibly only after the login
    // callback.
    _append = true;
    if (Facebook().IsLoggedIn()) {
        ShowBlock();
        Continue();
    } else {
        LogIn();
    }
}

// The account in the result is not used: Continue asks the Facebook service for the current one,
// which also serves the path that skips the login.
void HandleFacebook::OnLogInResult(bool success, const std::optional<SignInResult>&) {
    if (success) {
        Continue();
        return;
    }
    HideBlock();
    ShowButton();
}

void HandleFacebook::Continue() {
    const auto account = Service<FacebookSignIn>().CurrentAccount();
    AuthParams params;
    params.AuthType = AuthType::fb;
    params.SocialId = account ? account->UserId : "";
    params.AccessToken = account ? account->Token : "";
    params.DeviceId = DeviceId();
    // Signing up needs neither the button fade nor the timer, so this path ends here.
    if (!_append) {
        HideBlock();
        SignUp(params);
        return;
    }
    HideButton();
    // A release still pending from an earlier link would free this one's screen too soon.
    CancelInvoke("HideBlock");
    // Set before the request goes out, so the time spent starting the link counts towards the 7
    // seconds.
    Invoke("HideBlock", AppendTimeout);
    if (!SignInHandler::Append(params)) {
        CancelInvoke("HideBlock");
        ShowButton();
    }
}

void HandleFacebook::OnAppendResult(const HttpResponseResult& result) {
    QDebug::Log(std::string("HandleFacebook OnAppendResult Success: ") + (result.Success ? "True" : "False"));
    if (result.Success) {
        Invoke("HideBlock", AfterAppend);
        return;
    }
    // On failure the block goes at once, while the button returns gradually, ready for another
    // try.
    ShowButton();
    HideBlock();
}

void HandleFacebook::ShowButton() {
    // Stops a running fade-out first, whose last step would otherwise switch the button off again
    // after it was shown.
    _sequence.Kill();
    if (!ButtonFbLogIn)
        return;
    ButtonFbLogIn->GetGameObject().SetActive(true);
    // The object is made active before the fade. After a 1 s pause the fade takes 0.2 s, so the
    // button is fully visible 1.2 s after the call.
    _sequence = Sequence::Create(this).AppendInterval(1).Append(tween::Fade(ButtonFbLogIn, 1, 0.2f).SetEase(Ease::Linear));
}

void HandleFacebook::HideButton() {
    _sequence.Kill();
    if (!ButtonFbLogIn)
        return;
    Ref<CanvasGroup> button = ButtonFbLogIn;
    // The button is switched off only after the 0.4 s fade, so the fade can be seen. The callback
    // holds its own reference and checks it, as the button may be gone by then.
    _sequence = Sequence::Create(this)
                    .Append(tween::Fade(button, 0, 0.4f).SetEase(Ease::Linear))
                    .AppendCallback([button] {
                        if (button)
                            button->GetGameObject().SetActive(false);
                    });
}

} // namespace qv
