/*
 * Draws one record of the list across three seat cells. The row copies the record, maps each seat
 * to its column by the game leader, and passes the cell the row type and line. Each cell first
 * switches all its parts off and then turns on those its case needs, so a reused row keeps no
 * marks from an earlier record.
 */
#include "gameend/scorelist/ScoreRowAlt.h"

#include "engine/score/ScorePoint.h"
#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/views/OptionalViews.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;

void Show(const Ref<Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

} // namespace

void ScoreCellAlt::Set(std::string_view type, int extraPos, const ScoreLine* scoreLine, int pos) {
    // Must come first: the cases below mostly switch parts on, and a cell that matches none, such
    // as the other two seats in a fall row, has to end up blank.
    SetDefaultState();
    if (type == ScoreRowAltData::Normal && scoreLine)
        SetNormal(*scoreLine, pos);
    else if (type == ScoreRowAltData::GoldFail)
        SetGoldenFail();
    else if (type == ScoreRowAltData::AutoFall555 && pos == extraPos)
        SetAutoFall();
    else if (type == ScoreRowAltData::AutoFall555Negative && pos == extraPos)
        SetAutoFallNegative();
}

void ScoreCellAlt::SetDefaultState() {
    for (const Ref<GameObject>& part : {NormalContent, AutoFallContent, BarrelFailContent, GoldenFailContent, GoldIcon,
                                        BoltIcon, SurrIcon, BarrelIcon})
        SetActive(part, false);
    if (DotsContainer)
        DotsContainer->GetGameObject().SetActive(false);
}

void ScoreCellAlt::ShowDots(Vector2 place, int count) {
    if (DotsContainer) {
        DotsContainer->AnchoredPosition = place;
        DotsContainer->GetGameObject().SetActive(true);
    }
    // At most the third dot: the rules never count further.
    const int shown = std::min(count, 3) - 1;
    for (int i = 0; i < static_cast<int>(Dots.size()); ++i)
        SetActive(Dots[i], i == shown);
}

void ScoreCellAlt::SetNumbers(const ScorePoint& point) {
    Show(BiddedValue, ScoreColumns::DashIfZero(point.Bid));
    Show(RusultValue, ScoreColumns::DashIfZero(point.Score));
}

void ScoreCellAlt::SetNormal(const ScoreLine& scoreLine, int pos) {
    const ScorePoint& p = scoreLine.ScorePoints[pos];
    const std::string_view reason = p.Reason;
    SetActive(NormalContent, true);
    SetActive(GoldIcon, p.Bid > 0 && scoreLine.Golden);
    // The cases exclude each other and their order is the priority: a seat with a barrel attempt
    // shows the barrel even if it also has a bolt or the line is a surrender.
    if (reason == ScoreReason::BarrelFail || reason == ScoreReason::BarrelFail3 || p.BarrelAttempsTotal >= 1) {
        // The third barrel failure replaces the bid and result with its own content, so the normal
        // content enabled above is switched off again.
        if (reason == ScoreReason::BarrelFail3) {
            SetActive(BarrelFailContent, true);
            SetActive(NormalContent, false);
            return;
        }
        SetActive(BarrelIcon, true);
        Show(BiddedValue, ScoreColumns::DashIfZero(p.Bid));
        const bool fell = reason == ScoreReason::BarrelFail;
        // While the seat is still on the barrel the result is a dash whatever its score; only a
        // fall shows the number.
        Show(RusultValue, fell ? ScoreColumns::DashIfZero(p.Score) : "—");
        if (BarrelImage)
            BarrelImage->SetSprite(fell ? RedBarrel : GoldBarrel);
        ShowDots({-1, 0}, p.BarrelAttempsTotal);
    } else if (p.Bolt > 0 || reason == ScoreReason::Bolt3) {
        SetNumbers(p);
        SetActive(BoltIcon, true);
        // The third bolt shows three dots by its reason alone, without relying on BoltTotal.
        ShowDots({0, 0}, reason == ScoreReason::Bolt3 ? 3 : p.BoltTotal);
    } else if (scoreLine.Surrender && p.Bid >= 1) {
        SetActive(SurrIcon, true);
        SetNumbers(p);
        // A surrender that gave no bolt counts as 0: the icon stays but no dot is lit.
        const int count = reason == ScoreReason::SurrenderBolt3 ? 3 : p.SurrenderBolt != 0 ? p.SurrTotal : 0;
        ShowDots({0, 0}, count);
    } else {
        SetNumbers(p);
    }
}

void ScoreCellAlt::SetGoldenFail() {
    SetActive(GoldenFailContent, true);
}

void ScoreCellAlt::SetAutoFall() {
    SetActive(AutoFallContent, true);
    Show(AutoFallValue, "-555");
}

void ScoreCellAlt::SetAutoFallNegative() {
    SetActive(AutoFallContent, true);
    Show(AutoFallValue, "555");
}

void ScoreRowAlt::SetData(const ScoreRowAltData& record) {
    // The line pointer passed on points into this copy, not into the caller's record.
    _data = record;
    Set(_data.Type, _data.Position, _data.ScoreLine ? &*_data.ScoreLine : nullptr, _data.GameLeader);
}

void ScoreRowAlt::Set(std::string_view type, int extraPos, const ScoreLine* scoreLine, int gameLeader) {
    for (int seat = 1; seat <= static_cast<int>(Cells.size()); ++seat)
        if (const auto column = ScoreColumns::IndexOf(seat, gameLeader); column && Cells[*column])
            Cells[*column]->Set(type, extraPos, scoreLine, seat);
}

} // namespace qv
