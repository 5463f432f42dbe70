#pragma once

#include "platform/render/BendDeformer.h"
#include "platform/scene/Component.h"

namespace qv {

class Card;

// Moves a card with the pointer while it may be played. Here only the state that the card resets.
class CardDrag : public platform::Component {
public:
    platform::Ref<qv::Card> Card;
    platform::Ref<platform::BendDeformer> Bend;

    // A drag is in progress.
    bool Drag() const { return _drag; }

    void SetDefaultState() { _drag = false; }

private:
    bool _drag = false;
};

} // namespace qv
