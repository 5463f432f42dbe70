#pragma once

#include "gameend/scoretable/ScoreListTable.h"
#include "platform/animation/Animator.h"
#include "platform/ui/controls/ScrollView.h"

namespace qv {

// The table-style score list screen. It opens and closes through its animator.
class ScoreListView : public platform::Component {
public:
    // The name of the saved picture: fixed and plain, whatever the game or the players.
    static constexpr const char* PictureFileName = "score_list.png";

    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::ScrollView> ScrollRect;
    platform::Ref<platform::RectTransform> ViewPort;
    platform::Ref<platform::GameObject> GameLock;
    platform::Ref<ScoreListTable> Table;
    std::vector<platform::Ref<platform::GameObject>> SaveScrenshotButton;
    std::vector<platform::Ref<platform::GameObject>> SaveScrenshotRealButton;
    std::vector<platform::Ref<platform::GameObject>> EatScoreButton;

    void SetState(int gameLeader, const std::string& gameId, const std::vector<std::shared_ptr<UserItem>>& userList,
                  const ScoreList& scoreList);
    void SetNames(int gameLeader, const std::string& gameId, const std::vector<std::shared_ptr<UserItem>>& userList);
    void SetScoreLines(const ScoreList& scoreList);
    void SetDefaultState();

    void Show();
    void ShowWithoutBlur();
    void Hide();
    void HideImmediately();
    void HideWithoutBlur();

    void ShowEndOfGameButtons();
    void HideEndOfGameButtons();

    // By seat, the places 1 to 3; the flags are not read.
    void SetPodium(const SeatMap<int>& places, bool win, bool isPromoGame, bool isDeflationGame, bool isJump,
                   bool singleplayer);

    // Once the picture is in the gallery.
    void SaveToGalery();
    void EatScore();

    // The save control: takes the picture, and calls `SaveToGalery` once the gallery has it.
    void SavePicture();

protected:
    void Awake() override;

private:
    void OnPictureSaved(bool saved);

    std::string _gameId;
    bool _saving = false; // A picture asked for by `SavePicture` is on its way to the gallery.
};

} // namespace qv
