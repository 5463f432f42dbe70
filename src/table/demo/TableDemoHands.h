#pragma once

namespace qv {

// The demo's three hands: the user's grouped by suit with one card being dragged up out of it, and two rows of
// backs at the top corners.
void AddTableDemoHands();

} // namespace qv
