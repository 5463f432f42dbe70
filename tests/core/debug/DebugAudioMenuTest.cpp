/*
 * Tests the debug menu that lists the sound entries and lets their volumes be changed. The fixture
 * builds the menu on a canvas, and the tests work its sliders and buttons, then compare the labels
 * with the live table, the mixer and the preferences. Labels and sliders use whole percent while
 * the stored volumes are fractions, so merely showing a value must not write its rounded form
 * back.
 */
#include "core/audio/AudioManager.h"
#include "core/debug/audio/DebugAudioMenuBuilder.h"
#include "platform/audio/AudioRecorder.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;

class DebugAudioMenuTest : public ClientHarness {
protected:
    DebugAudioMenuTest() {
        Build([this] { Menu = AddDebugAudioMenu(ui::AddCanvas("Canvas")); });
    }

    std::vector<AudioClipInfo>& Table() { return Registry().Audio()->SoundsPlayer->SoundsContainer->clips; }
    VirtualList& List() { return *Menu->JoinPanel->Scroller; }
    // The first row now active, which depends on the scroll position. It throws if no row is
    // active or the cell is of another type.
    DebugAudioMenuItem& FirstRow() { return dynamic_cast<DebugAudioMenuItem&>(*List().ActiveCells().at(0)); }

    Ref<DebugAudioMenu> Menu;
};

TEST_F(DebugAudioMenuTest, ARowsSliderSetsTheVolumeOfEveryEntryOfItsName) {
    Table()[0].volume = 0.3f;
    // A second entry of the same name, added before the menu opens so that the list counts it as a
    // row of its own.
    Table().push_back({.name = Table()[0].name, .volume = 0.9f});
    Menu->Open();
    EXPECT_EQ(List().NumberOfCells(), std::ssize(Table()));
    EXPECT_EQ(FirstRow().VolumeLabel->GetText(), "30");

    FirstRow().VolumeSlider->SetValue(40);
    EXPECT_EQ(FirstRow().VolumeLabel->GetText(), "40");
    // The duplicate had 0.9, so its 0.4 can only come from the slider of the first row.
    EXPECT_FLOAT_EQ(Table().back().volume, 0.4f);
    Press(*FirstRow().GetGameObject().Find("Play"));
    const Voice& played = Fake<AudioRecorder>().Played.at(0);
    EXPECT_EQ(played.Clip, Table()[0].clips.at(0));
    EXPECT_FLOAT_EQ(played.Volume, 0.4f);
}

TEST_F(DebugAudioMenuTest, ReusedRowsShowTheirOwnEntryAndLookingChangesNoVolume) {
    Table()[10].volume = 0.123f;
    Registry().Audio()->SetSoundsVolume(0.456f);
    Menu->Open();
    // Rows are 80 high, so this offset brings row 10 to the top, in a cell that may have shown
    // another entry before.
    List().SetScrollPosition(10 * 80);
    Press("Canvas/Audio Menu/Container/Panel/Close");
    EXPECT_FALSE(Menu->Container->ActiveSelf());
    Menu->Open();
    Step();

    EXPECT_EQ(FirstRow().GetGameObject().Name(), "Cell 10");
    EXPECT_EQ(FirstRow().CodenameLabel->GetText(), Table()[10].name);
    EXPECT_EQ(FirstRow().VolumeLabel->GetText(), "12");
    EXPECT_EQ(Menu->SoundVolumeLabel->GetText(), "46");
    // The labels show 12 and 46, but the volumes keep their third decimal. A slider that reported
    // its rounded value while being filled would turn them into 0.12 and 0.46.
    EXPECT_FLOAT_EQ(Table()[10].volume, 0.123f);
    EXPECT_FLOAT_EQ(Registry().Audio()->SoundsVolume(), 0.456f);
}

TEST_F(DebugAudioMenuTest, TheMasterSlidersReachTheMixerAndThePreferences) {
    Menu->Open();
    Menu->MusicSlider->SetValue(25);
    Menu->SoundSlider->SetValue(60);
    EXPECT_EQ(Menu->MusicVolumeLabel->GetText(), "25");
    // A quarter of full volume is 20 times the base-10 logarithm of 0.25, about -12.04 decibels.
    EXPECT_NEAR(Service<AudioMixer>().GetFloat("Music Volume").value(), -12.04, 0.01);
    EXPECT_FLOAT_EQ(Preferences().MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Preferences().SoundVolume(), 0.6f);
}

} // namespace
} // namespace qv::test
