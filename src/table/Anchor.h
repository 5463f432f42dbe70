#pragma once

namespace qv {

// The side of the table of a seat view: the local user at the bottom, then around the table.
enum class Anchor {
    Bot = 0,
    Left = 1,
    Top = 2,
    Right = 3,
};

} // namespace qv
