#pragma once

#include "platform/Engine.h"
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

    // Steps until `condition` holds; false if it still does not after `limit` seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = 10);

    // Quits the application and starts a new engine.
    void Restart();

    // The object at a path from the scene's roots. Throws, showing the tree, when there is none.
    platform::GameObject& Find(std::string_view path);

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
