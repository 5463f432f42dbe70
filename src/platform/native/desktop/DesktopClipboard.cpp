#include "platform/native/desktop/DesktopClipboard.h"

#include "platform/base/Log.h"

#include <SDL.h>

namespace qv::platform {

std::string DesktopClipboard::Text() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Nothing was copied to the clipboard: ") + SDL_GetError());
}

} // namespace qv::platform
