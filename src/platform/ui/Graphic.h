#pragma once

#include "platform/graphics/Visual.h"

namespace qv::platform {

// What a canvas draws in an object's rectangle.
class Graphic : public Visual {
public:
    bool RaycastTarget = true; // Catches the pointer, however transparent it is.

    // Multiplies the colour; a control sets it to show that it is pressed or cannot be used.
    Color StateTint;

    Color DrawColor() const { return GetColor() * StateTint; }
    Rect LocalRect() const;

    // One plain quad over the rectangle.
    void PopulateMesh(Mesh& mesh) const override;

protected:
    // Gives the rectangle a size that no longer follows its parent's.
    void SetFixedSize(Vector2 size);
};

} // namespace qv::platform
