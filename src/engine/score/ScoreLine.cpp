/*
 * Creates the score line of one deal from its bids, or restores it from JSON, and writes it back
 * under the same flag names.
 */
#include "engine/score/ScoreLine.h"

namespace qv {

ScoreLine::ScoreLine(const SeatMap<int>& bids, bool golden, bool dark) : Golden(golden), Dark(dark) {
    // `Complete` and `Surrender` keep their default of false for a new deal.
    for (const int seat : AllSeats)
        ScorePoints[seat] = ScorePoint(SeatValue(bids, seat), seat);
}

ScoreLine::ScoreLine(const JsonNode& node)
    : Complete(node.Flag("complete")), Golden(node.Flag("golden")), Dark(node.Flag("dark")),
      Surrender(node.Flag("surrender")) {
    for (const int seat : AllSeats)
        ScorePoints[seat] = ScorePoint(node, seat);
}

void ScoreLine::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key("complete").Flag(Complete);
    out.Key("golden").Flag(Golden);
    out.Key("dark").Flag(Dark);
    out.Key("surrender").Flag(Surrender);
    // The seats share one object with the flags, so the seat number is passed along when writing
    // and when reading.
    for (const int seat : AllSeats)
        ScorePoints[seat].WriteMembers(out, seat);
    out.EndObject();
}

} // namespace qv
