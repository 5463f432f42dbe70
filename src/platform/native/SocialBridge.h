#pragma once

#include <string>

namespace qv::platform {

// How a social network's bridge reaches the client: on the next frame, `method` is called by name on the components
// of the object at `objectPath`.
void SendBridgeMessage(std::string objectPath, std::string method, std::string text);

} // namespace qv::platform
