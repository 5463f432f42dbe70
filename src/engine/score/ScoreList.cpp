#include "engine/score/ScoreList.h"

namespace qv {

const ScoreList::Counter ScoreList::Counters[] = {
    {"bolts", &Shared::Bolts},
    {"barrels_attempts", &Shared::BarrelsAttempts},
    {"barrels_failed", &Shared::BarrelsFailed},
    {"surrender_bolts", &Shared::SurenderBolts},
    {"total", &Shared::TotalScore},
};

ScoreList::ScoreList(int) {
    ResetCounters();
}

ScoreList::ScoreList(const JsonNode& node) {
    List() = node.List<ScoreLine>("list");
    for (const Counter& counter : Counters)
        (*_shared).*counter.Values = ReadSeatMap<int>(node[counter.Key], SeatCount);
}

void ScoreList::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key("complete").Flag(Complete);
    for (const Counter& counter : Counters)
        if (const SeatMap<int>& values = (*_shared).*counter.Values; values.size() == SeatCount)
            WriteSeatMap(out.Key(counter.Key), values);
    out.Key("list").Array(List(), [&](const ScoreLine& line) { line.Write(out); });
    out.EndObject();
}

void ScoreList::ResetCounters() {
    for (const Counter& counter : Counters)
        (*_shared).*counter.Values = ZeroForEachSeat();
}

} // namespace qv
