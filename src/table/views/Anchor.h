#pragma once

namespace qv {

// The screen place of a seat view; the local user's is `Bot`.
enum class Anchor { Bot = 0, Left = 1, Top = 2, Right = 3 };

} // namespace qv
