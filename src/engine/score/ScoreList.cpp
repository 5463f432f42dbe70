/*
 * Builds, reads, writes and copies the score record, and keeps the written text of its finished
 * lines so that a repeated write need not format them again. WriteLines adds to that text, while
 * Line, the way in for scoring, cuts it back to before the line about to change. Both work on the
 * shared block behind a pointer, which is why const methods can change it.
 */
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
    Lines() = node.List<ScoreLine>("list");
    for (const Counter& counter : Counters)
        (*_shared).*counter.Values = ReadSeatMap<int>(node[counter.Key], SeatCount);
}

void ScoreList::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key("complete").Flag(Complete);
    // A list with counters for no seat leaves their keys out.
    for (const Counter& counter : Counters)
        if (const SeatMap<int>& values = (*_shared).*counter.Values; values.size() == SeatCount)
            WriteSeatMap(out.Key(counter.Key), values);
    out.Key("list").BeginArray();
    WriteLines(out);
    out.EndArray();
    out.EndObject();
}

void ScoreList::ReplaceLines(std::vector<ScoreLine> lines) const {
    _shared->List = std::move(lines);
    // A new text, not a cleared one, since a writer may still hold the old pointer that WriteLines
    // gave it.
    _shared->WrittenLines = std::make_shared<GrowingText>();
    _shared->WrittenEnds.clear();
}

ScoreList ScoreList::Detached() const {
    ScoreList copy;
    copy._shared->List = _shared->List;
    for (const Counter& counter : Counters)
        (*copy._shared).*counter.Values = (*_shared).*counter.Values;
    copy.Complete = Complete;
    return copy;
}

void ScoreList::WriteLines(JsonWriter& out) const {
    Shared& shared = *_shared;
    if (!shared.WrittenEnds.empty())
        out.Written(std::shared_ptr<const GrowingText>(shared.WrittenLines));
    for (std::size_t i = shared.WrittenEnds.size(); i < shared.List.size(); ++i) {
        const std::size_t start = out.Size();
        shared.List[i].Write(out);
        if (shared.List[i].Complete && i == shared.WrittenEnds.size()) {
            shared.WrittenLines->Append(out.Since(start));
            shared.WrittenEnds.push_back(shared.WrittenLines->Size());
        }
    }
}

ScoreLine& ScoreList::Line(int gamephase) const {
    Shared& shared = *_shared;
    if (const auto line = static_cast<std::size_t>(gamephase); line < shared.WrittenEnds.size()) {
        const std::size_t kept = line == 0 ? 0 : shared.WrittenEnds[line - 1];
        shared.WrittenLines = std::make_shared<GrowingText>(shared.WrittenLines->View().substr(0, kept));
        shared.WrittenEnds.resize(line);
    }
    return shared.List[gamephase];
}

void ScoreList::ResetCounters() {
    for (const Counter& counter : Counters)
        (*_shared).*counter.Values = ZeroForEachSeat();
}

} // namespace qv
