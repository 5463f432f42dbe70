/*
 * Runs the start scene from the content download to the sign-in. Update smooths the download
 * progress each frame, and the DownloadProgress routine draws it until the packs are done, then
 * hands over to the terms block. That block calls ContinueStart, which subscribes to the accounts
 * manager and checks the stored token or, without one, the device. The handlers then open the main
 * menu, open the authorization scene or schedule another try. Leave must come before a scene
 * change, to end the subscriptions and pending retries.
 */
#include "accounts/start/AuthStarter.h"

#include "accounts/AuthManager.h"
#include "accounts/start/LicenseTermsBlock.h"
#include "backend/packs/DlcManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace platform;

namespace {

// Rounds to the nearest whole number, so 12.6 gives "13".
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

void SetText(Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void Show(GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(Text* text, bool shown) {
    if (text)
        text->GetGameObject().SetActive(shown);
}

} // namespace

// These names are the strings that the handlers below give to Invoke, so a renamed entry needs the
// same change there.
void AuthStarter::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("CheckToken", &AuthStarter::CheckToken);
    methods.Add("CheckDeviceId", &AuthStarter::CheckDeviceId);
}

void AuthStarter::Start() {
    Managers::Instance()->Preferences()->CurrentLanguage();
    StartRoutine(DownloadProgress());
}

void AuthStarter::Update() {
    const DlcManager* dlc = Managers::Instance()->DLC();
    const float progress = dlc ? dlc->Progress() : 1.0f;
    // Closes a part of the remaining gap each frame: at 0.02 seconds the part is 0.2, so a jump
    // from 0 to 0.5 shows 0.1, then 0.18. The clamp keeps a frame longer than 0.1 seconds from
    // overshooting the target.
    _smoothProgress += (progress - _smoothProgress) * std::clamp(Service<Clock>().DeltaTime() * 10.0f, 0.0f, 1.0f);
}

Routine AuthStarter::DownloadProgress() {
    QDebug::Log("AuthStarter DownloadProgress 0");
    // Measured once and used as the bar's full width for the whole download.
    _screenWidth = CameraScaler::GetWidhtInUnitNoSafeAreaExpand();
    for (Image* image : {DLCProgressBG.Get(), DLCProgress.Get()})
        if (image)
            image->SetFillAmount(0);
    if (DLCProgressRect)
        DLCProgressRect->SetSize({0, BarHeight});
    Show(DoneLabel.Get(), false);
    Show(DownloadLabel.Get(), false);
    Show(PrepareLabel.Get(), true);
    DrawBar();
    UpdateValues();

    const DlcManager* dlc = Managers::Instance()->DLC();
    // Without a pack manager the loop is skipped and the bar goes straight to full.
    while (dlc && !dlc->IsDone()) {
        DrawBar();
        // Set once and never cleared, so the labels do not flip back to "prepare" between two
        // packs, when the pack's progress is 0 or 1.
        if (dlc->PackProgress() > 0 && dlc->PackProgress() < 1)
            _downloading = true;
        UpdateValues();
        // Gives the frame back, so that Update can move _smoothProgress before the next drawing.
        co_await WaitForFrames(1);
    }

    QDebug::Log("AuthStarter DownloadProgress 1");
    // The smoothed value can still lag behind when the packs are done, so the bar is filled
    // directly and not through DrawBar.
    for (Image* image : {DLCProgressBG.Get(), DLCProgress.Get()})
        if (image)
            image->SetFillAmount(1);
    if (DLCProgressRect)
        DLCProgressRect->SetSize({_screenWidth, BarHeight});
    ShowDone();
    co_await WaitForSeconds(DoneWait);
    QDebug::Log("AuthStarter LicenseTermsBlock.Check");
    // The sign-in does not start here: the terms block calls ContinueStart when the terms need no
    // consent or have been confirmed.
    if (LicenseTermsBlock)
        LicenseTermsBlock->Check();
}

void AuthStarter::DrawBar() {
    for (Image* image : {DLCProgressBG.Get(), DLCProgress.Get()})
        if (image)
            image->SetFillAmount(_smoothProgress);
    // With a width of 1000 units and a progress of 0.25, the bar is 250 units wide.
    if (DLCProgressRect)
        DLCProgressRect->SetSize({_smoothProgress * _screenWidth, BarHeight});
}

// Switches between the prepare and download texts by _downloading. All of them get new values
// either way, so the set that appears is already up to date.
void AuthStarter::UpdateValues() {
    const DlcManager* dlc = Managers::Instance()->DLC();
    Show(PrepareLabel.Get(), !_downloading);
    Show(DownloadLabel.Get(), _downloading);
    for (Text* text : {PrepareValue.Get(), PrepareValue2.Get()})
        Show(text, !_downloading);
    for (Text* text :
         {DownloadProgressValue.Get(), DownloadProgressValue2.Get(), DownloadPackValue.Get(), DownloadPackValue2.Get()})
        Show(text, _downloading);
    // The second of five packs reads "PACK 2/5".
    const std::string pack =
        dlc ? "PACK " + Whole(dlc->CurrentPack()) + "/" + Whole(dlc->PacksCount()) : std::string("PACK 0/0");
    const std::string kbytes =
        dlc ? Whole(dlc->DownloadedKBytes()) + " / " + Whole(dlc->TotalKBytes()) + " KB" : std::string("0 / 0 KB");
    // Follows the smoothed value, as the bar does: 0.456 reads "46%".
    const std::string percent = Whole(_smoothProgress * 100) + "%";
    SetText(DownloadPackValue.Get(), pack);
    SetText(DownloadPackValue2.Get(), pack);
    SetText(DownloadProgressValue.Get(), kbytes);
    SetText(DownloadProgressValue2.Get(), kbytes);
    SetText(PrepareValue.Get(), percent);
    SetText(PrepareValue2.Get(), percent);
}

void AuthStarter::ShowDone() {
    for (Text* text : {PrepareValue.Get(), PrepareValue2.Get(), DownloadProgressValue.Get(),
                       DownloadProgressValue2.Get(), DownloadPackValue.Get(), DownloadPackValue2.Get()})
        Show(text, false);
    Show(DoneLabel.Get(), true);
}

void AuthStarter::ContinueStart() {
    QDebug::Log("AuthStarter ContinueStart");
    AuthManager* auth = Managers::Instance()->Auth();
    // Guards against handling each event twice if this is called again. Testing one event is
    // enough, because the three are subscribed and unsubscribed together.
    if (!auth->PassedAuthorization.IsSubscribed(this, &AuthStarter::OnPassedAuthorization)) {
        auth->PassedAuthorization.Subscribe(this, &AuthStarter::OnPassedAuthorization);
        auth->FailedVerifyToken.Subscribe(this, &AuthStarter::OnFailedVerifyToken);
        auth->FailedAuthorization.Subscribe(this, &AuthStarter::OnFailedAuthorization);
    }
    CheckToken();
}

void AuthStarter::CheckToken() {
    if (!Managers::Instance()->Preferences()->HasSession()) {
        CheckDeviceId();
        return;
    }
    QDebug::Log("AuthStarter VerifyToken Start");
    Managers::Instance()->Auth()->VerifyToken();
}

// Also the fallback when the stored token is refused. The result comes back through the
// PassedAuthorization or FailedAuthorization handler.
void AuthStarter::CheckDeviceId() {
    QDebug::Log("AuthStarter Verify Device Id Start");
    AuthParams params;
    params.AuthType = AuthType::device_id;
    Managers::Instance()->Auth()->SignIn(params);
}

void AuthStarter::OnPassedAuthorization(const HttpResponseResult& result) {
    auto* preferences = Managers::Instance()->Preferences();
    const AuthType type = preferences->CurrentAuthPlatform();
    const bool guest =
        type == AuthType::ios_sub || type == AuthType::gpg || type == AuthType::google || type == AuthType::apple;
    // Status 201 means that the request created something, here a new account.
    // WelcomeSettings::Start reads the flag to show the welcome popup, then clears it.
    if (guest && result.StatusCode == 201)
        preferences->NewGuestProfile = true;
    StartGame();
}

void AuthStarter::OnFailedVerifyToken(const HttpResponseResult& result) {
    if (result.StatusCode == 401) {
        CheckDeviceId();
        return;
    }
    // Without a stored rating the game is not started offline, so these retries have no limit and
    // are not counted.
    if (!Managers::Instance()->Preferences()->HasUserRating()) {
        Invoke("CheckToken", RetryDelay);
        return;
    }
    // With a limit of 3, the first three failures each schedule another check and the fourth
    // starts the game without a verified token.
    if (_tokenCounter < _tokenMaxCount) {
        ++_tokenCounter;
        Invoke("CheckToken", RetryDelay);
    } else {
        StartGameForce();
    }
}

void AuthStarter::OnFailedAuthorization(const HttpResponseResult& result) {
    // Only a refusal asks the user to sign in by hand. Other failures repeat the silent sign-in
    // every 1.5 seconds, without a limit.
    if (result.StatusCode == 401)
        ShowAuthorization();
    else
        Invoke("CheckDeviceId", RetryDelay);
}

// Each way out of the scene goes through here. A retry left pending could otherwise fire while the
// main menu is still loading and start another sign-in.
void AuthStarter::Leave() {
    Unsubscribe();
    CancelInvoke();
}

void AuthStarter::StartGame() {
    Leave();
    Managers::Instance()->Scenes()->LoadAsyncScene(SceneNames::MainMenu);
}

void AuthStarter::StartGameForce() {
    StartGame();
}

void AuthStarter::ShowAuthorization() {
    Leave();
    Managers::Instance()->Scenes()->LoadScene(SceneNames::Authorization);
}

// Runs from Leave and again from OnDestroy, so it has to work when the subscriptions are already
// gone.
void AuthStarter::Unsubscribe() {
    if (Managers* managers = Managers::Existing())
        if (AuthManager* auth = managers->Auth()) {
            auth->PassedAuthorization.Unsubscribe(this);
            auth->FailedVerifyToken.Unsubscribe(this);
            auth->FailedAuthorization.Unsubscribe(this);
        }
}

void AuthStarter::OnDestroy() {
    Unsubscribe();
}

} // namespace qv
