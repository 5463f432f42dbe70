#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"

namespace qv {

// The three widow cards.
class Widow : public platform::Component {
public:
    virtual void SetDefaultState() {}

    // Rebuilds the widow without animation; `waitFor` is the seat whose turn it is.
    virtual void SetCards(const CardList& /*cards*/, int /*waitFor*/) {}
};

} // namespace qv
