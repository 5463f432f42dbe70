/*
 * Slides the profile panel between a hidden and a shown position, by tap, by drag or by a named
 * call. Pressing notes the place and time, dragging moves the container by the pointer's steps,
 * and releasing decides between a tap and a drag and ends in `Show` or `Hide`. `Start` must come
 * first, as it works out the positions and barriers that the rest rely on.
 */
#include "menu/navigation/ProfileMover.h"

#include "core/audio/AudioManager.h"
#include "core/device/HapticManager.h"
#include "core/managers/Managers.h"
#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/MethodTable.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace qv {

using namespace platform;

void ProfileMover::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Switch", &ProfileMover::Switch);
    methods.Add("Show", &ProfileMover::Show);
    methods.Add("Hide", &ProfileMover::Hide);
}

void ProfileMover::Start() {
    // Turns pixels into canvas units: a reference width of 1334 on a screen 2668 pixels wide
    // halves the factor. It scales the field in place, so a second run would scale it twice.
    _dragScale *= CameraScaler::ReferenceWidthInUnit2 / static_cast<float>(Service<Screen>().Width());
    _isOpen = false;
    _showedPosition = ShowedPosition;
    _hiddenPosition = MiniProfileWidth - (CameraScaler::GetWidhtInUnitExpand() + 2);
    // The barriers lie a third of the way in from both ends. With positions -900 and 0, the third
    // is 300 and the barriers are -600 and -300.
    const float third = (_showedPosition - _hiddenPosition) / 3;
    _hiddenBarier = _hiddenPosition + third;
    _showedBarier = _showedPosition - third;
    if (Container)
        Container->AnchoredPosition = {_hiddenPosition, 0};
}

Vector2 ProfileMover::PointerNow() {
    return Service<Input>().Pointer().Position;
}

void ProfileMover::OnUIMouseDown(std::optional<Vector2> pointer) {
    if (!TransitionAllowed || IsMoving())
        return;
    _lastMousePosition = pointer.value_or(PointerNow());
    _pointerDownTime = Service<Clock>().Time();
}

// Adds the step since the last pointer position, not the distance from the press, so that position
// must be updated each time. The clamp needs the hidden position to be no greater than the shown
// one.
void ProfileMover::DragTo(Vector2 pointer) {
    if (Container) {
        const float x = Container->AnchoredPosition.x + (pointer.x - _lastMousePosition.x) * _dragScale;
        Container->AnchoredPosition = {std::clamp(x, _hiddenPosition, _showedPosition), Container->AnchoredPosition.y};
    }
    _lastMousePosition = pointer;
}

void ProfileMover::OnUIMouseDrag(std::optional<Vector2> pointer) {
    if (!TransitionAllowed || IsMoving())
        return;
    DragTo(pointer.value_or(PointerNow()));
}

void ProfileMover::OnUIMouseUp(std::optional<Vector2> pointer) {
    if (!TransitionAllowed)
        return;
    // A short press counts as a tap, even during a slide. The running sequence is killed first
    // because `Switch` does nothing while the panel is moving.
    if (Service<Clock>().Time() - _pointerDownTime < TapSeconds) {
        if (_sequence.IsActive())
            _sequence.Kill();
        HapticManager::Trigger(MyHapticType::HeavyImpact);
        Switch();
        return;
    }
    if (IsMoving())
        return;
    DragTo(pointer.value_or(PointerNow()));
    const float x = Container ? Container->AnchoredPosition.x : _hiddenPosition;
    // A third of the way is enough to change state. With barriers -600 and -300, a closed panel
    // released at -600 opens, and an open one released at -300 closes; short of that it slides
    // back.
    if (!_isOpen) {
        if (x >= _hiddenBarier)
            Show();
        else
            Hide();
    } else if (x > _showedBarier) {
        Show();
    } else {
        Hide();
    }
}

void ProfileMover::Switch() {
    if (!TransitionAllowed || IsMoving())
        return;
    if (_isOpen)
        Hide();
    else
        Show();
}

void ProfileMover::Show() {
    if (!TransitionAllowed || IsMoving())
        return;
    Managers::Instance()->Audio()->PlaySound("open profile");
    _sequence = Sequence::Create(this);
    if (Container)
        _sequence.Append(tween::AnchoredPositionX(Container, _showedPosition, MoveSeconds));
    _sequence.SetAutoKill(true);
    _sequence.Play();
    // The state changes when the slide starts, not when it arrives.
    _isOpen = true;
}

void ProfileMover::Hide() {
    if (!TransitionAllowed || IsMoving())
        return;
    Managers::Instance()->Audio()->PlaySound("open profile");
    _sequence = Sequence::Create(this);
    if (Container) {
        // Goes past the hidden position by `Overshoot`, then settles back onto it.
        _sequence.Append(tween::AnchoredPositionX(Container, _hiddenPosition - Overshoot, MoveSeconds));
        _sequence.Append(tween::AnchoredPositionX(Container, _hiddenPosition, OvershootSeconds));
    }
    _sequence.SetAutoKill(true);
    _sequence.Play();
    _isOpen = false;
}

} // namespace qv
