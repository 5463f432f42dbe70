#pragma once

namespace qv {

// A development scene of the table's cards: the 24 faces, the backs of other skins, a deal, throws, a fan of the
// user's hand and a faded card.
struct TableDemo {
    static constexpr const char* SceneName = "table demo";

    static void Register();
};

} // namespace qv
