/*
 * Drives one feed line frame by frame: Update moves it towards its destination, counts down its 3
 * s stay, then fades and removes it. MoveUp only sets the target, so it can be called again while
 * the line still rises.
 */
#include "table/views/StatusBarMessage.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "table/views/StatusBar.h"

namespace qv {

using namespace platform;

void StatusBarMessage::SetText(std::string text) {
    _text = std::move(text);
    if (TextMesh)
        TextMesh->SetText(_text);
}

void StatusBarMessage::MoveUp(float deltaY) {
    _moveOn = true;
    // The first call sends the line to 0 whatever deltaY is; later ones add up, so 21 and another
    // 21 end at 42.
    _destinationPosY = _firstMoveUp ? 0 : _destinationPosY + deltaY;
    _firstMoveUp = false;
}

void StatusBarMessage::DestroyHimself() {
    // Off the list first, so that the bar does not reach a destroyed line.
    if (StatusBar)
        StatusBar->Forget(*this);
    GetGameObject().Destroy();
}

void StatusBarMessage::Move() {
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    if (position.y < _destinationPosY) {
        // Capped so that a long frame cannot overshoot; the next Update then clears _moveOn.
        position.y = std::min(position.y + Speed * Service<Clock>().DeltaTime(), _destinationPosY);
    } else {
        position.y = _destinationPosY;
        _moveOn = false;
    }
    transform.SetLocalPosition(position);
}

void StatusBarMessage::Update() {
    const float frame = Service<Clock>().DeltaTime();
    if (_moveOn)
        Move();
    if (_alphaOff) {
        if (_alphaTimer > 0) {
            TextMesh->SetAlpha(_alphaTimer / AlphaTime);
            _alphaTimer -= frame;
        } else {
            DestroyHimself();
        }
    } else if (_alphaOffTime > 0) {
        _alphaOffTime -= frame;
        if (_alphaOffTime <= 0) {
            _alphaOff = true;
            _alphaTimer = AlphaTime;
        }
    }
}

} // namespace qv
