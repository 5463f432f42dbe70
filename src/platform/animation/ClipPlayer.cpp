/*
 * Plays clips against the game clock. A frame service holds the players and calls each enabled one
 * in the animate phase; the player then samples its current run and sends the events that have
 * come due. Play and Stop swap the shared run pointer, and that is how a call still in progress
 * learns that its run is over.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace qv::platform {

class ClipPlayer::Runner : public FrameService {
public:
    void Add(ClipPlayer& player) { _players.emplace_back(player); }

    void OnFrame(FramePhase phase) override {
        if (phase != FramePhase::Animate)
            return;
        // Goes by index up to the old count, since adding a player can reallocate the vector; new
        // players wait for the next frame.
        for (std::size_t i = 0, count = _players.size(); i < count; ++i) // An event may add players.
            if (ClipPlayer* player = _players[i]; player && player->IsActiveAndEnabled())
                player->Animate();
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) { return !player; });
    }

private:
    std::vector<Ref<ClipPlayer>> _players;
};

void ClipPlayer::AddClip(AnimationClip clip) {
    // A replacement keeps its slot, so the first clip stays first. A run shares ownership of its
    // own clip and is not affected.
    const auto known = std::ranges::find(_clips, clip.Name(), &AnimationClip::Name);
    (known == _clips.end() ? _clips.emplace_back() : *known) = std::make_shared<AnimationClip>(std::move(clip));
}

bool ClipPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(_clips, name, &AnimationClip::Name);
    if (clip == _clips.end()) {
        Log::Error("'" + GetGameObject().Name() + "' has no animation clip named '" + std::string(name) + "'");
        return false;
    }
    _run = std::make_shared<Run>(Run{*clip, Service<Clock>().Time()});
    return true;
}

std::string ClipPlayer::CurrentClip() const {
    return *_run ? (*_run)->Clip->Name() : std::string();
}

std::string ClipPlayer::Describe() const {
    return *_run ? "clip=\"" + CurrentClip() + '"' : std::string();
}

void ClipPlayer::OnEnable() {
    // Registers once only, as the entry outlasts being disabled.
    if (!std::exchange(*_registered, true))
        Service<Runner>().Add(*this);
    if (*_run) // Asked for while switched off.
        (*_run)->StartTime = Service<Clock>().Time();
}

void ClipPlayer::Animate() {
    if (!IsPlaying())
        return;
    // This copy keeps the run and its clip alive when an event replaces them.
    const std::shared_ptr<Run> run = *_run;
    const double now = Service<Clock>().Time();
    const double length = run->Clip->Length();
    // Catches up on each end that was passed: a looping clip of 2 seconds seen first after 5 plays
    // to its end twice, then up to 1.
    while (Clock::Reached(now, run->StartTime + length)) {
        if (!PlayUpTo(run, length))
            return;
        run->PlayedThrough = true;
        run->Ended = !run->Clip->Loops();
        if (run->Ended)
            return;
        run->StartTime += length;
        run->NextEvent = 0;
    }
    PlayUpTo(run, now - run->StartTime);
}

bool ClipPlayer::PlayUpTo(const std::shared_ptr<Run>& run, double time) {
    run->Clip->Sample(GetGameObject(), static_cast<float>(time));
    const auto& events = run->Clip->Events();
    // Checked before each event, because the one before may have stopped or replaced the run.
    while (*_run == run && run->NextEvent < events.size() && Clock::Reached(time, events[run->NextEvent].Time)) {
        const auto& event = events[run->NextEvent++];
        GetGameObject().SendMessage(event.Method, event.Argument);
    }
    return *_run == run;
}

} // namespace qv::platform
