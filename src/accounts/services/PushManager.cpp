/*
 * Collects notifications from push messages and lobby events into one queue and reports the device
 * token to the back end. Start-up has two stages: the push events are attached as soon as the
 * mobile services are ready, while the lobby and sign-in events also wait for the game services.
 * Both sources of notifications end in `AddNotification`, which fills the queue and raises the
 * event; readers then look entries up by type. The token is kept in `_registrationToken`, so one
 * that arrives before sign-in can be sent after it.
 */
#include "accounts/services/PushManager.h"

#include "accounts/AuthManager.h"
#include "accounts/services/MobileServicesInitiator.h"
#include "accounts/services/ServicesInitiator.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/LobbyChannel.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/json/JsonNode.h"
#include "platform/base/Log.h"
#include "platform/data/Encoding.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace qv {

using namespace platform;

namespace {

// An unchanged token is sent again after this long: with the last upload at 10:00, a sign-in 23
// hours later sends nothing, one 24 hours later does.
constexpr auto TokenUploadInterval = std::chrono::hours(24);

bool MobileServicesUp() {
    const auto* services = Managers::Instance()->GetMobileServicesInitiator();
    return services && services->IsServicesReady();
}

bool GameServicesUp() {
    const auto* services = Managers::Instance()->GetServicesInitiator();
    return services && services->IsInitiated();
}

std::string Digest(const std::string& token) {
    return Base64Encode(Sha256(token));
}

} // namespace

void PushManager::OnInit(const ManagerArgs&) {
    if (auto* mobile = Managers::Instance()->GetMobileServicesInitiator()) {
        // The ready event is raised when the services come up, so a manager that starts after that
        // has to look at the flag instead of waiting for the event.
        if (mobile->IsServicesReady())
            ServicesIsReady();
        else
            mobile->OnServicesReady.Subscribe(this, [this] { ServicesIsReady(); });
    }
    StartRoutine(WaitForServices());
}

Routine PushManager::WaitForServices() {
    co_await WaitForFrames();
    co_await WaitUntil(MobileServicesUp);
    // If the game services fail to start, this wait does not end: push messages still arrive, but
    // lobby events and sign-ins stay unattached.
    co_await WaitUntil(GameServicesUp);
    InitAfterServices();
}

void PushManager::ServicesIsReady() {
    // The first call gets the old value false and goes on; a later one gets true and leaves, so
    // the handlers are attached once.
    if (std::exchange(_pushSubscribed, true))
        return;
    Log::Info("PushManager Mobile Services Ready");
    auto& push = Service<PushMessaging>();
    push.TokenReceived.Subscribe(this, [this](const std::string& token) { OnTokenReceived(token); });
    push.MessageReceived.Subscribe(this, [this](const PushMessage& message) { OnMessageReceived(message); });
}

void PushManager::InitAfterServices() {
    Log::Info("PushManager Continue Initialization");
    LobbyChannel::Events& lobby = LobbyChannel::Lists();
    const auto add = [this](const NotificationData& data) { LobbyNotificationReceived(data); };
    lobby.OnInviteToFreeGameReceived.Subscribe(this, add);
    lobby.OnFriendInviteAccepted.Subscribe(this, add);
    lobby.OnFriendInviteReward.Subscribe(this, add);
    lobby.OnValuableGiftReceived.Subscribe(this, add);
    _lobbySubscribed = true;
    if (AuthManager* auth = Managers::Instance()->Auth())
        auth->PassedAuthorization.Subscribe(this, [this](const HttpResponseResult& result) {
            AuthPassedAuthorization(result);
        });
}

void PushManager::OnMessageReceived(const PushMessage& message) {
    Log::Info("PushManager Received Message");
    const auto payload = message.Data.find("payload");
    if (payload != message.Data.end())
        ParseNotification(payload->second, message.NotificationOpened);
}

void PushManager::ParseNotification(const std::string& payload, bool opened) {
    if (payload.empty())
        return;
    // Checked before parsing, so an oversized text costs no parse; 65536 bytes still pass, 65537
    // do not.
    if (payload.size() > MaxPayloadBytes) {
        Log::Warning("PushManager: a push payload of " + std::to_string(payload.size()) + " bytes is dropped");
        return;
    }
    // Valid JSON is not enough: `[1,2]` is an array and is dropped here, before `NotificationData`
    // is built from it.
    if (!JsonNode::Parse(payload).IsObject()) {
        Log::Warning("PushManager: a push payload that is no JSON object is dropped");
        return;
    }
    NotificationData data(payload);
    data.NotificationOpened = opened;
    AddNotification(std::move(data));
}

