/*
 * Checks how a camera maps points between the world and the screen, which groups of points it
 * culls, and when it notifies its listeners.
 */
#include "platform/graphics/Cameras.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Builders.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using CameraTest = Harness;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    Service<Screen>().SetSize(2560, 1280);
    // An earlier camera must not be taken for the main one.
    Spawn<Camera>("Other");
    Camera& camera = ui::AddCamera();
    EXPECT_EQ(Camera::Main(), &camera);
    // Two pixels a unit: 1280 - 640 * 2 = 0 and 640 + 320 * 2 = 1280. The depth counts from the
    // camera at z = -1000.
    EXPECT_THAT(camera.WorldToScreenPoint({-640, 320, 5}), IsAt3(0, 1280, 1005));

    camera.GetTransform().SetPosition({100, 0, -10});
    camera.GetTransform().SetEulerAngles({0, 0, 90});
    // With the camera turned by 90 degrees, 50 units up become 50 to the right: 1280 + 50 * 2 =
    // 1380.
    EXPECT_THAT(camera.WorldToScreenPoint({100, 50, 0}), IsAt3(1380, 640, 10));
    EXPECT_THAT(camera.ScreenToWorldPoint({1380, 640, 10}), IsAt3(100, 50, 0));
}

TEST_F(CameraTest, CullsWhatIsOutOfViewUntilTheMatrixIsReplaced) {
    Camera& camera = ui::AddCamera();
    const std::vector<Vector3> behind{{0, 0, -1001}};
    const std::vector<Vector3> above{{0, 321, 0}, {10, 400, 0}};
    // Both points are out of view, but on opposite sides, so what they span may cross it.
    const std::vector<Vector3> across{{-5000, 0, 0}, {5000, 0, 0}};
    EXPECT_TRUE(camera.Culls(behind));
    EXPECT_TRUE(camera.Culls(above));
    EXPECT_FALSE(camera.Culls(across));

    constexpr float Far = 99999;
    // Moving the box by half its depth makes it take in what lies behind the camera too.
    camera.SetCullingMatrix(Matrix4::Ortho(-Far, Far, -Far, Far, 0.001f, Far) *
                            Matrix4::Translate(camera.GetTransform().Forward() * (-Far / 2)) *
                            camera.WorldToCameraMatrix());
    EXPECT_FALSE(camera.Culls(behind));
    EXPECT_FALSE(camera.Culls(above));
    camera.ResetCullingMatrix();
    EXPECT_TRUE(camera.Culls(behind));
}

struct CullWatcher : Component {
    std::string Calls;
    void DeclareMethods(MethodTable& table) const override { table.Add("OnPreCull", &CullWatcher::OnPreCull); }
    void OnPreCull() { Calls += "own "; }
};

TEST_F(CameraTest, NotifiesOnceAFrameWhileEnabled) {
    Camera& camera = ui::AddCamera();
    auto& watcher = camera.GetGameObject().AddComponent<CullWatcher>();
    // Subscribed in the reverse of the expected order, which must come from the frame.
    Service<Cameras>().PreRender.Subscribe([&](Camera&) { watcher.Calls += "render "; });
    Service<Cameras>().PreCull.Subscribe([&](Camera&) { watcher.Calls += "cull "; });
    Step();
    camera.SetEnabled(false);
    Step();
    EXPECT_EQ(watcher.Calls, "own cull render ");
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace qv::test
