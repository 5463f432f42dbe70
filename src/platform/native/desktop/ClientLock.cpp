#include "platform/native/desktop/ClientLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qv::platform {

ClientLock::ClientLock(const std::filesystem::path& folder) {
    _descriptor = ::open((folder / FileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_descriptor < 0)
        return;
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    _state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    ::close(_descriptor);
    _descriptor = -1;
}

ClientLock::~ClientLock() {
    if (_descriptor >= 0)
        ::close(_descriptor);
}

} // namespace qv::platform
