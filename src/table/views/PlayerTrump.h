#pragma once

#include "engine/cards/CardSuit.h"
#include "platform/scene/Component.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"

#include <vector>

namespace qv {

// The trump sign at the seat that made the last marriage.
class PlayerTrump : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Image> Suit;
    std::vector<platform::SpritePtr> SuitSprites; // By suit.

    void SetTrump(CardSuit suit);
    void SetDefaultState();

protected:
    void Start() override { SetDefaultState(); }
};

} // namespace qv
