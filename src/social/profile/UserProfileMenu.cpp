/*
 * Keeps the signed-in user's profile in the menu current, with the preferences as the store
 * between sessions of drawing. UpdateProfile draws the stored record, asks the back end for a new
 * one, stores it and draws again through SetRating, which hands the record to UserProfileView. The
 * avatar takes its own path: this class downloads, decodes and stores it, and the view is told to
 * leave it alone. Start subscribes to the sign-in, socket and shop events, and OnDestroy takes the
 * subscriptions back.
 */
#include "social/profile/UserProfileMenu.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/WsWrapper.h"
#include "core/images/PictureDownload.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/services/GiftShop.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/net/HttpClient.h"

namespace qv {

using namespace platform;

void UserProfileMenu::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // The retry in UpdateProfile passes this name to Invoke and CancelInvoke, so the strings must
    // stay the same.
    methods.Add("UpdateProfile", &UserProfileMenu::UpdateProfile);
    methods.Add("UpdateProfileFromCache", &UserProfileMenu::UpdateProfileFromCache);
}

void UserProfileMenu::Start() {
    Instance = this;
    Managers& managers = *Managers::Instance();
    // The stored record is drawn even before sign-in; the back end is asked only once the user is
    // authorized.
    if (managers.Preferences()->HasUserRating())
        UpdateProfileFromCache();
    AuthManager* auth = managers.Auth();
    if (auth && auth->IsAuthorized())
        UpdateProfile();
    if (auth) {
        auth->PassedAuthorization.Subscribe(this, &UserProfileMenu::OnUserPassedAuthorization);
        auth->FailedAuthorization.Subscribe(this, &UserProfileMenu::OnUserFailedAuthorization);
    }
    WsWrapper* ws = managers.WS();
    if (ws) {
        ws->ConnectionOpened.Subscribe(this, &UserProfileMenu::OnConnectionOpened);
        ws->ConnectionClosed.Subscribe(this, &UserProfileMenu::OnConnectionClosed);
        ws->ConnectionBroken.Subscribe(this, &UserProfileMenu::OnConnectionBroken);
    }
    if (auto* shop = managers.InApp<GiftShop>())
        shop->PurchasedEvent().Subscribe(this, &UserProfileMenu::ProcessVirtualProductPurchased);
    // Tells OnDestroy that Start has run and there are subscriptions to remove.
    _subscribed = true;
    // The socket events report later changes only, so the first state is read here. Without a
    // socket the dot is red.
    if (OnlineIndicator)
        OnlineIndicator->SetSprite(ws && ws->IsConnectionOpen() ? GreenDot : RedDot);
    if (AchievementsAnimation)
        AchievementsAnimation->HideImmediately();
}

void UserProfileMenu::OnDestroy() {
    // Existing() can give null, and then there is nothing left to unsubscribe from. Each service
    // is tested again for the same reason.
    Managers* managers = Managers::Existing();
    if (!_subscribed || !managers)
        return;
    if (AuthManager* auth = managers->Auth()) {
        auth->PassedAuthorization.Unsubscribe(this);
        auth->FailedAuthorization.Unsubscribe(this);
    }
    if (WsWrapper* ws = managers->WS()) {
        ws->ConnectionOpened.Unsubscribe(this);
        ws->ConnectionClosed.Unsubscribe(this);
        ws->ConnectionBroken.Unsubscribe(this);
    }
    if (auto* shop = managers->InApp<GiftShop>())
        shop->PurchasedEvent().Unsubscribe(this);
}

void UserProfileMenu::OnApplicationPause(bool paused) {
    Log::Info(std::string("UserProfileMenu OnApplicationPause: ") + (paused ? "true" : "false"));
    AuthManager* auth = Managers::Instance()->Auth();
    // The call with false is the return from a pause, when the record on screen may be old.
    if (!paused && auth && auth->IsAuthorized())
        UpdateProfile();
}

// Draws the cache first, so the menu is not empty while the request runs. The answer may come
// after this object is gone, hence the tested Ref.
void UserProfileMenu::UpdateProfile() {
    UpdateProfileFromCache();
    const Ref<UserProfileMenu> self(this);
    Managers::Instance()->Http()->GetRating([self](const HttpResponseResult&, const std::optional<UserRating>& record) {
        if (!self)
            return;
        if (!record) {
            // An earlier retry is cancelled before the new one is set, so several failed requests
            // leave a single call waiting. Each failure sets the next try 4 seconds later, until a
            // record arrives.
            self->CancelInvoke("UpdateProfile");
            self->Invoke("UpdateProfile", RetrySeconds);
            return;
        }
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        preferences.SetUserRating(*record);
        // UpdateProfileFromCache reads the record only when this flag is set, so the record is
        // stored first.
        preferences.SetHasUserRating(true);
        // Only a fresh record starts an avatar download; the cached one uses the stored picture.
        self->SetRating(*record, true);
    });
}

