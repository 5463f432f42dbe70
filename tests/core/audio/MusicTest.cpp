/*
 * Drives the music player through scene loads, jingles and the music switch on simulated time. Two
 * views are compared: the recorder lists the clips ever started, which exposes unwanted restarts,
 * and the live audio sources show what sounds now and how loud, which exposes wrong fades. StartIn
 * has to run before the other steps of a test, because it installs the scenes and gives the clips
 * known lengths.
 */
#include "core/audio/AudioManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

const std::string Menu = "main menu music";
const std::string Table = "game play music";

// The tolerance absorbs the frame on which a fade is read: on a one-second fade, 0.06 of volume is
// 0.06 seconds.
auto At(const std::string& clip, float volume) {
    return Pair(clip, FloatNear(volume, 0.06f));
}

class MusicTest : public ClientHarness {
protected:
    // Every entry plays at volume 1; the music lasts 10 seconds and a jingle 2.
    void StartIn(const char* scene) {
        auto& scenes = Engine::Current().Install<SceneManager>(std::make_unique<SceneManager>());
        for (const char* name : {"start", "authorization", "main menu", "game play"})
            scenes.Register(name, [] {});
        Load(scene);
        for (AudioClipInfo& entry : Music().MusicContainer->clips) {
            const float length = entry.name.ends_with("jingle") ? 2 : 10;
            // Keeps the first clip's name but leaves one clip per entry, so the name that plays is
            // predictable. An entry without clips would throw here, so tests that empty an entry
            // do it after StartIn.
            entry.clips = {std::make_shared<AudioClip>(AudioClip{entry.clips.at(0)->Name, length})};
            entry.volume = 1;
        }
        Advance(1);
    }

    static void Load(const char* scene) { Service<SceneManager>().LoadImmediate(scene); }
    AudioManager& Audio() { return *Registry().Audio(); }
    AudioMusicPlayer& Music() { return *Audio().MusicPlayer; }
    // Includes clips that have ended since, so a track that restarts shows up twice.
    static std::vector<std::string> Started() { return Fake<AudioRecorder>().PlayedNames(); }

    // The clips that sound, oldest first, with their volumes.
    static std::vector<std::pair<std::string, float>> Sounding() {
        std::vector<std::pair<std::string, float>> tracks;
        for (const auto* source : Service<SceneGraph>().FindComponents<AudioSource>())
            if (source->IsPlaying())
                tracks.emplace_back(source->Clip()->Name, source->Volume());
        return tracks;
    }
};

TEST_F(MusicTest, TheFirstTwoScenesStartNoMusicButCarryItOn) {
    StartIn("start");
    Load("authorization");
    EXPECT_THAT(Started(), IsEmpty());
    Load("main menu");
    Load("authorization");
    // The clip lasts 10 seconds: at 9.9 it is still on its first run, and 0.2 seconds later it has
    // started again, although the current scene starts no music itself.
    Advance(9.9);
    EXPECT_THAT(Started(), ElementsAre(Menu));
    Advance(0.2);
    EXPECT_THAT(Started(), ElementsAre(Menu, Menu));
    EXPECT_THAT(Sounding(), ElementsAre(At(Menu, 1)));
    EXPECT_EQ(Fake<AudioRecorder>().Played.back().Group->VolumeParameter, "Music Volume");
}

TEST_F(MusicTest, EnteringTheTableCrossFadesOnce) {
    StartIn("main menu");
    Load("game play");
    Advance(0.25);
    // A quarter of the one-second cross-fade has passed, so the volumes are 0.75 and 0.25.
    EXPECT_THAT(Sounding(), ElementsAre(At(Menu, 0.75f), At(Table, 0.25f)));
    // Loading the same scene in the middle of the fade must neither start the track again nor
    // reset the fade. After 1.05 seconds in total the fade is complete.
    Load("game play");
    Advance(0.8);
    EXPECT_THAT(Sounding(), ElementsAre(At(Table, 1)));
    EXPECT_THAT(Started(), ElementsAre(Menu, Table));
}

