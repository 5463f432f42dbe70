#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"

namespace qv {

// The cards of the trick in progress.
class CardsOnTable : public platform::Component {
public:
    virtual void Init() {}
    virtual void SetDefaultState() {}
    virtual void SetCards(const CardList& /*cards*/) {}
};

} // namespace qv
