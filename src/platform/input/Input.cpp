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

void Input::FeedWheel(Vector2) {}

void Input::FeedKey(Key key) {
    _pending.push_back([this, key] { _keys.push_back(key); });
}

void Input::FeedText(std::string) {}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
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
}

void Input::SetPressed(bool pressed, Vector2 position) {
    _pointer.Position = position;
    if (std::exchange(_pointer.IsPressed, pressed) != pressed)
        (pressed ? _pointer.PressedThisFrame : _pointer.ReleasedThisFrame) = true;
}

} // namespace qv::platform
