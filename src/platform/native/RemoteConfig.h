#pragma once

#include "platform/time/Clock.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qv::platform {

enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailure { None, Throttled, Error };
enum class FetchTaskState { Completed, Faulted, Cancelled };

using RemoteValues = std::map<std::string, bool>;

struct FetchInfo {
    FetchStatus Status = FetchStatus::Pending;
    FetchFailure Failure = FetchFailure::None;
    DateTime FetchTime; // Of the last fetch that succeeded.
    DateTime ThrottledUntil;
};

// What a backend brings back. With a task that is cancelled or a failure, the values do not count.
struct RemoteAnswer {
    RemoteValues Values;
    FetchFailure Failure = FetchFailure::None;
    DateTime ThrottledUntil;
    bool Cancelled = false;
};

// Switches set from afar. A fetched value counts only once it is activated. Callbacks run on a later frame.
class RemoteConfig {
public:
    static std::unique_ptr<RemoteConfig> CreateDefault();
    virtual ~RemoteConfig() = default;

    void SetDefaults(RemoteValues defaults, std::function<void()> done);

    // Asks again unless the last successful fetch is younger than `cacheExpiration`.
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done);
    const FetchInfo& LastFetch() const { return _lastFetch; }

    // The callback is told whether there were fetched values to activate.
    void Activate(std::function<void(bool)> done);

    // The activated value, else the default, else false.
    bool GetBool(const std::string& key) const;

protected:
    virtual void Download(std::function<void(const RemoteAnswer&)> done) = 0;

private:
    FetchTaskState Accept(const RemoteAnswer& answer);

    RemoteValues _defaults;
    RemoteValues _active;
    std::optional<RemoteValues> _fetched;
    FetchInfo _lastFetch;
};

} // namespace qv::platform
