#pragma once

#include "platform/math/Vector.h"
#include "platform/ui/Canvas.h"
#include "table/views/Anchor.h"

#include <array>
#include <string>

namespace qv {

class CardsOnTable;
class PlayerView;
class PrevTable;
class PrevTableHelper;
class StatusBar;
class UserPhotoViewer;

// Builders of the table's views, shared by the gameplay scene and the demos. Positions are world units of the
// table's frame (1138 × 640 around the centre); on a canvas of that reference size they are canvas units too.
namespace TableViewBuilders {

// One seat on `canvas`: avatar in its league frame and ring with the timer and backlight, the league mark and the
// offline sign, name and score plate with the bolts, barrels and surrender bolts under it, bid panel, trump sign and
// the bid, phrase and marriage balloons. `side` is 1 when the balloons and the bid panel go right of the avatar, -1
// when they go left. A short press on the avatar opens the player's profile, a long one `photoViewer` (may be null).
PlayerView& AddSeat(platform::Canvas& canvas, std::string name, Anchor anchor, platform::Vector2 at, float side,
                    float scale = 1, UserPhotoViewer* photoViewer = nullptr);

// The status bar, its first line's left edge at `at`.
StatusBar& AddStatusBar(platform::Canvas& canvas, platform::Vector2 at, float width);

// The slots of a trick's cards, by anchor Bot, Left, Top, Right.
CardsOnTable& AddCardsOnTable(platform::GameObject& root, const std::array<platform::Vector3, 4>& slots);

// The two trick animators; a trick won at an anchor gathers at that anchor's point.
PrevTable& AddPrevTable(platform::GameObject& root, const std::array<platform::Vector3, 4>& gathers);

// The last-trick view at `at`, its copies at `scale`, coming in from `moverDistance` beyond the winner's side; the
// blackout dims the whole frame.
PrevTableHelper& AddPrevTableHelper(platform::GameObject& root, platform::Vector3 at, float scale,
                                    float moverDistance);

} // namespace TableViewBuilders

} // namespace qv
