#pragma once

#include "platform/Engine.h"
#include "platform/net/NetworkTimer.h"
#include "platform/net/SocketBackend.h"

#include <vector>

namespace qv::platform {

// Polled once a frame for as long as it lives. Its callbacks may destroy it.
class Connection : public Object {
public:
    Connection();
    Connection(const Connection&) = delete;

private:
    friend class Connections;

    virtual void Poll() = 0;
};

class Connections : public FrameService {
public:
    // Closes a websocket that nobody listens to any more, and gives its last frames a moment to leave.
    void Retire(std::shared_ptr<WebSocketLink> link);

    void OnFrame(FramePhase phase) override;

private:
    friend class Connection;

    struct Retired {
        std::shared_ptr<WebSocketLink> Link;
        NetworkTimer Timer;
    };

    std::vector<Ref<Connection>> _live;
    std::vector<Retired> _retired;
};

} // namespace qv::platform
