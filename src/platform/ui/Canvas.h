#pragma once

#include "platform/graphics/Camera.h"
#include "platform/math/Rect.h"

#include <optional>

namespace qv::platform {

enum class RenderMode {
    Camera,  // A plane in the world, in front of a camera.
    Overlay, // Over everything else; its world is the screen, in pixels.
};

// Draws the graphics under it. A root canvas makes its own rectangle cover the screen; a nested one keeps its
// rectangle and takes mode and scale from the root.
class Canvas : public Component {
public:
    RenderMode Mode = RenderMode::Overlay;
    Ref<Camera> WorldCamera; // The main camera when unset. With no camera at all the canvas acts as an overlay.
    float PlaneDistance = 100;
    int SortingOrder = 0;
    bool OverrideSorting = false; // A nested canvas is sorted by its own order instead of its place in the tree.

    // The canvas is scaled so that this many units just fit the safe width and the full height of the screen.
    // Unset, a unit is a pixel.
    std::optional<Vector2> ReferenceSize;

    // The topmost canvas on or above `object`.
    static Canvas* RootOf(const GameObject& object);
    bool IsRoot() const { return RootOf(GetGameObject()) == this; }

    // Of the root canvas: pixels per unit, the camera it is seen through (null: an overlay), and the map from the
    // world positions of the objects under it to the screen.
    float ScaleFactor() const;
    Camera* ViewCamera() const;
    Affine WorldToScreen() const;

    // Brings a root canvas's rectangle up to date. Happens by itself on enabling, on a screen change and every frame.
    void FitToScreen();

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const { return *RootOf(GetGameObject()); }
};

} // namespace qv::platform
