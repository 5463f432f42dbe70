/*
 * Keeps the number and its label in step, and closes the list after a choice.
 */
#include "core/selection/dropdown/IntDropDown.h"

namespace qv {

void IntDropDown::AssignValue(int value) {
    _value = value;
    ValueLabel->SetText(std::to_string(value));
}

void IntDropDown::SetValue(int value) {
    AssignValue(value);
    HideScroll();
}

} // namespace qv
