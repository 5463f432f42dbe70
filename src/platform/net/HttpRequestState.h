#pragma once

namespace qv::platform {

// How an HTTP request ended. Finished means that a whole response came, whatever its status.
enum class HttpRequestState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

} // namespace qv::platform
