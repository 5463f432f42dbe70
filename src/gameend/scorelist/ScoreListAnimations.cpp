/*
 * Slides the score list panel in and out, over a dimmed table or in its podium form. A motion
 * first sets the objects it needs, then replaces the one shared sequence, adds its tweens and
 * callbacks and plays it; HideImmediately drops the sequence and puts the panel straight at its
 * hidden place. Blackout, the containers and the back button are moved or coloured without a null
 * check, so they must be assigned before a motion that uses them.
 */
#include "gameend/scorelist/ScoreListAnimations.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/screen/CameraScaler.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr const char* OpenSound = "score list open";
constexpr const char* CloseSound = "score list close";

void Play(const char* sound) {
    Managers::Instance()->Audio()->PlaySound(sound, -1, 0);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// For a component the whole object is switched, not the component alone.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->GetGameObject().SetActive(active);
}

} // namespace

void ScoreListAnimations::ResetSequence() {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
}

void ScoreListAnimations::PlaySequence() {
    _sequence.SetAutoKill(true);
    _sequence.Play();
}

Tween ScoreListAnimations::MoveY(const Ref<RectTransform>& target, float y, float duration) const {
    return tween::AnchoredPositionY(target, y, duration).SetEase(_defaultCurve);
}

void ScoreListAnimations::Show() {
    Play(OpenSound);
    SetActive(GameLock, true);
    SetActive(Blackout, true);
    // Starts from clear even when a stopped Hide has left the dimming half faded.
    Blackout->SetColor({1, 1, 1, 0});
    ResetSequence();
    SetActive(Container, true);
    Container->AnchoredPosition = {0, HiddenY};
    _sequence.Insert(0, MoveY(Container, 0, MoveTime));
    _sequence.Insert(0, tween::Fade(Blackout, 1, 1.0f / 3).SetEase(Ease::Linear));
    PlaySequence();
}

void ScoreListAnimations::Hide() {
    Play(CloseSound);
    // The table is unlocked as the slide starts, not when it ends.
    SetActive(GameLock, false);
    SetActive(BackToPodiumButton, false);
    ResetSequence();
    _sequence.Insert(0, MoveY(Container, HiddenY, MoveTime));
    _sequence.Insert(0, tween::Fade(Blackout, 0, 1.0f / 12).SetEase(Ease::Linear));
    // The dimming has faded after 1/12 s, but its object goes off with the end of the slide at
    // 0.33 s.
    _sequence.InsertCallback(MoveTime, [blackout = Blackout] { SetActive(blackout, false); });
    PlaySequence();
}

void ScoreListAnimations::ShowForPodium() {
    Play(OpenSound);
    const float height = CameraScaler::GetHeightInUnitExpand();
    // With stretched anchors and a centre pivot this puts the top edge at -42 - 42 = -84 and the
    // bottom at 0. The free strip of 84 is for the back button, which comes to rest at its middle,
    // -42.
    Container2->AnchoredPosition = {0, -42};
    Container2->SizeDelta = {0, -84};
    SetActive(GameLock, true);
    SetActive(BackgroundForPodium, true);
    SetActive(ButtonClose, false);
    SetActive(BackToPodiumButton, true);
    BackToPodiumButton->AnchoredPosition = {0, -(height - 42)};
    SetActive(ShowScoreLabel, true);
    SetActive(ShowResultsLabel, false);
    ResetSequence();
    SetActive(Container, true);
    Container->AnchoredPosition = {0, -(height - 84)};
    _sequence.Insert(PodiumDelay, MoveY(Container, 0, PodiumMoveTime));
    _sequence.Insert(PodiumDelay, MoveY(BackToPodiumButton, -42, PodiumMoveTime));
    _sequence.OnComplete([this] {
        BackToPodiumButton->AnchoredPosition = {0, -42};
        SetActive(ShowScoreLabel, false);
        SetActive(ShowResultsLabel, true);
    });
    PlaySequence();
}

void ScoreListAnimations::HideForPodium() {
    Play(CloseSound);
    const float height = CameraScaler::GetHeightInUnitExpand();
    SetActive(GameLock, false);
    SetActive(BackToPodiumButton, true);
    ResetSequence();
    _sequence.Insert(PodiumDelay, MoveY(Container, -(height - 84), PodiumMoveTime));
    _sequence.Insert(PodiumDelay, MoveY(BackToPodiumButton, -(height - 42), PodiumMoveTime));
    _sequence.OnComplete([this] {
        // Turned off only after the slide, or the panel would vanish at once; Show and
        // ShowForPodium turn it on again.
        SetActive(Container, false);
        SetActive(BackToPodiumButton, false);
    });
    PlaySequence();
}

void ScoreListAnimations::HideImmediately() {
    SetActive(GameLock, false);
    _sequence.Kill();
    _sequence = {};
    Container->AnchoredPosition = {0, HiddenY};
    SetActive(Blackout, false);
    Blackout->SetColor({1, 1, 1, 0});
}

} // namespace qv
