#pragma once

#include "platform/Engine.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace qv::platform {

struct PushMessage {
    std::map<std::string, std::string> Data;
    bool NotificationOpened = false; // The user came here by tapping the system's notification.
};

// The system's side, or a test, delivers; the events follow on a later frame. What comes before anyone listens
// waits, as the message that started the application must.
class PushMessaging : public FrameService {
public:
    Event<const std::string&> TokenReceived;
    Event<const PushMessage&> MessageReceived;

    void DeliverToken(std::string token) { _token = std::move(token); }
    void DeliverMessage(PushMessage message) { _messages.push_back(std::move(message)); }

    void OnFrame(FramePhase phase) override;

private:
    std::optional<std::string> _token;
    std::deque<PushMessage> _messages;
};

} // namespace qv::platform
