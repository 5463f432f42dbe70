#pragma once

#include "engine/model/SeatMap.h"
#include "engine/score/ScorePoint.h"

#include <array>

namespace qv {

// The cells of one line, by seat 1 to 3.
class ScoreCells {
public:
    ScorePoint& operator[](int seat) { return _cells.at(seat - 1); }
    const ScorePoint& operator[](int seat) const { return _cells.at(seat - 1); }

    bool operator==(const ScoreCells&) const = default;

private:
    std::array<ScorePoint, SeatCount> _cells;
};

// One deal in the score list.
struct ScoreLine {
    ScoreLine(const SeatMap<int>& bids, bool golden, bool dark);
    explicit ScoreLine(const JsonNode& node);

    void Write(JsonWriter& out) const;
    platform::Json ToJSON() const { return RecordTree(*this); }

    bool operator==(const ScoreLine&) const = default;

    ScoreCells ScorePoints;
    bool Complete = false; // The deal has been scored.
    bool Golden = false;
    bool Dark = false;
    bool Surrender = false;
};

} // namespace qv
