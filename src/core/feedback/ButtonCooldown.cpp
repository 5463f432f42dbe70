/*
 * Runs both fills as one sequence, whose completion unlocks the button. An active sequence is the
 * mark of a running cooldown.
 */
#include "core/feedback/ButtonCooldown.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void ButtonCooldown::Start() {
    // Run may have come before Start, and its fills must not be overwritten.
    if (!_sequence.IsActive())
        ShowReady();
}

void ButtonCooldown::Run() {
    // The old run goes first, or its tweens would write to the same images.
    _sequence.Kill();
    RelatedButton->SetInteractable(false);
    CooldownImage->GetGameObject().SetActive(true);
    CooldownImage->SetFillAmount(1);
    ButtonImage->SetFillAmount(0);
    _sequence = Sequence::Create(this);
    // Both fills run side by side: halfway through Duration each stands at 0.5.
    _sequence.Append(tween::FillAmount(CooldownImage, 0, Duration).SetEase(Ease::Linear))
        .Join(tween::FillAmount(ButtonImage, 1, Duration).SetEase(Ease::Linear))
        .OnComplete([this] { Finish(); });
}

void ButtonCooldown::Stop() {
    if (!_sequence.IsActive())
        return ShowReady();
    _sequence.Kill();
    Finish();
}

void ButtonCooldown::ShowReady() {
    ButtonImage->SetFillAmount(1);
    CooldownImage->GetGameObject().SetActive(false);
}

void ButtonCooldown::Finish() {
    ShowReady();
    RelatedButton->SetInteractable(true);
}

} // namespace qv
