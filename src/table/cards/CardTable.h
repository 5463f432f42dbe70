#pragma once

#include <string>

namespace qv {

class Card;

// What a card asks of the table controller. The controller derives from this besides `ActiveTable`, so that a card
// finds it as `ActiveTable::Current`.
class CardTable {
public:
    virtual ~CardTable() = default;

    // The card-back skin to show: a free room's, else the user's own.
    virtual std::string CurrentSkinCardBack() const = 0;

    // The user has dropped `card` in `cardZone`: 0 back onto the hand, 1 and 2 the left and right of the table.
    virtual void SendCardMove(Card& card, int cardZone) = 0;

    // The user has started to drag `card`: the card after it in the user's hand drops its side shadow, and the
    // your-turn banner goes.
    virtual void HideShadowForNextCard(Card& card) = 0;
    virtual void HideYourTurn() = 0;

    // A hand has taken a card given to it: the local seat, when it is to play, asks for its turn again.
    virtual void UpdateWaitForIfPosible() = 0;

    // The controller of the game being played; null outside a game.
    static CardTable* Current();
};

} // namespace qv
