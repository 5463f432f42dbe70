/*
 * Follows single sound tracks from start to removal. A witness component subscribes to a track's
 * events and writes them with their clip offsets into one string, so a test checks the kind, order
 * and timing of events in a single comparison. The clip lasts one second, and the steps are binary
 * fractions, which lets the times be compared exactly.
 */
#include "core/audio/SoundTrack.h"
#include "support/Harness.h"

#include <sstream>

namespace qv::test {
namespace {

using namespace platform;

struct Witness : Component {
    std::string Trace;

    void Started(SoundTrack&) { Trace += "start "; }
    void Wrapped(SoundTrack&, float offset) { Note("wrap", offset); }
    // Separates a track that ran out from one that was destroyed early.
    void Ended(SoundTrack&, bool atEnd, float offset) { Note(atEnd ? "end" : "cut", offset); }

    void Note(const char* what, float offset) {
        std::ostringstream text;
        text << what << '@' << offset << ' ';
        Trace += text.str();
    }
};

class SoundTrackTest : public Harness {
protected:
    // Subscribes after the track is created, so only events raised later are seen. The returned
    // reference turns false once the track is gone.
    Ref<SoundTrack> Watch(SoundTrack* track) {
        track->start_action.Subscribe(&witness, &Witness::Started);
        track->complete_action.Subscribe(&witness, &Witness::Wrapped);
        track->destroy_action.Subscribe(&witness, &Witness::Ended);
        return track;
    }

    const AudioClipPtr clip = std::make_shared<AudioClip>(AudioClip{"tune", 1});
    Witness& witness = Spawn<Witness>();
};

TEST_F(SoundTrackTest, ADelayedLoopRunsAtItsPitchForItsTimeAndRemovesItsObject) {
    const auto track = Watch(SoundTrack::PlaySound(clip, 1, 3, 2.5f, 0.5f, nullptr));
    EXPECT_TRUE(SoundTrack::IsHandlerAttached(track->start_action, &witness, &Witness::Started));
    EXPECT_FALSE(SoundTrack::IsHandlerAttached(track->processing, &witness, &Witness::Started));
    Step(3, 0.125);
    EXPECT_FALSE(Find("[~SOUND]tune").GetComponent<AudioSource>()->IsPlaying());
    Step(7, 0.125);
    // Ten steps make 1.25 seconds. Without the 0.5-second delay, 0.75 seconds at pitch 3 give 2.25
    // of playing time; the life time counts the delay too, 1.25 times 3.
    EXPECT_EQ(track->playing_time(), 2.25f);
    EXPECT_EQ(track->life_time(), 3.75f);
    Step(1, 0.125);
    // Each step plays 0.375 of the clip. The position passes 1 at 1.125 and 2 at 2.25, hence the
    // two wraps; the next step reaches 2.625, beyond the limit of 2.5.
    EXPECT_EQ(witness.Trace, "start wrap@0.125 wrap@0.25 end@0.625 ");
    EXPECT_FALSE(GameObject::FindInScene("[~SOUND]tune"));
}

TEST_F(SoundTrackTest, APausedListenerDoesNotEndATrackButItsClipsEndDoes) {
    const auto track = Watch(SoundTrack::PlaySound(witness.GetGameObject(), clip, 1, 1, 0, 0, nullptr));
    Service<AudioOutput>().SetPaused(true);
    // Three seconds pass on a one-second clip, but the pause holds its position.
    Step(3, 1);
    Service<AudioOutput>().SetPaused(false);
    Step(1, 0.75);
    EXPECT_EQ(witness.Trace, "");
    Step(1, 0.5);
    // The clip ends within this step, and the offset reported is the last position seen, 0.75.
    // Only the audio source is removed, as the object belongs to the caller.
    EXPECT_EQ(witness.Trace, "end@0.75 ");
    EXPECT_FALSE(track);
    EXPECT_FALSE(witness.GetComponent<AudioSource>());
}

TEST_F(SoundTrackTest, AnEndlessTrackCanBeMovedAndIsCutOnce) {
    const auto track = Watch(SoundTrack::PlaySound(clip, 1, 1, -1, 0, nullptr));
    // A hundred loops pass in one step, yet only one wrap is reported.
    Step(1, 100.25);
    track->setTimePosition(0.75f);
    EXPECT_EQ(track->AudioSrc()->Time(), 0.75f);
    // Moving changes the place within the current loop and keeps the 100 loops already played.
    EXPECT_EQ(track->playing_time(), 100.75f);
    track->DestroyTrack();
    track->DestroyTrack();
    EXPECT_EQ(witness.Trace, "wrap@0.25 cut@0.75 ");
}

} // namespace
} // namespace qv::test
