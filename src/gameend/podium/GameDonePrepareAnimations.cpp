/*
 * Plays the opening and leaving motions of an end-of-game screen on one shared tween sequence.
 * Each motion resets the sequence, inserts its tweens at absolute times and then plays it. The
 * ways out store their action first, so that a request made while a sequence is playing can be
 * repeated from that sequence's completion with nothing passed again. Once free to start, they
 * differ in the numbers, the action and the flag that they hand to `Leave`.
 */
#include "gameend/podium/GameDonePrepareAnimations.h"

#include "core/screen/CameraScaler.h"
#include "gameend/views/OptionalViews.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;

constexpr Color Clear{1, 1, 1, 0};
constexpr Color White{1, 1, 1, 1};

} // namespace

void GameDonePrepareAnimations::ResetAnimation() {
    // Killing the old sequence first keeps two sequences from driving the same widgets at once.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
}

void GameDonePrepareAnimations::PlayAnimation() {
    _sequence.SetAutoKill(true);
    _sequence.Play();
}

void GameDonePrepareAnimations::ShowPrepare() {
    ResetAnimation();
    Blackout->GetGameObject().SetActive(true);
    Blackout->SetColor(Clear);
    SetActive(Container, true);
    ResultTitle->GetTransform().SetLocalScale(Vector3{0.1f, 0.1f, 0.1f});
    ContentGroup->SetAlpha(0);
    _sequence.Insert(0, tween::Fade(Blackout, 1, 0.5f).SetEase(Ease::Linear));
    // The title overshoots to 1.05 at 1/6 s and settles at 1.0 by 0.2 s, when the content starts
    // to fade in; the blackout runs on to 0.5 s and so sets the length of the opening.
    _sequence.Insert(0, tween::Scale(ResultTitle, 1.05f, 1.0f / 6).SetEase(_defaultCurve));
    _sequence.Insert(1.0f / 6, tween::Scale(ResultTitle, 1.0f, 1.0f / 30).SetEase(_defaultCurve));
    _sequence.Insert(0.2f, tween::Fade(ContentGroup, 1, 0.05f).SetEase(_defaultCurve));
    PlayAnimation();
}

void GameDonePrepareAnimations::ShowImmediately() {
    ResetAnimation();
    SetActive(Container, true);
    Blackout->GetGameObject().SetActive(true);
    Blackout->SetColor(White);
    ContentGroup->SetAlpha(1);
    PlayAnimation();
}

// True means that the playing sequence will call `again` at its end and the caller must stop here;
// false means that it can leave now.
bool GameDonePrepareAnimations::WaitForOpening(void (GameDonePrepareAnimations::*again)()) {
    if (!_sequence.IsActive() || !_sequence.IsPlaying())
        return false;
    _sequence.OnComplete([this, again] { (this->*again)(); });
    return true;
}

void GameDonePrepareAnimations::Leave(const Leaving& leaving, const Action& action, bool toPromo) {
    const float height = CameraScaler::GetHeightInUnitExpand();
    // Negative values stand for sizes known only at run time: on a screen 1000 units high the blur
    // grows to 1000 and the title rises to about 409.
    const float blurHeight = leaving.BlurHeight < 0 ? height : leaving.BlurHeight;
    const float titleY = leaving.TitleY < 0 ? height * PodiumTitleHeight : leaving.TitleY;
    ResetAnimation();
    _sequence.Insert(0, tween::Fade(ContentGroup, 0, leaving.ContentFade).SetEase(_defaultCurve));
    _sequence.Insert(0, tween::SizeDelta(BlurRect, {0, blurHeight}, leaving.BlurTime).SetEase(_defaultCurve));
    _sequence.Insert(0, tween::AnchoredPositionY(ResultTitle, titleY, 0.56666666f).SetEase(_defaultCurve));
    // The lambda copies the action, so the sequence keeps its own even if the stored one is
    // replaced meanwhile.
    _sequence.InsertCallback(leaving.ActionTime, [action] {
        if (action)
            action();
    });
    if (toPromo) {
        // The action runs at about 0.917 s and this at 0.95 s, so the promotion screen is up
        // before this one disappears.
        _sequence.OnComplete([this] {
            SetActive(Container, false);
            Blackout->GetGameObject().SetActive(false);
            Blackout->SetColor(Clear);
        });
    } else {
        // Towards the podium the container and blackout stay active as a backdrop; just the title
        // goes, 0.1 s after its move ends.
        _sequence.InsertCallback(0.6666667f, [title = ResultTitle] { title->GetGameObject().SetActive(false); });
    }
    PlayAnimation();
}

void GameDonePrepareAnimations::ShowPodium(Action action) {
    _showPodiumCallback = std::move(action);
    ShowPodium();
}

void GameDonePrepareAnimations::ShowPodium() {
    if (WaitForOpening(&GameDonePrepareAnimations::ShowPodium))
        return;
    Leave({0.11666667f, -1, 0.56666666f, -1, 0.53333336f}, _showPodiumCallback, false);
}

void GameDonePrepareAnimations::ToPromoStart(Action action) {
    _promoStartCallback = std::move(action);
    ToPromoStart();
}

void GameDonePrepareAnimations::ToPromoStart() {
    if (WaitForOpening(&GameDonePrepareAnimations::ToPromoStart))
        return;
    Leave({0.5f, 400, 0.95f, 147.5f, 0.9166667f}, _promoStartCallback, true);
}

void GameDonePrepareAnimations::ToPromoWin(Action action) {
    _promoWinCallback = std::move(action);
    ToPromoWin();
}

void GameDonePrepareAnimations::ToPromoWin() {
    if (WaitForOpening(&GameDonePrepareAnimations::ToPromoWin))
        return;
    Leave({0.5f, 464, 0.95f, 179.5f, 0.9166667f}, _promoWinCallback, true);
}

void GameDonePrepareAnimations::ToPromoLose(Action action) {
    _promoLoseCallback = std::move(action);
    ToPromoLose();
}

void GameDonePrepareAnimations::ToPromoLose() {
    if (WaitForOpening(&GameDonePrepareAnimations::ToPromoLose))
        return;
    Leave({0.5f, 464, 0.95f, 179.5f, 0.9166667f}, _promoLoseCallback, true);
}

} // namespace qv
