/*
 * Reads the server, the room and the player list from a join reply, logging it first when logging
 * is on.
 */
#include "backend/records/JoinGameResult.h"

#include "core/debug/QDebug.h"
#include "engine/rules/GameHelper.h"

namespace qv {

JoinGameResult::JoinGameResult(std::string_view text) {
    _node = JsonNode::Parse(text);
    if (QDebug::IsLogEnabled())
        QDebug::Log("JoinGameResult: " + ToString(""));
    Server = _node.Text("server");
    RoomId = _node.Text("id");
    for (const JsonNode& player : _node["players"].Elements())
        Players.push_back(player.AsText());
    // With fewer players than SeatCount, the reply's order is kept.
    if (Players.size() >= SeatCount)
        GameHelper::ShuffleCards(Players, GameHelper::ShuffleSwaps);
}

} // namespace qv
