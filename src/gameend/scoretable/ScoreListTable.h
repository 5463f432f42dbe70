#pragma once

#include "core/gallery/HiResScreenShots.h"
#include "core/records/UserItem.h"
#include "engine/score/ScoreList.h"
#include "gameend/scoretable/ScoreLineView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace qv {

// The whole score list as a table: a line per deal and a line of totals, the players' names and the game's id,
// and at the end of the game the players' places.
class ScoreListTable : public platform::Component {
public:
    std::array<platform::Ref<platform::Text>, 3> Names;
    platform::Ref<platform::Text> GameId;
    platform::Ref<platform::RectTransform> ContainerIn;
    platform::Ref<platform::RectTransform> Root;
    platform::Ref<ScoreLineView> ScoreLineTemplate;
    std::vector<platform::Ref<ScoreLineView>> ScoreLineViews; // Made as needed, never destroyed.
    platform::Ref<platform::GameObject> BackgroundEndOfGame;
    platform::Ref<platform::GameObject> Podium;
    std::array<platform::Ref<platform::Text>, 3> PlaceNames;
    std::array<platform::Ref<platform::Image>, 3> PlaceNumbers;
    std::vector<platform::SpritePtr> PlaceSprites; // Of places 1, 2 and 3.
    platform::Ref<qv::HiResScreenShots> HiResScreenShots;

    void SetNames(int gameLeader, const std::string& gameId, const std::vector<std::shared_ptr<UserItem>>& userList);
    int ReOrder(int order) const;
    void Clean();
    void UpdateScoreListView(const ScoreList& scoreList);
    void AddScoreLines(const std::vector<ScoreLine>& list);
    void AddScoreLine();
    ScoreLineView* GetLastScoreLineView() const;
    void ShowBackgroundEndOfGame();

    // By seat, the places 1 to 3.
    void SetPodium(const SeatMap<int>& places);

private:
    int _gameLeader = 1;
};

} // namespace qv
