#pragma once

#include "platform/graphics/Camera.h"
#include "platform/render/BendDeformer.h"
#include "platform/scene/Component.h"

namespace qv {

class Card;

// Moves a card with the pointer while it may be played, bends and tilts it as it rises above the hand, and on
// release hands the drop zone to the card: 0 at or below the drop line (back to the hand), else 1 on the left half
// of the table and 2 on the right.
class CardDrag : public platform::Component {
public:
    // Above the bottom of the safe area; a dragged card's position never goes below it.
    static constexpr float FloorMargin = 12.2f;
    static constexpr float BendPerUnit = 1 / 5.5f; // Degrees of bend per unit above the drop line.
    static constexpr float TiltPerUnit = 1 / 6.5f; // Degrees of tilt per unit above the drop line.

    platform::Ref<qv::Card> Card;
    platform::Ref<platform::BendDeformer> Bend;

    // A drag is in progress.
    bool Drag() const { return _drag; }

    // The floor line and the drop line, for a card of `cardHeight` units.
    static float FloorLine();
    static float DropLine(float cardHeight);
    static int DropZone(platform::Vector2 position, float cardHeight);

    void OnMouseDown();
    void OnMouseDrag();
    void OnMouseUp();

    void SetDefaultState() { _drag = false; }

protected:
    void Start() override;

private:
    bool CanMove() const;
    platform::Camera* MainCamera();
    // The pointer at the card's own screen depth.
    platform::Vector3 PointerPoint();
    void HideShadows();

    platform::Ref<platform::Camera> _mainCam;
    platform::Vector3 _offset;
    bool _drag = false;
};

} // namespace qv
