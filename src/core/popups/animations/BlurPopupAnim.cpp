/*
 * Drops the container into place while the blur builds up, and on hiding removes the container at
 * once and lets only the blur fade. One sequence holds all the motion. Switch kills it, so it has
 * to run before new tweens are made or final values are set.
 */
#include "core/popups/animations/BlurPopupAnim.h"

#include "core/popups/PopupSound.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace qv {

using namespace platform;

namespace {

constexpr float StartY = 640;
constexpr float OvershootY = -50;
constexpr float DropSeconds = 1.0f / 6;
constexpr float SettleSeconds = 1.0f / 12;
constexpr float UnblurSeconds = 1.0f / 12;

// Pairs each blur field with its value at full strength, so that one amount drives all three: at 1
// the size is 0.5, at 0 it is 0.
constexpr std::pair<float BlurHelper::*, float> FullBlur[] = {
    {&BlurHelper::IterationValue, 1}, {&BlurHelper::SizeValue, 0.5f}, {&BlurHelper::BlackoutValue, 0.5f}};

} // namespace

void BlurPopupAnim::ShowImmediately() {
    Switch(true);
    Container->AnchoredPosition = {};
    SetBlur(1);
}

void BlurPopupAnim::Show() {
    Container->AnchoredPosition = {0, StartY};
    Switch(true);
    PlayPopupSound(OpenClip);
    // This creates the sequence that the drop is added to, so it must come first.
    FadeBlur(1, DropSeconds);
    // Falls from 640 to 50 below the resting place in 1/6 s, then rises to 0 in 1/12 s: a quarter
    // of a second in all.
    _sequence.Insert(0, tween::AnchoredPositionY(Container, OvershootY, DropSeconds))
        .Insert(DropSeconds, tween::AnchoredPositionY(Container, 0, SettleSeconds));
}

void BlurPopupAnim::Hide() {
    Switch(false);
    PlayPopupSound(CloseClip);
    FadeBlur(0, UnblurSeconds);
}

void BlurPopupAnim::HideImmediately() {
    Switch(false);
    // Set after the kill in Switch, so that no running tween overwrites it.
    SetBlur(0);
}

void BlurPopupAnim::Switch(bool open) {
    _isOpened = open;
    _sequence.Kill();
    Container->GetGameObject().SetActive(open);
}

void BlurPopupAnim::SetBlur(float amount) {
    for (const auto& [field, full] : FullBlur)
        (*BlurHelper).*field = full * amount;
}

void BlurPopupAnim::FadeBlur(float amount, float seconds) {
    _sequence = Sequence::Create(this);
    for (const auto& [field, full] : FullBlur)
        _sequence.Insert(0, tween::Field(BlurHelper, field, full * amount, seconds));
}

} // namespace qv
