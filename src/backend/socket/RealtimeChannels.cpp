/*
 * Builds one object that survives scene changes and carries the four channel components, then the
 * connection label, which sits on a canvas object of its own and looks after its own lifetime.
 */
#include "backend/socket/RealtimeChannels.h"

#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChatChannel.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/MarkOnline.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void RealtimeChannels::Create() {
    GameObject& channels = GameObject::Create(ObjectName);
    channels.KeepAcrossScenes();
    channels.AddComponent<LobbyChannel>();
    channels.AddComponent<AutoRoomChannel>();
    channels.AddComponent<CustomRoomChannel>();
    channels.AddComponent<ChatChannel>();
    MarkOnline::Build();
}

} // namespace qv
