/*
 * Runs the score table screen: it passes names, scores and places to the table, opens and closes
 * the panel through animator parameters, and handles saving a picture. Opening and closing also
 * switch the lock that holds back taps. Saving takes two steps: `SavePicture` starts the capture,
 * and `OnPictureSaved` finishes when the capture reports back.
 */
#include "gameend/scoretable/ScoreListView.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "gameend/views/OptionalViews.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <utility>

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;

void Play(const char* sound) {
    Managers::Instance()->Audio()->PlaySound(sound, -1, 0);
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (GameObject* object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void ScoreListView::SetState(int gameLeader, const std::string& gameId,
                             const std::vector<std::shared_ptr<UserItem>>& userList, const ScoreList& scoreList) {
    Log::Info("ScoreListView.SetState");
    _gameId = gameId;
    // Names go first because this call also stores the leader by which the lines are laid out.
    Table->SetNames(gameLeader, gameId, userList);
    SetScoreLines(ScoreList(scoreList));
}

// Lines already filled keep their column order until the scores are set again.
void ScoreListView::SetNames(int gameLeader, const std::string& gameId,
                             const std::vector<std::shared_ptr<UserItem>>& userList) {
    Table->SetNames(gameLeader, gameId, userList);
}

void ScoreListView::SetScoreLines(const ScoreList& scoreList) {
    Log::Info("ScoreListView.SetScoreLines");
    Table->UpdateScoreListView(ScoreList(scoreList));
}

void ScoreListView::SetDefaultState() {
    Table->Clean();
}

void ScoreListView::Show() {
    Play("score list open");
    // A flag left over from `HideImmediately` would send the animator from Open straight back to
    // Closed.
    Animator->SetBool("hide immediately", false);
    Animator->SetBool("open", true);
    SetActive(GameLock, true);
    float position = 1;
    if (const ScoreLineView* last = Table->GetLastScoreLineView()) {
        const float y = last->GetTransform().LocalPosition().y;
        // Maps the last line's height to a scroll position, where 1 is the top: y of 85 or more
        // gives 1, -160 gives 0.5, and -405 or less gives 0. A short list therefore stays at the
        // top and a long one opens at its newest lines.
        position = std::clamp(((y + 160) / 245 + 1) * 0.5f, 0.0f, 1.0f);
    }
    ScrollRect->SetVerticalNormalizedPosition(position);
}

void ScoreListView::ShowWithoutBlur() {
    Play("score list open");
    Animator->SetBool("open without blur", true);
    SetActive(GameLock, true);
    ShowEndOfGameButtons();
    ScrollRect->SetVerticalNormalizedPosition(1);
}

void ScoreListView::Hide() {
    Play("score list close");
    Animator->SetBool("open", false);
    SetActive(GameLock, false);
}

void ScoreListView::HideImmediately() {
    Animator->SetBool("hide immediately", true);
    SetActive(GameLock, false);
}

void ScoreListView::HideWithoutBlur() {
    Play("score list close");
    Animator->SetBool("open without blur", false);
    SetActive(GameLock, false);
}

void ScoreListView::ShowEndOfGameButtons() {
    SetAllActive(SaveScrenshotButton, true);
    SetAllActive(EatScoreButton, false);
}

void ScoreListView::HideEndOfGameButtons() {
    SetAllActive(SaveScrenshotButton, false);
    SetAllActive(EatScoreButton, false);
}

void ScoreListView::SetPodium(const SeatMap<int>& places, bool, bool, bool, bool, bool) {
    // The top edge drops by 74 to clear the podium, and the height shrinks by the same amount, so
    // the bottom edge stays put. The values are set and not added, so a repeated call changes
    // nothing more.
    if (ViewPort) {
        ViewPort->AnchoredPosition = {0, -74};
        ViewPort->SizeDelta = {0, -74};
    }
    Table->SetPodium(places);
}

void ScoreListView::SaveToGalery() {
    SetAllActive(SaveScrenshotRealButton, false);
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::SaveScoreListSuccess);
}

void ScoreListView::EatScore() {
    if (_gameId.empty())
        Log::Info("Eat Game, gameid is empty");
}

void ScoreListView::Awake() {
    if (Table && Table->HiResScreenShots)
        Table->HiResScreenShots->Saved.Subscribe(this, &ScoreListView::OnPictureSaved);
}

void ScoreListView::SavePicture() {
    qv::HiResScreenShots* shots = Table ? Table->HiResScreenShots.Get() : nullptr;
    if (!shots)
        return Log::Error("ScoreListView: no picture capture to save the score list with");
    // Set before the capture starts, so a `Saved` raised during the call itself is still
    // recognised.
    _saving = true;
    shots->TakeHiResShot(PictureFileName);
}

void ScoreListView::OnPictureSaved(bool saved) {
    // The exchange clears the flag on failure too. Pictures not asked for by `SavePicture` are
    // ignored, and after a failed one the save button stays for another try.
    if (!std::exchange(_saving, false) || !saved)
        return;
    SaveToGalery();
}

} // namespace qv
