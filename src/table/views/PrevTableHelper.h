#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"

namespace qv {

// Shows the last trick beside the seat that won it.
class PrevTableHelper : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void SetCards(const CardList& /*cards*/, Anchor /*winner*/) {}
};

} // namespace qv
