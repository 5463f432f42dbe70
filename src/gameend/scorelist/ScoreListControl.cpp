/*
 * Keeps the last data given to UpdateList, so that Reload can rebuild the list by itself in
 * whichever style is stored at that moment.
 */
#include "gameend/scorelist/ScoreListControl.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/scorelist/ScoreColumns.h"

namespace qv {

using namespace platform;

int ScoreListControl::ReOrder(int order, int gameLeader) {
    return ScoreColumns::ReOrder(order, gameLeader);
}

void ScoreListControl::UpdateList(const ScoreListPlayers& players, ScoreList scoreList, int gameLeader) {
    _players = players;
    _scoreList = std::move(scoreList);
    _gameLeader = gameLeader;
    Reload();
}

void ScoreListControl::Reload() {
    const int style = Managers::Instance()->Preferences()->ScoreListType();
    // In the order of the stored values 0, 1 and 2, since the style is the index into this array.
    const Ref<ScoreListStyleView> views[] = {ScoreListSimple, ScoreListStandard, ScoreListAlt};
    if (style < Simple || style > Alt)
        return;
    for (int i = 0; i < 3; ++i)
        if (views[i] && views[i]->Container)
            views[i]->Container->SetActive(i == style);
    if (ScoreListStyleView* view = views[style]) {
        // The view gets a copy, so the kept list is still whole for the next Reload.
        view->UpdateList(_players, ScoreList(_scoreList), _gameLeader);
        view->Reload();
    }
}

} // namespace qv
