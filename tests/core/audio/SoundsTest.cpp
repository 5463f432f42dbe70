/*
 * Tests the sound effects from the named entries of the sound table to the mixer. A play looks up
 * an entry, picks one of its clips and takes the next of ten audio sources in turn. Most tests
 * replace the table with small entries and then read either the recorder, which keeps every play
 * with its volume and position, or the ring, which shows the sources sounding at the moment.
 * Volumes and switches are also followed into the preferences and across a restart.
 */
#include "core/audio/AudioManager.h"
#include "core/audio/PlayClick.h"
#include "core/audio/PlaySound.h"
#include "core/audio/PlaySoundAuto.h"
#include "core/audio/SoundsOnOff.h"
#include "platform/audio/AudioRecorder.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// Five seconds are long enough for a clip to keep sounding through a test that does not advance
// the time.
AudioClipPtr Clip(std::string name) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), 5});
}

class SoundsTest : public ClientHarness {
protected:
    AudioManager& Audio() { return *Registry().Audio(); }
    // This is the player's own table, so a change made here affects the next play.
    AudioInfoContainer& Table() { return *Audio().SoundsPlayer->SoundsContainer; }
    static AudioRecorder& Recorder() { return Fake<AudioRecorder>(); }
    static float Decibels(std::string_view parameter) { return Service<AudioMixer>().GetFloat(parameter).value(); }

    // One character per source of the ring: the first letter of what it plays, or a dot.
    std::string Ring() {
        std::string ring;
        for (const auto* source : Audio().SoundsPlayer->GetGameObject().GetComponentsInChildren<AudioSource>())
            ring += source->IsPlaying() ? source->Clip()->Name.front() : '.';
        return ring;
    }
};

TEST_F(SoundsTest, EverySoundTheClientNamesIsShipped) {
    const std::vector<std::string> names{
        "click",           "popup click",           "gui_window_open",      "gui_window_close",  "order panel open",
        "open profile",    "score list open",       "score list close",     "game_chat_message", "game_shuffle_end",
        "balloons",        "game_chips_bank_start", "game_chips_bank_end",  "last trick take",   "take card deal",
        "take card other", "drop card deal",        "drop card main player"};
    for (const std::string& name : names)
        Audio().PlaySound(name);
    // The 18 names outnumber the ten sources, but the recorder also keeps plays that were cut off
    // later.
    EXPECT_EQ(Recorder().PlayedNames(), names);
    EXPECT_EQ(Recorder().Played.back().Group->VolumeParameter, "Sound Volume");
}

TEST_F(SoundsTest, TheEleventhSoundCutsTheFirstAndUnknownNamesTakeNoTurn) {
    Table().clips.push_back({.name = "hollow", .volume = 1});
    // Only click finds a clip. If the other names took a turn as well, the ten clicks would not
    // fill all ten sources.
    for (int i = 0; i < 10; ++i)
        for (const char* name : {"click", "", "unknown", "hollow"})
            Audio().PlaySound(name);
    EXPECT_EQ(Ring(), "cccccccccc");
    Audio().PlaySound("popup click");
    // The ring has come round to its first source, so the oldest sound gives way.
    EXPECT_EQ(Ring(), "pccccccccc");
    EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre());
}

TEST_F(SoundsTest, APlayScalesTheEntrysVolumeAndPicksAnyOfItsClips) {
    Table().clips = {{.name = "tap", .clips = {Clip("a"), Clip("b"), Clip("c")}, .volume = 0.5f}};
    // A negative volume means the entry's own, 0.5; other values are multiplied with it, so 0.5
    // gives 0.25 and 0 gives silence.
    for (const auto& [asked, heard] : {std::pair{-1.0f, 0.5f}, {0.5f, 0.25f}, {0, 0}}) {
        Audio().PlaySound("tap", asked, 2);
        EXPECT_EQ(Recorder().Played.back().Volume, heard);
        EXPECT_EQ(Recorder().Played.back().Position, 2);
    }
    // The clip is picked at random. With three equally likely clips, the chance that 50 plays miss
    // one of them is about one in 200 million.
    for (int i = 0; i < 50; ++i)
        Audio().PlaySound("tap");
    EXPECT_THAT(Recorder().PlayedNames(), testing::IsSupersetOf({"a", "b", "c"}));
}

