/*
 * Animates a toast's minimum layout height, from zero to `OpenHeight` and back, and destroys the
 * toast's object at the end of closing. Both directions share `_sequence`, so each stops the
 * running one before it starts its own.
 */
#include "menu/notifications/NotificationItemAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void NotificationItemAnimation::PlayShow() {
    KillAnimations();
    if (!MainRect)
        return;
    MainRect->MinSize.y = 0;
    _sequence = Sequence::Create(this).Append(tween::MinSize(MainRect, {MainRect->MinSize.x, OpenHeight}, Duration));
}

void NotificationItemAnimation::PlayHide() {
    KillAnimations();
    Ref<NotificationItemAnimation> self = this;
    Sequence sequence = Sequence::Create(this);
    if (MainRect)
        sequence.Append(tween::MinSize(MainRect, {MainRect->MinSize.x, 0}, Duration));
    // Added with or without `MainRect`, so a toast that has no element to shrink is still
    // destroyed.
    sequence.AppendCallback([self] {
        if (self)
            self->GetGameObject().Destroy();
    });
    _sequence = sequence;
}

void NotificationItemAnimation::KillAnimations() {
    if (_sequence->IsActive())
        _sequence->Kill();
    _sequence = Tween();
}

void NotificationItemAnimation::OnDisable() {
    KillAnimations();
    GetGameObject().Destroy();
}

} // namespace qv
