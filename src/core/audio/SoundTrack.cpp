/*
 * Runs a clip on a source made for it and ends it by its own count of time. PlaySound adds both
 * components, and Begin starts the source at once or leaves that to StartWhenDue. Update then
 * moves the position until the loop time is used up or the source has finished. These ends and
 * DestroyTrack all go through destroyTrack, which tells the listeners before it removes anything.
 */
#include "core/audio/SoundTrack.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <limits>

namespace qv {

using namespace platform;

namespace {

double RealTime() {
    return Service<Clock>().UnscaledTime();
}

} // namespace

SoundTrack* SoundTrack::PlaySound(AudioClipPtr clip, float volume, float pitch, float loop_time, float delay_time,
                                  AudioMixerGroupPtr group) {
    if (!clip)
        return nullptr;
    GameObject& object = GameObject::Create("[~SOUND]" + clip->Name);
    SoundTrack* track = PlaySound(object, std::move(clip), volume, pitch, loop_time, delay_time, std::move(group));
    // Lets destroyTrack remove the whole object. On a caller's target only the source and the
    // track are removed.
    track->ownSceneObject = true;
    return track;
}

SoundTrack* SoundTrack::PlaySound(GameObject& target, AudioClipPtr clip, float volume, float pitch, float loop_time,
                                  float delay_time, AudioMixerGroupPtr group) {
    if (!clip)
        return nullptr;
    auto& track = target.AddComponent<SoundTrack>();
    auto& source = target.AddComponent<AudioSource>();
    source.SetOutputGroup(std::move(group));
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetPitch(pitch);
    track.audioSrc = source;
    track.Begin(loop_time, delay_time);
    return &track;
}

void SoundTrack::Begin(float loop_time, float delay_time) {
    _length = audioSrc->Clip()->Length;
    _delay_time = delay_time;
    // For a clip of 3 seconds, 0 gives 3, 10 gives 10, and -1 gives infinity, which the playing
    // time never reaches.
    _loop_time = loop_time == 0 ? _length : loop_time < 0 ? std::numeric_limits<float>::infinity() : loop_time;
    audioSrc->SetLoop(loop_time != 0);
    // Sets the start time to now, so it must run before the delay is added.
    InitTrack();
    if (delay_time > 0) {
        startTime += delay_time;
        processing.Subscribe(this, &SoundTrack::StartWhenDue);
    } else {
        audioSrc->Play();
        _was_started = true;
    }
}

// Runs from the `processing` event of each frame until the start is due, then unsubscribes itself.
// Handlers of `start_action` still read `was_started()` as false.
void SoundTrack::StartWhenDue(SoundTrack&) {
    if (!Clock::Reached(RealTime(), startTime))
        return;
    if (audioSrc)
        audioSrc->Play();
    start_action.Raise(*this);
    _was_started = true;
    processing.Unsubscribe(this, &SoundTrack::StartWhenDue);
}

void SoundTrack::InitTrack() {
    _time_position = _playing_time = 0;
    startTime = _last_time_position = RealTime();
}

void SoundTrack::Update() {
    if (destroyed)
        return;
    const double now = RealTime();
    // The last time is replaced on every frame, even a silent one, so a pause is not added to the
    // position later in one jump. At pitch 2, half a real second moves the track by one second.
    const float seconds = static_cast<float>(now - std::exchange(_last_time_position, now)) * pitch();
    if (_was_started && audioSrc && audioSrc->IsPlaying())
        MovePosition(seconds);
    else if (_was_started && HasSourceFinished())
        destroyTrack(true);

    _life_time += seconds;
    // The track may have ended just above or in a handler. A second destroyTrack then does
    // nothing, and `destroyed` holds back the event.
    if (_playing_time >= _loop_time)
        destroyTrack(true);
    else if (!destroyed)
        processing.Raise(*this);
}

// Silence proves an end only for a source that does not loop, and only while the output is not
// paused. A lost source always counts as finished.
bool SoundTrack::HasSourceFinished() const {
    return !audioSrc || (!audioSrc->Loop() && !Service<AudioOutput>().IsPaused());
}

void SoundTrack::MovePosition(float seconds) {
    _playing_time += seconds;
    _time_position += seconds;
    // With a length of 3, a step from 2.9 to 3.1 wraps to 0.1, which the listeners get as the
    // offset. A step over several ends raises the event once.
    if (_time_position >= _length) {
        _time_position = Wrapped(_time_position);
        complete_action.Raise(*this, _time_position);
    }
}

float SoundTrack::Wrapped(float position) const {
    // A remainder by zero would be NaN.
    return _length > 0 ? std::fmod(position, _length) : 0;
}

void SoundTrack::setTimePosition(float time) {
    if (audioSrc && audioSrc->Clip())
        audioSrc->SetTimeSamples(static_cast<int>(audioSrc->Clip()->Frequency * time));
    // Only the difference is counted: a jump from 2 to 5 adds 3 seconds of playing time, and a
    // jump back takes them off.
    MovePosition(time - _time_position);
}

void SoundTrack::destroyTrack(bool atEndOfSound) {
    // Set before the event, so a handler that ends the track again does not raise it twice.
    if (std::exchange(destroyed, true))
        return;
    destroy_action.Raise(*this, atEndOfSound, Wrapped(_time_position));
    if (ownSceneObject) {
        GetGameObject().Destroy();
        return;
    }
    if (audioSrc)
        audioSrc->Destroy();
    Destroy();
}

void SoundTrack::SetPitch(float pitch) {
    if (audioSrc)
        audioSrc->SetPitch(pitch);
}

void SoundTrack::SetVolume(float volume) {
    if (audioSrc)
        audioSrc->SetVolume(volume);
}

} // namespace qv
