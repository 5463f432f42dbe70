#pragma once

namespace qv {

// What the core needs of the websocket client: `Managers::Instance()->WS<ConnectionState>()`.
class ConnectionState {
public:
    virtual ~ConnectionState() = default;

    virtual bool IsConnectionOpen() const = 0;
};

} // namespace qv