TEST_F(SoundsTest, ASoloSoundIsDroppedOrRestarted) {
    Table().clips = {{.name = "single", .clips = {Clip("s")}, .solo = true},
                     {.name = "restart", .clips = {Clip("r")}, .solo = true, .priority = true}};
    for (const char* name : {"single", "single", "restart", "restart"})
        Audio().PlaySound(name);
    // Four calls leave two sounds: the repeated single is dropped, while the repeated restart
    // begins anew because of its priority.
    EXPECT_EQ(Ring(), "s.r.......");
    // Both 5-second clips have run out, so the solo entry may play again. It lands on the fourth
    // source, as the turn moves on and does not return to free sources.
    Advance(5.1);
    Audio().PlaySound("single");
    EXPECT_EQ(Ring(), "...s......");
}

TEST_F(SoundsTest, LoopsPlayUntilStoppedByClipNameOrSwitchedOff) {
    Table().clips = {{.name = "hum", .clips = {Clip("a")}, .loop = true},
                     {.name = "buzz", .clips = {Clip("b")}, .loop = true}};
    for (const char* name : {"hum", "buzz", "hum"})
        Audio().PlaySound(name);
    // Twelve seconds are more than two runs of the clip, so only looping sources still sound.
    Step(1, 12);
    // Stopping goes by the clip's name, not the entry's: hum stops nothing, while a stops both
    // sources that play that clip.
    Audio().StopSound("hum");
    EXPECT_EQ(Ring(), "aba.......");
    Audio().StopSound("a");
    EXPECT_EQ(Ring(), ".b........");
    Audio().SetSoundsEnabled(false);
    Audio().PlaySound("hum");
    EXPECT_EQ(Ring(), "..........");

    // The switch is kept, so the click after the restart is dropped. It takes no turn either,
    // which is why balloons, the b below, gets the first source.
    Restart();
    Audio().PlaySound("click");
    Audio().SetSoundsEnabled(true);
    Audio().PlaySound("balloons");
    EXPECT_EQ(Ring(), "b.........");
}

TEST_F(SoundsTest, VolumesReachTheMixerInDecibelsAndAreKept) {
    // Decibels are 20 times the base-10 logarithm of the volume, so 0.5 gives about -6.02. The
    // volume is limited to 1 above and the result to -80 below: 0.00005 would come to about -86.
    // The last case leaves 0.5 set for the checks that follow.
    const std::pair<float, float> cases[] = {{0.00005f, -80}, {-1, -80}, {1, 0}, {3, 0}, {0.5f, -6.0206f}};
    for (const auto& [volume, decibels] : cases) {
        Audio().SetSoundsVolume(volume);
        EXPECT_NEAR(Decibels("Sound Volume"), decibels, 1e-3) << volume;
    }
    Audio().SetMusicVolume(0.1f);
    Advance(0.25);
    EXPECT_NEAR(Decibels("Sound Volume"), -6.0206, 1e-3) << "the start-up volume must not come back";

    Restart();
    Registry().Init();
    Advance(0.25);
    EXPECT_NEAR(Decibels("Sound Volume"), -6.0206, 1e-3);
    EXPECT_NEAR(Decibels("Music Volume"), -20, 1e-3);

    // Changes the preference without the manager knowing. Setting the manager's present volume,
    // 0.1, again must leave the 0.75 alone.
    Preferences().SetMusicVolume(0.75f);
    Audio().SetMusicVolume(Audio().MusicVolume());
    EXPECT_EQ(Preferences().MusicVolume(), 0.75f) << "an unchanged volume is not written again";
}

