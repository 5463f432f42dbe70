#pragma once

#include "platform/scene/RectTransform.h"

namespace qv {

// Base of the components that play a popup's opening and closing. In every variant a show interrupts a hide, and a
// hide a show.
class PopupAnim : public platform::Component {
public:
    bool IsOpened() const { return _isOpened; }

    virtual void ShowImmediately() { _isOpened = true; }
    virtual void Show() { _isOpened = true; }

    // A variant that does not grow out of a rectangle plays its usual opening.
    virtual void Show(const platform::RectTransform& /*sourceRect*/) { Show(); }

    virtual void Hide() { _isOpened = false; }
    virtual void HideImmediately() { _isOpened = false; }

protected:
    bool _isOpened = false;
};

} // namespace qv
