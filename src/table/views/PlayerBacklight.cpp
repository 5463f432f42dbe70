/*
 * Fades a seat's glow in and out and, where the remote setting allows it, grows and shrinks the
 * avatar with it. Init reads that setting into the flag that Show and Hide test. Both of these
 * kill the running sequence and start another, so a quick change of turn does not leave two fades
 * working on one image.
 */
#include "table/views/PlayerBacklight.h"

#include "core/managers/Managers.h"
#include "core/services/RemoteSwitches.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float FadeTime = 0.5f;
constexpr float ShownAlpha = 75.0f / 255;

} // namespace

void PlayerBacklight::Init() {
    const auto* switches = Managers::Instance()->WebSettings<RemoteSwitches>();
    // With no settings object the avatar scaling counts as enabled.
    _scaleEnabled = !switches || switches->IsAvatarScalingEnabled();
    if (Backlight)
        Backlight->SetColor({1, 1, 1, 0});
    if (BacklightGO)
        BacklightGO->SetActive(false);
}

void PlayerBacklight::Show() {
    _sequence->Kill();
    if (BacklightGO)
        BacklightGO->SetActive(true);
    _sequence = Sequence::Create(this);
    if (Backlight)
        _sequence->Insert(0, tween::Tint(Ref<Visual>(Backlight.Get()), {1, 1, 1, ShownAlpha}, FadeTime));
    if (*_scaleEnabled && AvatarRect)
        _sequence->Insert(0, tween::Scale(Ref<Transform>(AvatarRect.Get()), MaxScale, FadeTime));
}

void PlayerBacklight::Hide() {
    _sequence->Kill();
    _sequence = Sequence::Create(this);
    if (Backlight)
        _sequence->Insert(0, tween::Tint(Ref<Visual>(Backlight.Get()), {1, 1, 1, 0}, FadeTime));
    if (*_scaleEnabled && AvatarRect)
        _sequence->Insert(0, tween::Scale(Ref<Transform>(AvatarRect.Get()), BaseScale, FadeTime));
    // The object stays active until the fade has ended; switched off earlier, the glow would
    // vanish at once.
    _sequence->OnComplete([this] {
        if (BacklightGO)
            BacklightGO->SetActive(false);
    });
}

void PlayerBacklight::SetDefaultState() {
    _sequence->Kill();
    if (Backlight)
        Backlight->SetColor({1, 1, 1, 0});
    if (BacklightGO)
        BacklightGO->SetActive(false);
    if (AvatarRect)
        AvatarRect->SetLocalScale(Vector3::All(BaseScale));
}

} // namespace qv
