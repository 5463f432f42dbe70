#include "platform/native/RemoteConfig.h"

#include "platform/Engine.h"

#include <utility>

namespace qv::platform {

void RemoteConfig::SetDefaults(RemoteValues defaults, std::function<void()> done) {
    _defaults = std::move(defaults);
    Engine::Current().Post(std::move(done));
}

void RemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) {
    const bool fresh = Service<Clock>().UtcNow() < _lastFetch.FetchTime + cacheExpiration;
    if (_lastFetch.Status == FetchStatus::Success && fresh) {
        Engine::Current().Post([done] { done(FetchTaskState::Completed); });
        return;
    }
    _lastFetch = {.FetchTime = _lastFetch.FetchTime};
    Download([this, done](const RemoteAnswer& answer) { done(Accept(answer)); });
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    const bool changed = _fetched.has_value();
    if (changed)
        _active = *std::exchange(_fetched, std::nullopt);
    Engine::Current().Post([done, changed] { done(changed); });
}

bool RemoteConfig::GetBool(const std::string& key) const {
    for (const RemoteValues* values : {&_active, &_defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return false;
}

FetchTaskState RemoteConfig::Accept(const RemoteAnswer& answer) {
    if (answer.Cancelled)
        return FetchTaskState::Cancelled;
    if (answer.Failure != FetchFailure::None) {
        _lastFetch = {FetchStatus::Failure, answer.Failure, _lastFetch.FetchTime, answer.ThrottledUntil};
        return FetchTaskState::Faulted;
    }
    _lastFetch = {.Status = FetchStatus::Success, .FetchTime = Service<Clock>().UtcNow()};
    _fetched = answer.Values;
    return FetchTaskState::Completed;
}

} // namespace qv::platform
