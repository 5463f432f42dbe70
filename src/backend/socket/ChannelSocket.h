#pragma once

#include "backend/socket/WsWrapper.h"
#include "core/managers/Managers.h"
#include "platform/scene/GameObject.h"

namespace qv {

// What the channel components share.

// The registry's websocket; null when the registry or the socket is gone. Creates nothing.
inline WsWrapper* ChannelSocket() {
    Managers* registry = Managers::Existing();
    return registry ? registry->WS() : nullptr;
}

// A channel's frames and openings, from when it is enabled until it is disabled.
template <class Channel>
void ListenToSocket(Channel& channel) {
    if (WsWrapper* socket = ChannelSocket()) {
        socket->MessageReceived.Subscribe(&channel, &Channel::OnReceivedMessage);
        socket->ConnectionOpened.Subscribe(&channel, &Channel::OnConnectionOpened);
    }
}

inline void StopListeningToSocket(const platform::Object& channel) {
    if (WsWrapper* socket = ChannelSocket()) {
        socket->MessageReceived.Unsubscribe(&channel);
        socket->ConnectionOpened.Unsubscribe(&channel);
    }
}

// False, with the newcomer's object destroyed, when another channel of the kind lives.
template <class Channel>
bool BecomeInstance(platform::Ref<Channel>& instance, Channel& channel) {
    if (instance && instance.Get() != &channel) {
        channel.GetGameObject().Destroy();
        return false;
    }
    instance = &channel;
    return true;
}

} // namespace qv
