#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace qv {

// The screen places at which the cards of a retake claim are laid out, one list per number of cards.
class RetakePositions : public platform::Component {
public:
    std::vector<platform::Vector3> Positions3;
    std::vector<platform::Vector3> Positions4;
    std::vector<platform::Vector3> Positions5;
    std::vector<platform::Vector3> Positions6;
    std::vector<platform::Vector3> Positions7;
    std::vector<platform::Vector3> Positions8;
    std::vector<platform::Vector3> Positions9;
    std::vector<platform::Vector3> Positions10;

    // Counts 4 to 10 have their own list; every other count takes the list of three.
    const std::vector<platform::Vector3>& GetPositions(int count) const;
};

} // namespace qv
