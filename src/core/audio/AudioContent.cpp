/*
 * Sets up the mixer groups and the templates from which the sound tables are made.
 * RegisterAudioContent only stores a recipe for each table; the JSON is read when a template is
 * instantiated, and the entries land in the AudioInfoContainer of a new object. Unreadable entries
 * and unknown clips are logged and left out, so one mistake does not cost the whole table.
 */
#include "core/audio/AudioContent.h"

#include "core/audio/AudioInfoContainer.h"
#include "core/audio/MixerVolume.h"
#include "platform/Engine.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/Templates.h"

namespace qv {

using namespace platform;

namespace {

AudioClipInfo ReadEntry(const Json& entry) {
    // A missing name throws, as do missing clips below, and ReadTable catches it. The other fields
    // have defaults.
    AudioClipInfo info{.name = entry.at("name"),
                       .description = entry.value("description", ""),
                       .volume = entry.value("volume", 1.0f),
                       .solo = entry.value("solo", false),
                       .priority = entry.value("priority", false),
                       .loop = entry.value("loop", false)};
    for (const std::string& name : entry.at("clips").get<std::vector<std::string>>()) {
        // An unknown clip is skipped but the entry stays, possibly with no clips at all, so
        // players must check for that.
        if (AudioClipPtr clip = Service<AudioClips>().Find(name))
            info.clips.push_back(std::move(clip));
        else
            Log::Error("The sound '" + info.name + "' names the unknown clip '" + name + "'");
    }
    return info;
}

std::vector<AudioClipInfo> ReadTable(const std::string& path) {
    std::vector<AudioClipInfo> table;
    // A resource that cannot be loaded gives an empty table.
    for (const Json& entry : Service<Resources>().LoadJson(path).value_or(Json::array())) {
        // The try stands inside the loop so that the entries after a bad one are still read.
        try {
            table.push_back(ReadEntry(entry));
        } catch (const Json::exception& error) {
            Log::Error("An entry of " + path + " cannot be read: " + error.what());
        }
    }
    return table;
}

// The template has the name of the resource it is read from.
void RegisterTable(const std::string& path) {
    // The path is copied into the template, which runs after this call has returned.
    Service<Templates>().Register(path, [path](GameObject& parent) -> GameObject& {
        GameObject& table = GameObject::Create("Audio Container", &parent);
        table.AddComponent<AudioInfoContainer>().clips = ReadTable(path);
        return table;
    });
}

} // namespace

void RegisterAudioContent() {
    Service<AudioMixer>().AddGroup("Sounds", std::string(SoundVolumeParameter));
    Service<AudioMixer>().AddGroup("Music", std::string(MusicVolumeParameter));
    RegisterTable("Quorvane/Audio/Sounds");
    RegisterTable("Quorvane/Audio/Music");
}

} // namespace qv
