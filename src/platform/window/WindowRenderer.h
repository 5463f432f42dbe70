#pragma once

#include "platform/render/Renderer.h"

#include <memory>

struct SDL_Renderer;

namespace qv::platform {

// Draws into the viewport of `target`, which must outlive it: on the graphics card where there is one that blends
// premultiplied colour, else by copying from a `SoftwareRenderer`.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Renderer& target);

} // namespace qv::platform
