/*
 * Runs a headless engine frame by frame for the test fixtures and prints the scene as text. The
 * methods that let time pass come down to Step, so the clock moves when a test asks for it. Find
 * puts the Dump of the scene into its exception, which shows what was there instead.
 */
#include "support/Harness.h"

#include "platform/base/Random.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneGraph.h"
#include "platform/time/BackgroundWork.h"

#include <cmath>
#include <stdexcept>

namespace qv::test {

using namespace platform;

namespace {

void DumpInto(std::string& text, const GameObject& object, std::size_t depth) {
    text += std::string(depth * 2, ' ') + object.Name() + (object.ActiveSelf() ? "" : " (off)");
    for (const Component* component : object.GetComponents<Component>()) {
        const std::string properties = component->Describe();
        // A transform with nothing to report is left out, as every object has one.
        if (component == &object.GetTransform() && properties.empty())
            continue;
        text += " [" + TypeName(typeid(*component)) + (component->Enabled() ? "" : " (off)") +
                (properties.empty() ? "" : " " + properties) + "]";
    }
    text += '\n';
    for (const GameObject* child : object.Children())
        DumpInto(text, *child, depth + 1);
}

} // namespace

Harness::Harness() {
    // Seeded before the engine exists, so that draws made while it starts are repeatable too.
    Random::Seed(1);
    _engine.emplace();
}

void Harness::Build(const std::function<void()>& builder) {
    const BuildScope building;
    builder();
}

void Harness::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i)
        _engine->Step(seconds);
}

void Harness::Advance(double seconds) {
    // 0.61 s is 36.6 frames, so it runs 37 slightly shorter ones; the 1e-4 keeps rounding noise
    // from turning 30 frames into 31.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Frame - 1e-4)));
    Step(frames, seconds / frames);
}

void Harness::FinishBackgroundWork() {
    platform::Service<platform::BackgroundWork>().WaitForAll();
    Step(2);
}

bool Harness::StepUntil(const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first step, so one that already holds costs no frame.
    for (double waited = 0; !condition(); waited += Frame) {
        if (waited >= limit)
            return false;
        Step();
    }
    return true;
}

void Harness::Restart() {
    // Destroys the old engine before building the new one, so the two never overlap.
    _engine.emplace();
}

GameObject& Harness::Find(std::string_view path) {
    if (GameObject* object = GameObject::FindInScene(path))
        return *object;
    throw std::runtime_error("No object at '" + std::string(path) + "' in:\n" + Dump());
}

std::string Harness::Dump() {
    std::string text;
    for (const GameObject* root : Service<SceneGraph>().Roots())
        text += Dump(*root);
    return text;
}

std::string Harness::Dump(const GameObject& root) {
    std::string text;
    DumpInto(text, root, 0);
    return text;
}

} // namespace qv::test
