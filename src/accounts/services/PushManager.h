#pragma once

#include "backend/records/NotificationData.h"
#include "core/managers/Manager.h"
#include "core/records/HttpResponseResult.h"
#include "platform/base/Event.h"
#include "platform/native/PushMessaging.h"
#include "platform/time/Routine.h"

#include <deque>
#include <optional>
#include <string>

namespace qv {

// Keeps the device's push token known to the back end, and one queue of the notifications that come as push messages
// or lobby events, which the screens take out by type.
class PushManager : public Manager {
public:
    // A payload longer than this is dropped.
    static constexpr std::size_t MaxPayloadBytes = 64 * 1024;

    PushManager() : Manager("PushManager Init") {}

    // Raised with the type of each notification appended to the queue.
    platform::Event<const std::string&> OnNotificationReceived;

    // The oldest notification of `type`; `GetNotification` also takes it out of the queue.
    std::optional<NotificationData> CheckNotification(const std::string& type) const;
    std::optional<NotificationData> GetNotification(const std::string& type);
    // Marks the queued notification of that type and `Ref` as opened; false when it is no longer queued.
    bool MarkOpened(const NotificationData& data);

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    void LobbyNotificationReceived(const NotificationData& data);

protected:
    void OnDestroy() override;

private:
    void OnInit(const ManagerArgs& args) override;
    platform::Routine WaitForServices();
    void ServicesIsReady();
    void InitAfterServices();
    void AuthPassedAuthorization(const HttpResponseResult&);
    void SendDeviceToken(const std::string& registrationToken);
    void ParseNotification(const std::string& payload, bool opened);
    void AddNotification(NotificationData data);
    void Unsubscribe();

    std::string _registrationToken;
    std::deque<NotificationData> _queue;
    bool _lobbySubscribed = false;
    bool _pushSubscribed = false;
};

} // namespace qv
