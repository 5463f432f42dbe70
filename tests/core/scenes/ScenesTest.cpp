/*
 * Checks scene changes through a control placed in a scene and through the shared scenes manager,
 * which has to outlive the scenes it loads.
 */
#include "core/scenes/LoadScene.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;

class ScenesTest : public ClientHarness {
protected:
    ScenesTest() {
        // The scenes are empty, since the tests look at just the current name and at which objects
        // remain.
        for (const char* name : {"one", "two"})
            scenes.Register(name, [] {});
    }

    SceneManager& scenes = Service<SceneManager>();
};

TEST_F(ScenesTest, AControlLoadsItsSceneInTheSameFrameAndTheManagersStay) {
    const Ref<QScenesManager> manager = Registry().Scenes();
    const Ref<LoadScene> control = Spawn<LoadScene>();
    control->SceneName = "one";
    control->Load();
    Step();
    EXPECT_EQ(scenes.CurrentName(), "one");
    // The control belonged to the scene that was replaced, so its reference is empty now.
    EXPECT_FALSE(control);
    EXPECT_TRUE(manager);
}

TEST_F(ScenesTest, ABackgroundLoadTakesLongerAndAnUnknownNameDoesNotDisturbIt) {
    scenes.LoadImmediate("one");
    Registry().Scenes()->LoadAsyncScene("two");
    Registry().Scenes()->LoadAsyncScene("three");
    Step();
    EXPECT_EQ(scenes.CurrentName(), "one");
    // One frame was not enough for the background load, but three are. The failed request for the
    // unknown scene must not cancel the one before it.
    Step(2);
    EXPECT_EQ(scenes.CurrentName(), "two");
    EXPECT_TRUE(Logs.Contains("no scene named 'three'"));
}

} // namespace
} // namespace qv::test
