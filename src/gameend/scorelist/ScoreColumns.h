#pragma once

#include <optional>
#include <string>

namespace qv {

// The one rotation of seats into the three columns of every score list view: the seat after the game leader
// first, the leader last.
struct ScoreColumns {
    static constexpr int Count = 3;

    // The column number 1 to 3 of seat `order`, for seats and leaders 1 to 3.
    static int ReOrder(int order, int gameLeader);

    // The column index 0 to 2 of a seat; none, with a log line, when the seat, the leader or the result is outside
    // 1 to 3 (numbers from the server).
    static std::optional<int> IndexOf(int seat, int gameLeader);

    // "—" for 0, else the number.
    static std::string DashIfZero(int value);
};

} // namespace qv
