/*
 * Draws one record as rich text in three seat cells. The row copies the record, picks each seat's
 * column, and sets the row's background and divider; the cell chooses between its regular and
 * last-line text objects, and NormalText builds the string. Every branch sets the visibility of
 * both text objects and the golden icon, because rows are reused for other records.
 */
#include "gameend/scorelist/ScoreRowStandard.h"

#include "engine/model/SeatMap.h"
#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/scorelist/ScoreTerms.h"
#include "platform/text/Format.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

// In the templates with two fields, {0} is the bracketed note and {1} the total. The last two hex
// digits of a colour are its alpha: 7F is about half, B2 about 70%.
constexpr std::string_view Penalty =
    "<size=30><color=#C421007F>({0})</color></size><size=36><color=#0F2D80B2> {1}</color></size>";
constexpr std::string_view Fall =
    "<size=30><color=#C421007F>({0})</color><size=36><color=#0F2D80B2> {1}</color></size>";
constexpr std::string_view Marks =
    "<size=30><color=#0F2D807F>({0})</color></size><size=36><color=#0F2D80B2> {1}</color></size>";
constexpr std::string_view SurrenderPenalty =
    "<size=30><color=#C421007F>({0})</color></voffset></size><size=36><color=#0F2D80B2> {1}</color></size>";
constexpr std::string_view SurrenderMarks =
    "<size=30><color=#0F2D807F>({0})</color></voffset></size><size=36><color=#0F2D80B2> {1}</color></size>";
// These two take bid, deal score and total; they differ only in the colour of the brackets.
constexpr std::string_view Failed =
    "<size=30><color=#C421007F>({0} / {1})</color></size><size=36><color=#0F2D80B2> {2}</color></size>";
constexpr std::string_view Plain =
    "<size=30><color=#0F2D807F>({0} / {1})</color></size><size=36><color=#0F2D80B2> {2}</color></size>";

// No more than three: the rules never count further.
std::string Pictures(int picture, int count) {
    // For example, picture 10 with count 2 gives "<sprite=10><sprite=10>"; a count of 0 or less
    // gives an empty string.
    std::string text;
    for (int i = 0; i < std::min(count, 3); ++i)
        text += Format("<sprite={0}>", picture);
    return text;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// For components, which are switched through their game object. A Ref<GameObject> still picks the
// overload above, because a non-template function wins over an equally good template.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->GetGameObject().SetActive(active);
}

} // namespace

std::string ScoreCellStandard::NormalText(const ScoreLine& line, int pos) {
    const ScorePoint& p = line.ScorePoints[pos];
    const int total = p.TotalScore;
    const std::string_view reason = p.Reason;
    // The first match wins, so the order is the priority: fall at 555, barrel, bolts, surrender,
    // then plain numbers. The reasons for a third failure or bolt are tested before the running
    // counters, which would otherwise catch the same seat and show the ordinary picture.
    if (reason == ScoreReason::AutoFall555 || reason == ScoreReason::AutoFall555Negative)
        return Format(Penalty, ScoreTerms::Translate(ScoreTerms::AutoFall555), total);
    if (reason == ScoreReason::BarrelFail3)
        return Format(Penalty, Pictures(BarrelFallPicture, 3), total);
    if (reason == ScoreReason::BarrelFail)
        return Format(Fall, Pictures(BarrelFallPicture, p.BarrelFailsTotal), total);
    // Both barrel falls have returned by now, so this is a seat with attempts that didn't fall on
    // this line.
    if (p.BarrelAttempsTotal >= 1)
        return Format(Marks, Pictures(BarrelPicture, p.BarrelAttempsTotal), total);
    if (reason == ScoreReason::Bolt3)
        return Format(Penalty, Pictures(ThirdBoltPicture, 3), total);
    if (p.Bolt > 0)
        return Format(Marks, Pictures(BoltPicture, p.BoltTotal), total);
    if (line.Surrender && p.Bid >= 1 && reason == ScoreReason::SurrenderBolt3)
        return Format(SurrenderPenalty, Pictures(ThirdSurrenderBoltPicture, 3), total);
    if (line.Surrender && p.Bid >= 1)
        return Format(SurrenderMarks, Pictures(SurrenderBoltPicture, p.SurrTotal), total);
    // With bid 120, taken 100, score -120 and total 300 this gives "(120 / -120) 300" in the
    // Failed colours. A taken value equal to the bid uses Plain.
    return Format(p.Taken < p.Bid ? Failed : Plain, ScoreColumns::DashIfZero(p.Bid), ScoreColumns::DashIfZero(p.Score),
                  total);
}

std::string ScoreCellStandard::GoldFailText() {
    return Format(Penalty, ScoreTerms::Translate(ScoreTerms::GoldenRoundFailed), 0);
}

void ScoreCellStandard::Set(const ScoreLine* scoreLine, int pos, bool isLastLine, bool isEmpty,
                            std::string_view lineType) {
    // Tested first because the empty row has neither a type nor a line and would match no other
    // case, leaving old content visible.
    if (isEmpty) {
        SetActive(ResultValueRegular, false);
        SetActive(ResultValueLast, false);
        SetActive(GoldIcon, false);
    } else if (lineType == ScoreRowStandardData::Normal && scoreLine) {
        SetNormal(*scoreLine, pos, isLastLine);
    } else if (lineType == ScoreRowStandardData::GoldFail) {
        SetGoldFail();
    }
}

void ScoreCellStandard::SetNormal(const ScoreLine& scoreLine, int pos, bool isLastLine) {
    SetActive(GoldIcon, scoreLine.ScorePoints[pos].Bid > 0 && scoreLine.Golden);
    SetActive(ResultValueRegular, !isLastLine);
    SetActive(ResultValueLast, isLastLine);
    // The visibility above follows the same flag, so the text goes to the object that is on.
    const Ref<Text>& shown = isLastLine ? ResultValueLast : ResultValueRegular;
    if (shown)
        shown->SetText(NormalText(scoreLine, pos));
}

void ScoreCellStandard::SetGoldFail() {
    // A failure row uses the regular text even after the last line, as its record doesn't carry
    // IsLastLine.
    SetActive(ResultValueRegular, true);
    SetActive(ResultValueLast, false);
    SetActive(GoldIcon, false);
    if (ResultValueRegular)
        ResultValueRegular->SetText(GoldFailText());
}

void ScoreRowStandard::SetData(const ScoreRowStandardData& record) {
    _data = record;
    Set(_data.ScoreLine ? &*_data.ScoreLine : nullptr, _data.GameLeader, _data.IsLastLine, _data.IsEmpty, _data.Type);
}

void ScoreRowStandard::Set(const ScoreLine* scoreLine, int gameLeader, bool isLastLine, bool isEmpty,
                           std::string_view lineType) {
    // The empty row has no leader; its cells are all alike.
    for (int seat = 1; seat <= static_cast<int>(Cells.size()); ++seat) {
        // Seats 1 to 3 map straight to columns 0 to 2 here, so all three cells are reached and
        // cleared.
        const auto column = isEmpty ? std::optional(seat - 1) : ScoreColumns::IndexOf(seat, gameLeader);
        if (column && Cells[*column])
            Cells[*column]->Set(scoreLine, seat, isLastLine, isEmpty, lineType);
    }
    SetActive(LastLineBG, isLastLine);
    SetActive(VLine, !isEmpty);
}

} // namespace qv
