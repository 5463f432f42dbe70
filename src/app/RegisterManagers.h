#pragma once

namespace qv {

// Tells the registry the classes of the managers that live in the layers above the core.
void RegisterManagers();

} // namespace qv
