/*
 * Checks playback by pulling samples from the audio output and comparing them with the position
 * that they must come from. `Ramp` makes this possible, since its level equals its time, and
 * mixing at ten samples a second moves an ordinary voice by 0.1 per sample. Mixing itself advances
 * the voices, so consecutive `ExpectMix` calls in a test continue each other. The last tests
 * replace the output with one opened through SDL, with its driver chosen by an environment
 * variable.
 */
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/data/Resources.h"
#include "support/Fake.h"
#include "support/Harness.h"

#include <future>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Its level is its time, so a mixed sample shows where in the clip it came from.
AudioClipPtr Ramp() {
    const auto wave = [](double seconds) { return static_cast<float>(seconds); };
    return std::make_shared<AudioClip>(AudioClip{"ramp", 1, 1000, wave});
}

class AudioTest : public Harness {
protected:
    AudioTest() { source->SetClip(Ramp()); }

    // The next samples, ten to the second.
    static void ExpectMix(const std::vector<float>& expected) {
        // Filled with 9 beforehand, so that silence has to be written by `Mix` and cannot be
        // mistaken for samples left untouched.
        std::vector<float> mono(expected.size(), 9);
        Service<AudioOutput>().Mix(mono, 10);
        EXPECT_THAT(mono, Pointwise(FloatNear(1e-4f), expected));
    }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ASourcePlaysForTheRestOfItsClipInRealTime) {
    // Game time stands still, yet the half second left of the clip runs out after 30 frames,
    // because sounds follow real time.
    Service<Clock>().SetTimeScale(0);
    source->SetTime(0.5f);
    source->Play();
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());

    // A clip that has run out starts from 0 again, not from the earlier seek to 0.5.
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    EXPECT_THAT(Fake<AudioRecorder>().PlayedNames(), ElementsAre("ramp", "ramp"));
    EXPECT_EQ(Fake<AudioRecorder>().Played[0].Position, 0.5);
}

TEST_F(AudioTest, PitchSeekingAndLoopingChangeTheRunningClip) {
    source->Play();
    ExpectMix({0, 0.1f, 0.2f});
    source->SetPitch(3);
    source->SetLoop(true);
    // The first mix ended at 0.3. Pitch 3 makes each sample move by 0.3, so 0.9 is followed by
    // 1.2, which the loop wraps to 0.2.
    ExpectMix({0.3f, 0.6f, 0.9f, 0.2f});
    source->SetTimeSamples(650);
    source->SetLoop(false);
    source->SetVolume(0.5f);
    // Sample 650 of 1000 per second is 0.65, halved by the volume to 0.325. The next is 0.95,
    // giving 0.475, and the one after lies past the end, which stops the source now that looping
    // is off.
    ExpectMix({0.325f, 0.475f, 0});
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AGroupScalesItsSourcesByItsDecibels) {
    auto& mixer = Service<AudioMixer>();
    mixer.AddGroup("Sounds", "Sound Volume");
    // The value is set by the parameter's name, "Sound Volume"; the group's own name is refused.
    EXPECT_FALSE(mixer.SetFloat("Sounds", -3));
    source->SetOutputGroup(mixer.FindGroup("Sounds"));
    // Pitch 0 holds the voice at 0.5, so every mix below reads the same sample and differs by the
    // group's gain alone.
    source->SetPitch(0);
    source->SetTime(0.5f);
    source->Play();

    // The gain is 10 to the power of decibels / 20: -20 gives 0.1 and so 0.05. At +20 the sample
    // would be 5, and the mix is cut to 1.
    const std::pair<float, float> cases[] = {{0, 0.5f}, {-6.0206f, 0.25f}, {-20, 0.05f}, {-80, 0}, {20, 1}};
    for (const auto& [decibels, level] : cases) {
        mixer.SetFloat("Sound Volume", decibels);
        ExpectMix({level});
    }
}

