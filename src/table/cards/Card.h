#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace qv {

// The view of one card on the table, taken from the pool "Card".
class Card : public platform::Component {
public:
    // The double-sided body: back on one side, face on the other.
    platform::Ref<platform::MeshRenderer> Body;

    // A face-down card with its pool marker: the deck's template until the decks have their own.
    static platform::GameObject& BuildStandIn(platform::GameObject& parent);
};

} // namespace qv
