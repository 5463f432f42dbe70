#pragma once

#include "core/gallery/UserPhotoViewer.h"
#include "platform/ui/builders/Graphics.h"

namespace qv {

// The full-size photo view with its report confirmation, closed, over the whole of `parent` (a canvas of the
// reference size 1334 by 750). A tap beside the photo closes it.
UserPhotoViewer& AddPhotoViewer(platform::ui::Parent parent);

} // namespace qv
