#pragma once

namespace qv {

// The seats, the trick on the table, the last-trick view and the status bar of the table demo, on a real controller.
void AddTableDemoSeats();

} // namespace qv
