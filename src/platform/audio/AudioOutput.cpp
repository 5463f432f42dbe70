/*
 * Holds the sounding voices under one lock, so game code and a mixing thread can both reach them.
 * Mixing and skipping share one step that moves every voice on and then drops those that have
 * ended. From then on their ids are no longer found.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioRecorder.h"

#include <algorithm>

namespace qv::platform {

std::unique_ptr<AudioOutput> AudioOutput::CreateDefault() {
    return std::make_unique<AudioRecorder>();
}

AudioOutput::VoiceId AudioOutput::Start(Voice voice) {
    if (voice.HasEnded())
        return 0;
    const std::scoped_lock lock(_lock);
    // Ids count up from 1, so 0 never matches a voice.
    _voices.emplace(++_lastId, std::move(voice));
    return _lastId;
}

void AudioOutput::Change(VoiceId id, const std::function<void(Voice&)>& change) {
    const std::scoped_lock lock(_lock);
    // Runs under the lock, so the callback must not call back into this output's locking methods.
    if (const auto found = _voices.find(id); found != _voices.end())
        change(found->second);
}

void AudioOutput::Stop(VoiceId id) {
    const std::scoped_lock lock(_lock);
    _voices.erase(id);
}

std::optional<double> AudioOutput::PositionOf(VoiceId id) const {
    const std::scoped_lock lock(_lock);
    const auto found = _voices.find(id);
    return found == _voices.end() ? std::nullopt : std::optional(found->second.Position);
}

void AudioOutput::Mix(std::span<float> mono, int samplesPerSecond) {
    // Voices add to the buffer, and while paused nothing else writes to it.
    std::ranges::fill(mono, 0.0f);
    MoveVoices([&](Voice& voice) { voice.MixInto(mono, samplesPerSecond); });
    // Voices can add up past the range: two at 0.8 make 1.6, cut to 1.
    for (float& sample : mono)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioOutput::Skip(double seconds) {
    MoveVoices([&](Voice& voice) { voice.Skip(seconds); });
}

void AudioOutput::MoveVoices(const std::function<void(Voice&)>& move) {
    if (_paused)
        return;
    const std::scoped_lock lock(_lock);
    for (auto& [id, voice] : _voices)
        move(voice);
    std::erase_if(_voices, [](const auto& entry) { return entry.second.HasEnded(); });
}

} // namespace qv::platform
