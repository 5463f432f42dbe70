#pragma once

#include "platform/Engine.h"
#include "platform/input/Key.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace qv::test {

// Base of test fixtures: a fresh headless engine on the stepped clock, a fixed random seed and the captured log.
class Harness : public testing::Test {
public:
    static constexpr double Frame = 1.0 / 60;

    Harness();

    // Runs `builder` as a scene's builder runs, in the scene that is there: its components wake when it returns.
    void Build(const std::function<void()>& builder);

    void Step(int frames = 1, double seconds = Frame);

    // Lets exactly `seconds` pass, in frames no longer than `Frame`.
    void Advance(double seconds);

    // Waits for the work on other threads, then runs two frames: the first hands out what the work gave, the second
    // runs what that posted.
    void FinishBackgroundWork();

    // Steps until `condition` holds; false if it still does not after `limit` seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = 10);

    // Quits the application and starts a new engine.
    void Restart();

    // The object at a path from the scene's roots. Throws, showing the tree, when there is none.
    platform::GameObject& Find(std::string_view path);

    // Input through the real path, a frame per event. Points and offsets are screen pixels, y upwards; an object
    // stands for the middle of its rectangle, or for its position.
    void PointerDown(platform::Vector2 point);
    void PointerMove(platform::Vector2 point);
    void PointerUp(platform::Vector2 point);
    void ClickAt(platform::Vector2 point);
    static platform::Vector2 ScreenPointOf(const platform::GameObject& object);

    // Clicks where the object is, whatever is on top there.
    void Click(const platform::GameObject& object);
    void Click(std::string_view path) { Click(Find(path)); }

    // As `Click`, but throws, saying why, when the click would not reach the object or its control is locked.
    void Press(const platform::GameObject& object);
    void Press(const platform::Component& control) { Press(control.GetGameObject()); }
    void Press(std::string_view path) { Press(Find(path)); }

    // Moves in `frames` even steps and lets go at once, so a scroll view with inertia runs on.
    void Drag(const platform::GameObject& object, platform::Vector2 offset, int frames = 5);

    // To the focused text field; a key otherwise counts as pressed for one frame.
    void Type(const std::string& text);
    void PressKey(platform::Key key);

    // A component on a new root object.
    template <class T>
    T& Spawn(std::string name = "Object") {
        return platform::GameObject::Create(std::move(name)).AddComponent<T>();
    }

    // One line per object: its name, "(off)", and its components with their key properties.
    std::string Dump();
    static std::string Dump(const platform::GameObject& root);

    LogCapture Logs;

private:
    std::optional<platform::Engine> _engine;
};

} // namespace qv::test
