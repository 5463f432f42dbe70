#pragma once

namespace qv {

class Quorvane;

// The card table's popups, in the controller that the scene "game play" gets as the menu gets its own: no session,
// no connection, no chips, no gems, server maintenance and update client; a seat's profile with its photo, a gift's
// detail and the gift settings; and the store in the in-game menu, which every way into the store opens at the table.
void InstallTablePopups(Quorvane& table);

} // namespace qv
