#pragma once

#include "core/popups/Popup.h"

namespace qv {

// A popup that the plain show and hide leave alone.
class PopupTween : public Popup {
public:
    using Popup::Popup;
    using Popup::Show;

    void Show(const PopupArgsPtr&) override {}
    void Hide() override {}
};

} // namespace qv