void UserProfileMenu::UpdateProfileFromCache() {
    Managers* managers = Managers::Existing();
    if (!managers || !managers->Preferences()->HasUserRating())
        return;
    SetRating(managers->Preferences()->GetUserRating(), false);
    // Without a stored picture the avatar on screen stays as it is.
    if (const TexturePtr avatar = managers->Preferences()->UserAvatar(); avatar && Avatar)
        Avatar->Normalize(avatar);
}

void UserProfileMenu::UpdateAvatarFrame() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (preferences.HasUserRating() && UserProfileView)
        UserProfileView->UpdateAvatarFrame(preferences.GetUserRating());
}

void UserProfileMenu::UserHideUserVirtualGifts() {
    if (UserVirtualGiftsContainer)
        UserVirtualGiftsContainer->SetActive(false);
}

// The view gets false because the avatar is loaded here; with true it would clear its own avatar
// and load the thumbnail a second time.
void UserProfileMenu::SetRating(const UserRating& rating, bool updateAvatar) {
    _rating = rating;
    const std::string thumb = rating.AvatarThumb();
    if (updateAvatar && !thumb.empty() && thumb != "0")
        UpdateAvatar(thumb);
    if (!rating.IsVirtualGiftsAllowed())
        UserHideUserVirtualGifts();
    if (UserProfileView)
        UserProfileView->SetRating(rating, false);
}

void UserProfileMenu::UpdateAvatar(const std::string& url) {
    // One download runs at a time. A call made meanwhile is dropped, not queued, and the next
    // fresh record asks again.
    if (_isAvatarBusy)
        return;
    _isAvatarBusy = true;
    HttpRequest request{.Url = PictureDownload::AbsoluteUrl(url)};
    request.Timeout = AvatarTimeout;
    request.ConnectTimeout = AvatarTimeout;
    // The picture is fetched anew even when its address has not changed.
    request.DisableCache = true;
    // The same limit as the decoder's, so a body too large to decode is not accepted in the first
    // place.
    request.MaxResponseBytes = ImageLimits{}.MaxBytes;
    const Ref<UserProfileMenu> self(this);
    Service<HttpClient>().Send(std::move(request), [self](const HttpResponse& response) {
        if (!self)
            return;
        // Cleared before the early returns below, or one failed download would block all later
        // ones.
        self->_isAvatarBusy = false;
        if (response.State != HttpRequestState::Finished || !response.IsSuccess())
            return;
        const DecodedImage decoded = DecodeImage(response.Body, ImageLimits{}, "avatar");
        // A failed download or decode leaves both the shown and the stored picture untouched.
        if (!decoded.Image) {
            Log::Info("UserProfileMenu avatar not decoded: " + decoded.Error);
            return;
        }
        if (self->Avatar)
            self->Avatar->Normalize(decoded.Image);
        // Stored even when there is no Avatar widget, for UpdateProfileFromCache to use next time.
        Managers::Instance()->Preferences()->SetUserAvatar(decoded.Image);
    });
}

void UserProfileMenu::OnUserPassedAuthorization(const HttpResponseResult&) {
    Log::Info("UserProfileMenu OnUserPassedAuthorization");
    UpdateProfile();
}

void UserProfileMenu::OnUserFailedAuthorization(const HttpResponseResult& result) {
    // Only a refused login leads to the sign-in scene; after other failures the menu stays with
    // what it shows.
    if (result.IsInvalidLoginAccreditation())
        Managers::Instance()->Scenes()->LoadScene("authorization");
}

void UserProfileMenu::OnConnectionOpened() {
    if (OnlineIndicator)
        OnlineIndicator->SetSprite(GreenDot);
}

void UserProfileMenu::OnConnectionClosed() {
    if (OnlineIndicator)
        OnlineIndicator->SetSprite(RedDot);
}

void UserProfileMenu::OnConnectionBroken() {
    OnConnectionClosed();
}

void UserProfileMenu::ProcessVirtualProductPurchased(const std::string&) {}

} // namespace qv
