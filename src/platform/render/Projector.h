#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// Casts its material's texture, darkened to black, straight onto the table: a quad that faces the viewer at its
// object's position, in the world's depth order, turned as its object is turned about the axis it casts along. Like a
// lens it takes no scale from its object.
class Projector : public Component {
public:
    // How the object is set up: looking along the view (its z axis), or as a lamp above a floor whose y axis points
    // up from the table, towards the viewer.
    enum class Setup { AlongZ, UpY };

    float Opacity = 1;
    platform::Material Material;  // Its texture is what is cast; none casts a plain rectangle.
    float OrthographicSize = 100; // Half the height of the cast, in world units.
    float AspectRatio = 1;        // Width over height.
    int SortingOrder = 0;         // Shared with sprites and meshes.
    Setup Axes = Setup::AlongZ;

    // The cast in its own space, centred on the object.
    Rect LocalRect() const;

    // The object's place and turn, without its scale.
    Affine ToWorld() const;

    // `toScreen` takes the space of `ToWorld` to pixels and depth.
    void Draw(DrawList& frame, const Affine& toScreen) const;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Transient<Mesh> _mesh;
};

} // namespace qv::platform
