#pragma once

#include "core/pools/PoolSetup.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/controls/Button.h"

#include <vector>

namespace qv {

class Quorvane;

// Starts the table when its scene starts, and builds the skins of the table and the deck with the card pool.
class GameInitiator : public platform::Component {
public:
    // The pool of the table's cards.
    static constexpr const char* CardPool = "Card";
    static constexpr int CardPoolSize = 50;

    platform::Ref<Quorvane> Game;
    platform::Ref<qv::PoolSetup> PoolSetup;

    // Switched off in an offline game.
    std::vector<platform::Ref<platform::Button>> MultyplayerButtons;

    // The world object under which the table skin lies, behind everything else.
    platform::Ref<platform::GameObject> TablesRoot;

    // The size of a card's double-sided sheet.
    platform::Vector2 TwoSidedMesh{180, 265};
    platform::Ref<platform::GameObject> ScoreListTutorial;

    // Puts one card of the deck skin out of sight and fills the pool "Card" with its clones.
    void InitDeck();

    // Puts the table skin under `TablesRoot`, filling it.
    void InitializeTable();

protected:
    void Start() override;
};

} // namespace qv
