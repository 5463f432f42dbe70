#pragma once

#include "platform/Engine.h"
#include "platform/input/PointerRouter.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qv::platform {

// The one pointer, mouse or first finger, as it stands in this frame. Positions are pixels from the bottom left.
struct PointerState {
    Vector2 Position;
    bool IsPressed = false;
    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;
};

// The input devices. The window, or a test, feeds events in; they take effect in the next `Input` phase. A frame
// takes at most one press or release, so that not even the quickest tap is missed.
class Input : public FrameService {
public:
    void FeedPointerDown(Vector2 position);
    void FeedPointerMove(Vector2 position);
    void FeedPointerUp(Vector2 position);

    // In notches; positive y is away from the user, positive x to the right.
    void FeedWheel(Vector2 notches);

    // A key going down or repeating, and the characters (UTF-8) that typing or pasting produced.
    void FeedKey(Key key);
    void FeedText(std::string text);

    const PointerState& Pointer() const { return _pointer; }

    // Keys typed into a text field do not count.
    bool WasPressed(Key key) const;

    // The `TypingHandler` that gets the keyboard, or null. A press outside its object takes the focus away.
    Component* Focus() const { return _focus; }
    void SetFocus(Component* handler);

    void OnFrame(FramePhase phase) override;

private:
    void SetPressed(bool pressed, Vector2 position);
    void RoutePointer();
    TypingHandler* Typist() const { return dynamic_cast<TypingHandler*>(_focus.Get()); }

    std::deque<std::function<void()>> _pending;
    PointerState _pointer;
    std::vector<Key> _keys;
    Ref<Component> _focus;
    PointerRouter _router;
};

} // namespace qv::platform
