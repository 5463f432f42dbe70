#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

namespace qv {

// The cards of the trick in progress.
class CardsOnTable : public platform::Component {
public:
    virtual void Init() {}
    virtual void SetDefaultState() {}
    virtual void SetCards(const CardList& /*cards*/) {}

    virtual CardViews ExtractCards() { return {}; }
    // The trick flies to the seat at `winner`.
    virtual void GrabFromTable(qv::Anchor /*winner*/) {}
};

} // namespace qv
