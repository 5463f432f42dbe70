#pragma once

#include "platform/render/DrawList.h"

namespace qv::platform {

class Camera;

// What is on the screen now: the world through the main camera, then every canvas.
DrawList ViewOfScreen();

// What `camera` would show on `width` x `height` pixels: the world, then the canvases that are seen through it.
DrawList ViewOfCamera(const Camera& camera, int width, int height);

} // namespace qv::platform
