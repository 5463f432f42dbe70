/*
 * Picks the list with a switch and returns a reference into the component, so the result must not
 * outlive the component.
 */
#include "table/panels/RetakePositions.h"

namespace qv {

const std::vector<platform::Vector3>& RetakePositions::GetPositions(int count) const {
    switch (count) {
    case 4:
        return Positions4;
    case 5:
        return Positions5;
    case 6:
        return Positions6;
    case 7:
        return Positions7;
    case 8:
        return Positions8;
    case 9:
        return Positions9;
    case 10:
        return Positions10;
    default:
        return Positions3;
    }
}

} // namespace qv
