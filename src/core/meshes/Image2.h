#pragma once

#include "platform/ui/Image.h"

namespace qv::UI {

// An image whose nine slices can be shaded as one surface: their second texture coordinate runs from (0, 0) at the
// lower left of the whole image to (1, 1) at its upper right.
class Image2 : public platform::Image {
public:
    void PopulateMesh(platform::Mesh& mesh) const override;
};

} // namespace qv::UI
