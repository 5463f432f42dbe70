#pragma once

namespace qv {

// Where a card lies. A card in a hand has its seat, 1 to 3, as its status.
struct CardStatus {
    static constexpr int Deck = 0;
    static constexpr int Widow = 10;
    static constexpr int Table = 20; // Plus the seat that played it.
    static constexpr int Taken = 30; // Plus the seat that took it.

    static constexpr bool IsHand(int status) { return status > Deck && status < Widow; }
    static constexpr bool IsWidow(int status) { return status >= Widow && status < Table; }
    static constexpr bool IsTable(int status) { return status >= Table && status < Taken; }
    static constexpr bool IsTaken(int status) { return status >= Taken && status < Taken + 10; }
};

} // namespace qv
