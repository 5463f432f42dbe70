/*
 * Draws one record as three scores, one per seat, with columns placed by the game leader. The row
 * keeps a copy of the record and gives each cell its seat, the line and the row type; a failure
 * row shows the same text in all cells.
 */
#include "gameend/scorelist/ScoreRowSimple.h"

#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/scorelist/ScoreTerms.h"
#include "platform/text/Format.h"

namespace qv {

std::string ScoreCellSimple::GoldFailText() {
    return platform::Format("<size=30><color=#C42100>({0})</color></size><size=36><color=#0F2D80> {1}</color></size>",
                            ScoreTerms::Translate(ScoreTerms::GoldenRoundFailed), 0);
}

// A type that matches neither case, or a normal row without a line, leaves the cell's previous
// text in place.
void ScoreCellSimple::Set(const ScoreLine* scoreLine, int pos, std::string_view lineType) {
    if (lineType == ScoreRowSimpleData::Normal && scoreLine)
        SetNormal(*scoreLine, pos);
    else if (lineType == ScoreRowSimpleData::GoldFail)
        SetGoldFail();
}

void ScoreCellSimple::SetNormal(const ScoreLine& scoreLine, int pos) {
    const int score = scoreLine.ScorePoints[pos].Score;
    // ResultValue must be set, as it is used without a check here and in SetGoldFail. Zero takes
    // BlueColor, since only scores below it are red.
    ResultValue->SetText(ScoreColumns::DashIfZero(score));
    ResultValue->SetColor(score < 0 ? RedColor : BlueColor);
}

void ScoreCellSimple::SetGoldFail() {
    // The text carries its own colour tags, so the component's colour isn't touched.
    ResultValue->SetText(GoldFailText());
}

void ScoreRowSimple::SetData(const ScoreRowSimpleData& record) {
    _data = record;
    Set(_data.ScoreLine ? &*_data.ScoreLine : nullptr, _data.GameLeader, _data.Type);
}

void ScoreRowSimple::Set(const ScoreLine* scoreLine, int gameLeader, std::string_view lineType) {
    for (int seat = 1; seat <= static_cast<int>(Cells.size()); ++seat)
        if (const auto column = ScoreColumns::IndexOf(seat, gameLeader); column && Cells[*column])
            Cells[*column]->Set(scoreLine, seat, lineType);
}

} // namespace qv
