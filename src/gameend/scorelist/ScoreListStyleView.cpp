/*
 * Fills the three header columns from the players and the score list, then hands the same list to
 * the row scroller. Loading only prepares the records; Reload must follow to put them on screen.
 * Unset references are skipped, so a view may leave parts of the header out.
 */
#include "gameend/scorelist/ScoreListStyleView.h"

#include "gameend/scorelist/ScoreColumns.h"

namespace qv {

using namespace platform;

namespace {

void Show(const Ref<Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void ScoreListStyleView::UpdateList(const ScoreListPlayers& players, const ScoreList& scoreList, int gameLeader) {
    for (const int seat : AllSeats) {
        // Columns are placed relative to the game leader; a seat without a column is left out of
        // the header.
        const std::optional<int> column = ScoreColumns::IndexOf(seat, gameLeader);
        if (!column)
            continue;
        const int c = *column;
        std::string name; // A seat without a player shows no name.
        // The search doesn't stop at a match, so the last player listed for a seat gives the name.
        for (const auto& player : players)
            if (player && player->Position == seat)
                name = player->Username;
        Show(Usernames[c], name);
        Show(Bolts[c], std::to_string(SeatValue(scoreList.Bolts(), seat)));
        Show(Surrs[c], std::to_string(SeatValue(scoreList.SurenderBolts(), seat)));
        Show(Barrels[c], std::to_string(SeatValue(scoreList.BarrelsAttempts(), seat)));
        Show(BarrelFails[c], std::to_string(SeatValue(scoreList.BarrelsFailed(), seat)));
        SetTotal(c, SeatValue(scoreList.TotalScore(), seat));
    }
    if (Scroller)
        Scroller->LoadData(scoreList, gameLeader);
}

void ScoreListStyleView::SetTotal(int column, int total) {
    const bool barrel = total == ScoreList::BarrelScore;
    SetActive(TotalsNormal[column], !barrel);
    SetActive(TotalsBarrel[column], barrel);
    // On the barrel the number keeps its old text; the next total off the barrel rewrites both
    // text and colour.
    if (barrel || !Totals[column])
        return;
    Totals[column]->SetText(std::to_string(total));
    Totals[column]->SetColor(total >= 1000 ? RecordTotalColor : TotalColor);
}

void ScoreListStyleView::Reload() {
    if (Scroller)
        Scroller->ReloadData();
}

void ScoreListStyleView::Clear() {
    if (Scroller)
        Scroller->Clear();
}

void ScoreListStyleView::OnChangeScrollValue() {
    if (!BotShadow || !Scroller || !Scroller->Scroller)
        return;
    const float position = Scroller->Scroller->NormalizedScrollPosition();
    // The shadow goes off only above 0.99, a margin that spares the position from reaching exactly
    // 1. A NaN position leaves it on.
    BotShadow->SetActive(!(position > 0.99f));
}

} // namespace qv
