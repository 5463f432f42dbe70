#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace qv::platform {

void Input::FeedPointerDown(Vector2 position) {
    _pending.push_back([this, position] { SetPressed(true, position); });
}

void Input::FeedPointerMove(Vector2 position) {
    _pending.push_back([this, position] { _pointer.Position = position; });
}

void Input::FeedPointerUp(Vector2 position) {
    _pending.push_back([this, position] { SetPressed(false, position); });
}

void Input::FeedWheel(Vector2 notches) {
    _pending.push_back([this, notches] { PointerRouter::Wheel(_pointer.Position, notches); });
}

void Input::FeedKey(Key key) {
    _pending.push_back([this, key] {
        if (TypingHandler* typist = Typist())
            typist->OnKey(key);
        else
            _keys.push_back(key);
    });
}

void Input::FeedText(std::string text) {
    _pending.push_back([this, text = std::move(text)] {
        if (TypingHandler* typist = Typist())
            typist->OnText(text);
    });
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

void Input::SetFocus(Component* handler) {
    TypingHandler* previous = Typist();
    if (std::exchange(_focus, handler) != handler && previous)
        previous->OnFocusLost();
}

void Input::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    _pointer.PressedThisFrame = _pointer.ReleasedThisFrame = false;
    _keys.clear();
    while (!_pending.empty() && !_pointer.PressedThisFrame && !_pointer.ReleasedThisFrame) {
        const auto apply = std::move(_pending.front());
        _pending.pop_front();
        apply();
    }
    RoutePointer();
}

void Input::RoutePointer() {
    const Vector2 point = _pointer.Position;
    if (_pointer.PressedThisFrame) {
        if (_focus && PointerRouter::PressTargetAt(point) != &_focus->GetGameObject())
            SetFocus(nullptr);
        _router.Press(point);
    } else if (_pointer.ReleasedThisFrame) {
        _router.Release(point);
    } else if (_pointer.IsPressed) {
        _router.Move(point);
    }
}

void Input::SetPressed(bool pressed, Vector2 position) {
    _pointer.Position = position;
    if (std::exchange(_pointer.IsPressed, pressed) != pressed)
        (pressed ? _pointer.PressedThisFrame : _pointer.ReleasedThisFrame) = true;
}

} // namespace qv::platform
