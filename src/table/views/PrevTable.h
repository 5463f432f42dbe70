#pragma once

#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/TrickAnamition.h"

namespace qv {

// Carries each finished trick to its winner, on two animators in turn.
class PrevTable : public platform::Component {
public:
    platform::Ref<TrickAnamition> TrickAnimation1;
    platform::Ref<TrickAnamition> TrickAnimation2;

    void GrabPrevTable(TrickAnamition::Cards cards, Anchor anchor);
    void MakeTransparent();
    virtual void SetDefaultState();

private:
    platform::Transient<int> _tableAnimationCounter;
};

} // namespace qv
