/*
 * Tells which kind of game a user is sitting at, and hands socket presence on to the free rooms.
 */
#include "server/Games.h"

namespace qv::server {

int Games::RunningRoomTypeOf(const std::string& userId) const {
    const std::string gameId = RunningGameOf(userId);
    if (gameId.empty())
        return 0;
    const auto stakes = _stakes.find(gameId);
    // A game without a stakes entry counts as rating.
    return stakes == _stakes.end() ? 1 : stakes->second.RoomType;
}

void Games::SetPresence(std::function<bool(const std::string& userId)> online) {
    _free.SetPresence(std::move(online));
}

void Games::SocketGone(const std::string& userId) {
    _free.Disconnected(userId);
}

} // namespace qv::server