TEST_F(MusicTest, ATrackThatStillFadesInFadesOutFromWhereItIs) {
    StartIn("main menu");
    Load("game play");
    Advance(0.5);
    Music().StopMainTrack(0.4f);
    Advance(0.2);
    // The table track had reached 0.5 when it was stopped; half of its 0.4-second fade leaves
    // 0.25. The menu track goes on with its own fade, and 0.7 seconds into it is at 0.3.
    EXPECT_THAT(Sounding(), ElementsAre(At(Menu, 0.3f), At(Table, 0.25f)));
}

TEST_F(MusicTest, ATrackThatEndsWhileFadingOutRestartsNothing) {
    StartIn("main menu");
    Advance(9.5);
    Load("game play");
    // Two seconds outlast the one-second fade, so a menu track that restarted at its end would
    // show up in the list.
    Advance(2);
    EXPECT_THAT(Started(), ElementsAre(Menu, Table));
}

TEST_F(MusicTest, TheMenuMusicFadesInAfterAJingle) {
    StartIn("game play");
    Music().RunWinJingle();
    Advance(0.15);
    // The table music makes way faster than in a scene change, where 0.15 seconds would leave it
    // at 0.85.
    EXPECT_THAT(Sounding(), ElementsAre(At(Table, 0.45f), At("win jingle", 1)));
    Advance(2.75);
    // At 2.9 seconds the 2-second jingle is over and a silence follows. At 4.5 seconds the menu
    // music is half faded in, even though the scene is still the table.
    EXPECT_THAT(Sounding(), IsEmpty());
    Advance(1.6);
    EXPECT_THAT(Sounding(), ElementsAre(At(Menu, 0.5f)));
}

TEST_F(MusicTest, ASceneLoadDuringOrAfterAJinglePicksTheMusicItself) {
    StartIn("game play");
    // One second falls inside the 2-second jingle, 2.5 seconds in the silence after it. In both
    // cases the load must cancel the menu music that would otherwise follow.
    for (const double wait : {1.0, 2.5}) {
        Music().RunLooseJingle();
        Advance(wait);
        Load("game play");
        Advance(3);
        EXPECT_THAT(Sounding(), ElementsAre(At(Table, 1))) << wait;
    }
}

TEST_F(MusicTest, SwitchedOffNothingPlaysAndOnStartsTheScenesTrack) {
    StartIn("main menu");
    Load("game play");
    Music().RunWinJingle();
    Audio().SetMusicEnabled(false);
    Step();
    EXPECT_THAT(Sounding(), IsEmpty());

    // Forgets what was started before the switch, so that the next check sees only starts made
    // while the music is off.
    Fake<AudioRecorder>().Played.clear();
    Music().RunLooseJingle();
    Advance(4);
    Load("game play");
    Load("authorization");
    EXPECT_THAT(Started(), IsEmpty());
    Audio().SetMusicEnabled(true);
    // Switching on a second time must not start the track twice.
    Audio().SetMusicEnabled(true);
    EXPECT_THAT(Started(), ElementsAre(Menu));
}

TEST_F(MusicTest, TheSwitchIsHonouredAtStartUp) {
    Audio().SetMusicEnabled(false);
    // The switch survives the restart, so the scene begins silent. Switching on then starts its
    // track at full volume, without a fade.
    Restart();
    StartIn("game play");
    EXPECT_THAT(Started(), IsEmpty());
    Audio().SetMusicEnabled(true);
    EXPECT_THAT(Sounding(), ElementsAre(At(Table, 1)));
}

TEST_F(MusicTest, AnEntryWithoutClipsIsLoggedAndTheMusicGoesOnLater) {
    StartIn("main menu");
    Music().MusicContainer->SetAudioClipInfo({.name = Table});
    Music().MusicContainer->SetAudioClipInfo({.name = "win jingle"});
    Load("game play");
    Music().RunWinJingle();
    // One message for the table track and one for the jingle. Neither failure may leave the player
    // stuck: the menu music is at full volume afterwards.
    EXPECT_EQ(Logs.Count("has no clip"), 2);
    Advance(4.1);
    EXPECT_THAT(Sounding(), ElementsAre(At(Menu, 1)));
}

} // namespace
} // namespace qv::test
