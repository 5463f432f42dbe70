/*
 * Turns notes listed in a JSON resource into clips whose sound is computed on demand. The
 * constructor reads each entry into a tune, which becomes the clip's wave function; lookups then
 * only search the finished map. An entry that cannot be read is logged and left out, and the
 * others still load.
 */
#include "platform/audio/AudioClips.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qv::platform {

namespace {

constexpr std::string_view TunesPath = "Audio/Clips";
constexpr double Peak = 0.4;
constexpr double AttackSeconds = 0.003;

// Plucked notes of equal length. Each starts and ends in silence, so nothing clicks.
struct Tune {
    std::vector<double> Notes; // Hertz; 0 is a rest.
    double Step = 0;           // Seconds per note.

    float operator()(double seconds) const {
        const double index = std::floor(seconds / Step);
        // Written as a negation so that NaN, which a step of 0 gives at time 0, also ends in
        // silence.
        if (!(index >= 0 && index < Notes.size()))
            return 0;
        const double age = seconds - index * Step;
        const double left = 1 - age / Step;
        // Rises in a straight line over the attack, then falls with the square of the time left:
        // halfway through a note of 0.2 seconds it is 0.25.
        const double envelope = std::min(age / AttackSeconds, left * left);
        const double hertz = Notes[static_cast<std::size_t>(index)];
        return static_cast<float>(Peak * envelope * std::sin(2 * std::numbers::pi * hertz * age));
    }
};

AudioClipPtr ReadClip(const std::string& name, const Json& entry) {
    // A negative step becomes 0, so the clip has no length and a voice counts it as ended.
    const Tune tune{entry.at("Notes").get<std::vector<double>>(), std::max(0.0, entry.at("Step").get<double>())};
    const auto length = static_cast<float>(tune.Step * tune.Notes.size());
    return std::make_shared<AudioClip>(AudioClip{.Name = name, .Length = length, .Wave = tune});
}

} // namespace

AudioClips::AudioClips() {
    const Json tunes = Service<Resources>().LoadJson(TunesPath).value_or(Json::object());
    for (const auto& [name, entry] : tunes.items()) {
        try {
            _clips.emplace(name, ReadClip(name, entry));
        } catch (const Json::exception& error) {
            Log::Error("The audio clip '" + name + "' cannot be read: " + error.what());
        }
    }
}

AudioClipPtr AudioClips::Find(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

} // namespace qv::platform
