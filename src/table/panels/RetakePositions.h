#pragma once

#include "platform/scene/Transform.h"

#include <vector>

namespace qv {

// The places where the cards of a retake claim are laid out, one set per number of cards shown.
class RetakePositions : public platform::Component {
public:
    using Places = std::vector<platform::Ref<platform::Transform>>;

    Places Positions3;
    Places Positions4;
    Places Positions5;
    Places Positions6;
    Places Positions7;
    Places Positions8;
    Places Positions9;
    Places Positions10;

    // The set for 4 to 10 cards; any other count gets the set for 3.
    const Places& GetPositions(int count) const {
        const Places* sets[] = {&Positions4, &Positions5, &Positions6, &Positions7,
                                &Positions8, &Positions9, &Positions10};
        return count >= 4 && count <= 10 ? *sets[count - 4] : Positions3;
    }
};

} // namespace qv
