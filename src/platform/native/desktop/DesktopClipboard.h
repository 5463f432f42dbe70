#pragma once

#include "platform/native/Clipboard.h"

namespace qv::platform {

// The system's clipboard. It needs the window to be open.
class DesktopClipboard : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace qv::platform
