#pragma once

namespace qv {

// A development scene of the table's cards: the 24 faces, the backs of other skins, a deal, throws, a small fan, a
// faded card, the three hands with a card being dragged out of the user's, and a deal; and a scene of the seats with
// their timer, bids, balloons and trump sign, the status bar, a trick and the last-trick view.
struct TableDemo {
    static constexpr const char* SceneName = "table demo";
    static constexpr const char* SeatsSceneName = "table seats demo";

    static void Register();
};

} // namespace qv
