#pragma once

namespace qv {

// The card object that the pool "Card" is filled with.
struct CardTemplate {
    static constexpr const char* Path = "Quorvane/Decks/deck_standard";

    static void Register();
};

} // namespace qv
