#pragma once

#include <optional>
#include <string>

namespace qv::platform {

// How a social network's bridge reaches the client: on the next frame, `method` is called by name on the components
// of the object at `objectPath` that declare it. A message without a text is dropped.
void SendBridgeMessage(std::string objectPath, std::string method, std::optional<std::string> text);

} // namespace qv::platform
