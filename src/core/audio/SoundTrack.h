#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/base/Event.h"

namespace qv {

// One playing clip with a source of its own, which removes itself at its end. Its times are real seconds, multiplied
// by the pitch.
class SoundTrack : public platform::Component {
public:
    using ProcessingSound = platform::Event<SoundTrack&>;
    using CompleteSound = platform::Event<SoundTrack&, float /*time_offset*/>;
    using DestroySound = platform::Event<SoundTrack&, bool /*atEndOfSound*/, float /*time_offset*/>;

    CompleteSound complete_action; // Each time the position wraps at the clip's end.
    ProcessingSound start_action;  // When a delayed track starts.
    ProcessingSound processing;    // Every frame.
    DestroySound destroy_action;   // Once, when it ends; not when its object is simply destroyed.

    // Plays on a new object or on `target`. A `loop_time` of 0 plays the clip once, a positive one loops it for that
    // long and a negative one for ever. Null without a clip.
    static SoundTrack* PlaySound(platform::AudioClipPtr clip, float volume, float pitch, float loop_time,
                                 float delay_time, platform::AudioMixerGroupPtr group);
    static SoundTrack* PlaySound(platform::GameObject& target, platform::AudioClipPtr clip, float volume, float pitch,
                                 float loop_time, float delay_time, platform::AudioMixerGroupPtr group);

    template <class List, class Method>
    static bool IsHandlerAttached(const List& list, const platform::Object* owner, Method handler) {
        return list.IsSubscribed(owner, handler);
    }

    void DestroyTrack() { destroyTrack(false); }
    void destroyTrack(bool atEndOfSound);

    // Starts the counting of time anew.
    void InitTrack();

    // The jump counts as time played.
    void setTimePosition(float time);

    platform::AudioSource* AudioSrc() const { return audioSrc; }
    float time_position() const { return _time_position; }
    float playing_time() const { return _playing_time; }
    float life_time() const { return _life_time; }
    float loop_time() const { return _loop_time; }
    float delay_time() const { return _delay_time; }
    double created_time() const { return startTime - _delay_time; }
    bool was_started() const { return _was_started; }
    float length() const { return _length; }

    // Without a source these read 0 and ignore writes.
    float pitch() const { return audioSrc ? audioSrc->Pitch() : 0; }
    void SetPitch(float pitch);
    float volume() const { return audioSrc ? audioSrc->Volume() : 0; }
    void SetVolume(float volume);

private:
    void Update() override;

    void Begin(float loop_time, float delay_time);
    void StartWhenDue(SoundTrack&);
    void MovePosition(float seconds);
    bool HasSourceFinished() const;
    float Wrapped(float position) const;

    platform::Ref<platform::AudioSource> audioSrc;
    bool ownSceneObject = false;
    double startTime = 0;
    double _last_time_position = 0;
    float _time_position = 0;
    float _playing_time = 0;
    float _life_time = 0;
    float _loop_time = 0;
    float _delay_time = 0;
    float _length = 0;
    bool _was_started = false;
    bool destroyed = false;
};

} // namespace qv
