#pragma once

namespace qv::platform {

// Some libraries below SDL print their own errors to standard error: the sound library when there is no sound card,
// the Wayland client when there is no compositor. SDL reports the failure that matters, and the client says what it
// means, so from this call on those lines go into the engine log as information. A library that is absent is left.
void RouteSystemLibraryLogs();

} // namespace qv::platform