void PushManager::LobbyNotificationReceived(const NotificationData& data) {
    AddNotification(data);
}

void PushManager::AddNotification(NotificationData data) {
    // A notification that is queued unopened may come again as opened. The opened copy then takes
    // over the same place in the queue, even if the check below goes on to refuse the `Ref`.
    const auto same = std::ranges::find_if(_queue, [&](const NotificationData& queued) { return queued.Ref == data.Ref; });
    if (same != _queue.end() && !same->NotificationOpened && data.NotificationOpened)
        *same = data;
    if (!Managers::Instance()->Preferences()->CheckNotificationRef(data.Ref))
        return;
    // Copied before `data` is moved away. Handlers get this copy, so one that takes the
    // notification out of the queue does not invalidate the text it was given.
    const std::string type = data.Type.value_or("");
    _queue.push_back(std::move(data));
    OnNotificationReceived.Raise(type);
}

std::optional<NotificationData> PushManager::CheckNotification(const std::string& type) const {
    // New entries go in at the back, so the first match is the oldest; an entry without a `Type`
    // matches no string.
    const auto found = std::ranges::find_if(_queue, [&](const NotificationData& data) { return data.Type == type; });
    if (found == _queue.end())
        return std::nullopt;
    return *found;
}

std::optional<NotificationData> PushManager::GetNotification(const std::string& type) {
    const auto found = std::ranges::find_if(_queue, [&](const NotificationData& data) { return data.Type == type; });
    if (found == _queue.end())
        return std::nullopt;
    NotificationData data = std::move(*found);
    _queue.erase(found);
    return data;
}

bool PushManager::MarkOpened(const NotificationData& data) {
    const auto found = std::ranges::find_if(
        _queue, [&](const NotificationData& queued) { return queued.Type == data.Type && queued.Ref == data.Ref; });
    if (found == _queue.end())
        return false;
    found->NotificationOpened = true;
    return true;
}

void PushManager::OnTokenReceived(const std::string& token) {
    Log::Info("PushManager Received Registration Token");
    _registrationToken = token;
    if (!token.empty())
        SendDeviceToken(token);
}

void PushManager::AuthPassedAuthorization(const HttpResponseResult&) {
    if (!_registrationToken.empty())
        SendDeviceToken(_registrationToken);
}

// A token that differs from the one last sent goes at once, so that a new token does not lose a day of pushes.
void PushManager::SendDeviceToken(const std::string& registrationToken) {
    // Without a signed-in user nothing is sent; `AuthPassedAuthorization` tries again with the
    // stored token.
    const AuthManager* auth = Managers::Instance()->Auth();
    if (!auth || !auth->IsAuthorized())
        return;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // The preferences hold this hash in place of the token; it is enough to tell whether the token
    // changed.
    const std::string digest = Digest(registrationToken);
    const bool sameToken = preferences.LastTokenDigest() == digest;
    const DateTime now = Service<Clock>().UtcNow();
    if (sameToken && now - preferences.LastTokenUpdate() < TokenUploadInterval)
        return;
    Log::Info("PushManager Sending Registration Token");
    Managers::Instance()->Http()->AddDeviceTokenFCM(registrationToken, [digest](const HttpResponseResult& result) {
        // A failed upload leaves both preferences as they were, so the upload is still due at the
        // next token or sign-in.
        if (!result.Success)
            return;
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        preferences.SetLastTokenUpdate(Service<Clock>().UtcNow());
        preferences.SetLastTokenDigest(digest);
    });
}

void PushManager::OnDestroy() {
    Unsubscribe();
}

void PushManager::Unsubscribe() {
    if (!Managers::Existing())
        return;
    if (_lobbySubscribed) {
        LobbyChannel::Events& lobby = LobbyChannel::Lists();
        // These have to stay the same four events that `InitAfterServices` attaches.
        for (auto* event : {&lobby.OnInviteToFreeGameReceived, &lobby.OnFriendInviteAccepted,
                            &lobby.OnFriendInviteReward, &lobby.OnValuableGiftReceived})
            event->Unsubscribe(this);
    }
    if (_pushSubscribed) {
        auto& push = Service<PushMessaging>();
        push.TokenReceived.Unsubscribe(this);
        push.MessageReceived.Unsubscribe(this);
    }
    if (AuthManager* auth = AuthManager::Existing())
        auth->PassedAuthorization.Unsubscribe(this);
}

} // namespace qv
