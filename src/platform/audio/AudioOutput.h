#pragma once

#include "platform/audio/Voice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace qv::platform {

// The listener: holds the voices that sound. A backend moves them on, perhaps from a thread of its own; game code
// reaches them through `AudioSource`.
class AudioOutput {
public:
    using VoiceId = std::uint64_t; // 0 is none.

    static std::unique_ptr<AudioOutput> CreateDefault();
    virtual ~AudioOutput() = default;

    // While paused, every voice is silent and keeps its place.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    // The id of a voice that has ended is ignored.
    virtual VoiceId Start(Voice voice);
    void Change(VoiceId id, const std::function<void(Voice&)>& change);
    void Stop(VoiceId id);
    std::optional<double> PositionOf(VoiceId id) const;

    // Writes the next samples of all voices together.
    void Mix(std::span<float> mono, int samplesPerSecond);

protected:
    // Lets time pass unheard.
    void Skip(double seconds);

private:
    void MoveVoices(const std::function<void(Voice&)>& move);

    mutable std::mutex _lock;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = 0;
    std::atomic<bool> _paused = false;
};

} // namespace qv::platform
