#include "platform/native/PushMessaging.h"

#include <utility>

namespace qv::platform {

void PushMessaging::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    if (_token && TokenReceived.HasListeners())
        TokenReceived.Raise(*std::exchange(_token, std::nullopt));
    for (std::size_t due = _messages.size(); due > 0 && MessageReceived.HasListeners(); --due) {
        const PushMessage message = std::move(_messages.front());
        _messages.pop_front();
        MessageReceived.Raise(message);
    }
}

} // namespace qv::platform
