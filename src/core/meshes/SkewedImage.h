#pragma once

#include "platform/ui/Image.h"

namespace qv {

// An image slanted into a parallelogram about its lower left corner.
class SkewedImage : public platform::Image {
public:
    // Degrees. A positive x leans the top to the right; a positive y lifts the right side.
    float SkewX() const { return skewX; }
    void SetSkewX(float degrees) { skewX = degrees; }
    float SkewY() const { return skewY; }
    void SetSkewY(float degrees) { skewY = degrees; }

    void PopulateMesh(platform::Mesh& mesh) const override;

private:
    float skewX = 0;
    float skewY = 0;
};

} // namespace qv
