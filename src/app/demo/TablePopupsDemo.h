#pragma once

#include <functional>

namespace qv {

// Development scenes for pictures: the popups of the card table over a dealt offline game, each as the table opens it.
// `buildTable` builds the scene "game play".
struct TablePopupsDemo {
    static void Register(std::function<void()> buildTable);
};

} // namespace qv