TEST_F(SoundsTest, TheFirstEntryOfANameIsReadAndAllAreReplaced) {
    Table().clips = {{.name = "a", .volume = 0.25f}, {.name = "", .volume = 1}, {.name = "a", .volume = 0.5f}};
    // Reading stops at the first of the two entries, while the write below reaches both, so the
    // duplicates agree afterwards.
    EXPECT_EQ(Table().GetAudioClipInfo("a").volume, 0.25f);
    EXPECT_EQ(Table().GetAudioClipInfo("").volume, 0);
    Table().SetAudioClipInfo({.name = "a", .volume = 0.75f});
    EXPECT_EQ(Table().clips[0].volume, 0.75f);
    EXPECT_EQ(Table().clips[2].volume, 0.75f);
}

TEST_F(SoundsTest, BrokenTablesAreLoggedAndTheRestPlays) {
    // Both tables are spoiled before the first call to Audio(). The sound table holds a number in
    // place of an entry and a clip that does not exist, and the music table's name leads nowhere,
    // which makes three errors. The good clip in the same entry still plays.
    Service<Resources>().Override("Quorvane/Audio/Sounds.json", R"([7, {"name": "a", "clips": ["gone", "click"]}])");
    ChangeSettings({{"MusicAudioContainerTemplate", "missing"}});
    Audio().PlaySound("a");
    Audio().MusicPlayer->RunWinJingle();
    EXPECT_THAT(Recorder().PlayedNames(), ElementsAre("click"));
    EXPECT_EQ(Logs.Lines(LogLevel::Error).size(), 3u);
}

TEST_F(SoundsTest, SceneComponentsPlayTheirClipOrTheClick) {
    auto& click = Spawn<PlayClick>();
    click.volume = 0;
    click.OnPointerClick({});
    click.clipName = "open profile";
    click.OnPointerClick({});
    // The method is called by its name in a message, so renaming it would break callers that the
    // compiler cannot see.
    Spawn<PlaySound>().GetGameObject().SendMessage("PlayClipFromAnimation");
    EXPECT_THAT(Recorder().PlayedNames(), ElementsAre("click", "open profile", "click"));
    EXPECT_EQ(Recorder().Played[0].Volume, 0);
    // The component's volume is still 0 here, yet the named clip is heard; the zero applied to the
    // default click.
    EXPECT_GT(Recorder().Played[1].Volume, 0);
}

TEST_F(SoundsTest, AnAutomaticSoundStartsLateAndStopsWithItsObject) {
    Table().clips = {{.name = "a", .clips = {Clip("a")}}};
    Build([&] {
        auto& automatic = Spawn<PlaySoundAuto>("Auto");
        automatic.clipName = "a";
        automatic.time = 0.5f;
        automatic.autoStop = true;
    });
    // Thirty default steps make the half second of delay, so the sound must be absent after 29 and
    // present after one more.
    Step(29);
    EXPECT_EQ(Ring(), "..........");
    Step();
    EXPECT_EQ(Ring(), "a.........");
    Find("Auto").SetActive(false);
    EXPECT_EQ(Ring(), "..........");
}

TEST_F(SoundsTest, TheOnOffButtonShowsTheMusicSwitch) {
    auto& button = Spawn<SoundsOnOff>();
    button.image = Spawn<Image>();
    button.soundOn = std::make_shared<Sprite>();
    button.soundOff = std::make_shared<Sprite>();
    button.SwitchSounds();
    EXPECT_FALSE(Preferences().SoundsEnabled());
    // Switching the sounds leaves the picture alone; it changes only with the music. The two
    // sprites are separate objects, so comparing pointers tells them apart.
    EXPECT_EQ(button.image->GetSprite(), button.soundOn);
    button.SwitchMusic();
    EXPECT_FALSE(Preferences().MusicEnabled());
    EXPECT_EQ(button.image->GetSprite(), button.soundOff);
}

} // namespace
} // namespace qv::test
