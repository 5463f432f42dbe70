/*
 * Fills the table with names, deal lines, totals and final places. `SetNames` stores the leader
 * that decides which column each seat gets, so it has to run before the lines or the podium are
 * filled. Line views are kept and reused from one update to the next.
 */
#include "gameend/scoretable/ScoreListTable.h"

#include "gameend/scorelist/ScoreColumns.h"
#include "platform/base/Log.h"
#include "platform/text/Format.h"

namespace qv {

using namespace platform;

void ScoreListTable::SetNames(int gameLeader, const std::string& gameId,
                              const std::vector<std::shared_ptr<UserItem>>& userList) {
    _gameLeader = gameLeader;
    for (const auto& user : userList) {
        // Empty entries and positions without a column are skipped; the labels of a column nobody
        // fills keep their earlier text.
        const auto column = user ? ScoreColumns::IndexOf(user->Position, _gameLeader) : std::nullopt;
        if (!column)
            continue;
        for (const Ref<Text>& label : {Names[*column], PlaceNames[*column]})
            if (label)
                label->SetText(user->Username);
    }
    if (GameId)
        GameId->SetText(gameId);
}

int ScoreListTable::ReOrder(int order) const {
    return ScoreColumns::ReOrder(order, _gameLeader);
}

void ScoreListTable::Clean() {
    for (ScoreLineView* view : ScoreLineViews)
        if (view)
            view->Hide();
}

void ScoreListTable::AddScoreLine() {
    GameObject& line = ScoreLineTemplate->GetGameObject().Clone(&Root->GetGameObject());
    line.SetActive(true);
    line.GetTransform().SetLocalScale({1, 1, 1});
    line.SetAsLastSibling();
    ScoreLineViews.emplace_back(line.GetComponent<ScoreLineView>());
}

// Leaves at least one view more than there are deals, the last being for the totals. Three deals
// on an empty table make four views; a fourth deal adds a fifth, and the old totals view is
// rewritten as deal 4.
void ScoreListTable::AddScoreLines(const std::vector<ScoreLine>& list) {
    while (ScoreLineViews.size() < list.size())
        AddScoreLine();
    if (ScoreLineViews.size() == list.size())
        AddScoreLine(); // The totals.
}

// After a longer list, views between the last deal and the totals keep their old content, so call
// `Clean` first; the setters show again the lines they fill.
void ScoreListTable::UpdateScoreListView(const ScoreList& scoreList) {
    const std::vector<ScoreLine>& lines = scoreList.List();
    AddScoreLines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ScoreLineViews[i]->Set(_gameLeader, lines[i], static_cast<int>(i));
    GetLastScoreLineView()->SetTotalScore(_gameLeader, scoreList.TotalScore());
}

ScoreLineView* ScoreListTable::GetLastScoreLineView() const {
    return ScoreLineViews.empty() ? nullptr : ScoreLineViews.back().Get();
}

void ScoreListTable::ShowBackgroundEndOfGame() {
    if (BackgroundEndOfGame)
        BackgroundEndOfGame->SetActive(true);
}

void ScoreListTable::SetPodium(const SeatMap<int>& places) {
    if (ContainerIn)
        ContainerIn->AnchoredPosition.x = -50;
    if (Podium)
        Podium->SetActive(true);
    ShowBackgroundEndOfGame();
    for (const int seat : AllSeats) {
        const int place = SeatValue(places, seat);
        const auto column = ScoreColumns::IndexOf(seat, _gameLeader);
        // Checked before indexing `PlaceSprites`; a skipped seat leaves its column's picture
        // unchanged.
        if (place < 1 || place > static_cast<int>(PlaceSprites.size()) || !column) {
            Log::Warning(Format("ScoreListTable: seat {0} has no place to show ({1}); skipped", seat, place));
            continue;
        }
        if (Image* image = PlaceNumbers[*column]) {
            image->SetSprite(PlaceSprites[place - 1]);
            image->SetNativeSize();
        }
    }
}

} // namespace qv
