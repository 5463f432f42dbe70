/*
 * Tests what the client does with the device: start-up settings, quality level, the resync key and
 * vibration. A fake table stands in for the game in progress and a fake haptics service records
 * the presets played. Vibration depends on a stored switch and on the state of the current table,
 * so those tests change both between triggers and compare the whole list at the end.
 */
#include "core/device/ClickTaptic.h"
#include "core/device/QualityManager.h"
#include "core/services/ActiveTable.h"
#include "platform/DeviceSettings.h"
#include "platform/native/fake/FakeHaptics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// Makes itself the current table as soon as it awakes, so spawning it is enough for the client to
// find it.
struct FakeTable : ActiveTable {
    bool Missed = false;
    int Resyncs = 0;

    void Awake() override { Current = this; }
    bool IsUserMissed() const override { return Missed; }
    void GetUpdateGame() override { ++Resyncs; }
};

class DeviceTest : public ClientHarness {
protected:
    static const auto& Vibrations() { return Fake<FakeHaptics>().Played; }
};

TEST_F(DeviceTest, StartUpFixesTheDeviceAndTheQualityStaysAtTwo) {
    // Set before the client is first used, so that the 60 expected below cannot simply be the
    // default.
    Service<DeviceSettings>().TargetFrameRate = 30;
    Preferences().SetQualityIndex(0);
    EXPECT_EQ(Service<DeviceSettings>().TargetFrameRate, 60);
    EXPECT_FALSE(Service<DeviceSettings>().Gyroscope);
    EXPECT_FALSE(Service<DeviceSettings>().ScreenMaySleep);
    EXPECT_FALSE(Service<DeviceSettings>().MultiTouch);

    std::vector<int> heard;
    Registry().Quality()->QualityChanged.Subscribe([&](int level) { heard.push_back(level); });
    Registry().Quality()->SetQuality(1);
    // Level 1 is asked for, but listeners, device and preferences all get 2.
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(Service<DeviceSettings>().QualityLevel, 2);
    EXPECT_EQ(Preferences().QualityIndex(), 2);
}

TEST_F(DeviceTest, TheResyncKeyReachesTheTableOncePerPress) {
    Registry().Init();
    // No table exists yet, so this press has nothing to reach and must not be kept for later.
    PressKey(Key::U);
    auto& table = Spawn<FakeTable>();
    PressKey(Key::S);
    PressKey(Key::U);
    // Further frames without a new press must not repeat the resync.
    Step(3);
    EXPECT_EQ(table.Resyncs, 1);
}

TEST_F(DeviceTest, EachHapticTypePlaysItsPreset) {
    // Runs from one below the first type to one past None. Both values outside the range and None
    // itself play nothing, which leaves the nine presets in the order of their types.
    for (int type = -1; type <= static_cast<int>(MyHapticType::None) + 1; ++type)
        HapticManager::Trigger(static_cast<MyHapticType>(type));
    using enum HapticPreset;
    EXPECT_THAT(Vibrations(), ElementsAre(Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                                          RigidImpact, SoftImpact));
}

TEST_F(DeviceTest, NothingVibratesWhileSwitchedOffOrWhileABotHasTheSeat) {
    HapticManager::SetHapticEnabled(false);
    // The switch is stored, so the first Failure stays silent even after the restart.
    Restart();
    HapticManager::Trigger(MyHapticType::Failure);
    HapticManager::SetHapticEnabled(true);

    auto& table = Spawn<FakeTable>();
    HapticManager::Trigger(MyHapticType::Success);
    table.Missed = true;
    HapticManager::Trigger(MyHapticType::Failure);
    // Destroyed at once rather than at the end of the frame, so the missed seat no longer counts
    // for the next trigger.
    table.DestroyImmediate();
    HapticManager::Trigger(MyHapticType::Warning);
    EXPECT_THAT(Vibrations(), ElementsAre(HapticPreset::Success, HapticPreset::Warning));
}

TEST_F(DeviceTest, ClickTapticVibratesOnTheRelease) {
    GameObject& canvas = GameObject::CreateRect("Canvas").AddComponent<Canvas>().GetGameObject();
    // The image gives the button an area that the pointer can hit.
    GameObject& button = GameObject::CreateRect("Button", &canvas).AddComponent<Image>().GetGameObject();
    button.AddComponent<ClickTaptic>().HapticType = MyHapticType::SoftImpact;
    Step();
    PointerDown(ScreenPointOf(button));
    EXPECT_THAT(Vibrations(), ElementsAre());
    PointerUp(ScreenPointOf(button));
    EXPECT_THAT(Vibrations(), ElementsAre(HapticPreset::SoftImpact));
}

} // namespace
} // namespace qv::test
