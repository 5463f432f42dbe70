#pragma once

#include <filesystem>

namespace qv::platform {

// Marks a data folder as the one of a running client, so that a second launch on it can hand its link over instead of
// running beside it. The lock goes with the process, however it ends, and no program it starts inherits it.
class ClientLock {
public:
    static constexpr const char* FileName = "client.lock";

    enum class State {
        Held,          // By this process, while the object lives.
        HeldElsewhere, // Another client runs on the folder.
        Unavailable,   // The lock file cannot be opened: nothing is known.
    };

    explicit ClientLock(const std::filesystem::path& folder);
    ~ClientLock();
    ClientLock(const ClientLock&) = delete;
    ClientLock& operator=(const ClientLock&) = delete;

    State GetState() const { return _state; }

private:
    int _descriptor = -1;
    State _state = State::Unavailable;
};

} // namespace qv::platform