TEST_F(AudioTest, ThePausedListenerHoldsEveryVoice) {
    source->Play();
    Advance(0.5);
    Service<AudioOutput>().SetPaused(true);
    Advance(2);
    ExpectMix({0});
    EXPECT_FALSE(source->IsPlaying());
    Service<AudioOutput>().SetPaused(false);
    // The two seconds spent paused do not count: the voice goes on from 0.5, where the pause
    // caught it.
    ExpectMix({0.5f});
}

TEST_F(AudioTest, SourcesAddUpAndFallSilentWithTheirObjects) {
    source->SetLoop(true);
    source->Play();
    GameObject& copy = source->GetGameObject().Clone();
    copy.GetComponent<AudioSource>()->Play();
    // Both sources run in step, so the second sample is 0.1 + 0.1. With the copy destroyed, the
    // next is a single 0.2.
    ExpectMix({0, 0.2f});
    copy.DestroyImmediate();
    ExpectMix({0.2f});
    source->GetGameObject().SetActive(false);
    // On an inactive object `Play` starts no sound, even though the clip is set to loop.
    source->Play();
    ExpectMix({0, 0});
}

TEST_F(AudioTest, AStandInTuneSoundsItsNotesAndABadOneIsLeftOut) {
    // The tune "bad" has text where a number is needed. It is logged and dropped without taking
    // "a" from the same file along.
    Service<Resources>().Override("Audio/Clips.json", R"({"bad": {"Step": "x"}, "a": {"Step": 1, "Notes": [0, 10]}})");
    EXPECT_FALSE(Service<AudioClips>().Find("bad"));
    EXPECT_TRUE(Logs.Contains("'bad' cannot be read"));

    const AudioClipPtr clip = Service<AudioClips>().Find("a");
    // Two notes of one second each make the length 2. Note 0 is a rest, while note 10 swings ten
    // times a second, so 0.025 into it is a crest and 0.075 a trough.
    EXPECT_EQ(clip->Length, 2);
    EXPECT_EQ(clip->Wave(0.025), 0);
    EXPECT_GT(clip->Wave(1.025), 0.3f);
    EXPECT_LT(clip->Wave(1.075), -0.3f);
    EXPECT_EQ(clip->Wave(2), 0);
}

// Chooses SDL's audio driver for one test.
class AudioDeviceTest : public Harness {
protected:
    // The variable belongs to the whole process, so the driver is put back for the tests that
    // follow.
    ~AudioDeviceTest() override { UseDriver("dummy"); }

    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    static AudioOutput& Open() { return Engine::Current().Install<AudioOutput>(SdlAudioOutput::OpenOrSilent()); }
};

TEST_F(AudioDeviceTest, TheDevicePullsSamplesFromAVoice) {
    UseDriver("dummy");
    // Shared because a promise cannot be copied, while the lambda that holds it may have to be.
    const auto asked = std::make_shared<std::promise<void>>();
    const auto wave = [asked](double seconds) {
        // A promise may be fulfilled once; a second `set_value` would throw. The clip does not
        // loop, so time 0 is asked for once.
        if (seconds == 0)
            asked->set_value();
        return 0.0f;
    };
    Open().Start({std::make_shared<AudioClip>(AudioClip{.Length = 1, .Wave = wave})});
    // The 30 seconds are a limit for a slow machine; the wait ends as soon as the first sample is
    // pulled.
    EXPECT_EQ(asked->get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST_F(AudioDeviceTest, WithoutADeviceItSaysSoAndClipsStillEnd) {
    UseDriver("no such driver");
    AudioOutput& output = Open();
    EXPECT_TRUE(Logs.Contains("No audio device"));
    const auto voice = output.Start({Ramp()});
    Advance(0.5);
    // With no device to pull samples the clock moves the voice on, so it is halfway after 0.5
    // seconds and gone after 1.
    EXPECT_NEAR(output.PositionOf(voice).value(), 0.5, 1e-5);
    Advance(0.5);
    EXPECT_FALSE(output.PositionOf(voice));
}

} // namespace
} // namespace qv::test
