#pragma once

namespace qv {

// A development scene of the table's cards: the 24 faces, the backs of other skins, a deal, throws, a small fan, a
// faded card, and the three hands with a card being dragged out of the user's.
struct TableDemo {
    static constexpr const char* SceneName = "table demo";

    static void Register();
};

} // namespace qv
