#pragma once

namespace qv {

// The objects of the socket that last for the whole run, made at start-up once the registry stands: the lobby,
// automatic-room, free-room and chat channels on one object, enabled before the socket first opens, and the debug
// label of the connection.
struct RealtimeChannels {
    static constexpr const char* ObjectName = "Realtime Channels";

    static void Create();
};

} // namespace qv
