#pragma once

// Everything that a scene or template builder needs to lay out a screen.

#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/builders/Containers.h"
#include "platform/ui/builders/Controls.h"
#include "platform/ui/layout/LayoutElement.h"
