/*
 * Turns pointer events into card movement: a press stores the offset from pointer to card, each
 * drag step adds it to the pointer's point, and the release passes a zone to the card's TryHit.
 * The press has to come first, because OnMouseDrag reuses its _offset.
 */
#include "table/cards/CardDrag.h"

#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "table/cards/Card.h"
#include "table/cards/CardTable.h"

namespace qv {

using namespace platform;

float CardDrag::FloorLine() {
    return -CameraScaler::SafeHeight640() / 2 + FloorMargin;
}

float CardDrag::DropLine(float cardHeight) {
    // Half a card height above the floor: with a safe height of 640 and a card of 100 units, the
    // floor is -307.8 and the drop line -257.8.
    return FloorLine() + cardHeight / 2;
}

int CardDrag::DropZone(Vector2 position, float cardHeight) {
    if (position.y <= DropLine(cardHeight))
        return 0;
    return position.x <= 0 ? 1 : 2;
}

void CardDrag::Start() {
    _mainCam = Camera::Main();
}

Camera* CardDrag::MainCamera() {
    if (!_mainCam)
        _mainCam = Camera::Main();
    return _mainCam;
}

bool CardDrag::CanMove() const {
    return Card && Card->IsValid() && !Card->IsAnimated();
}

Vector3 CardDrag::PointerPoint() {
    const Camera* camera = MainCamera();
    const Vector2 pointer = Service<Input>().Pointer().Position;
    if (!camera)
        return Vector3::From(pointer);
    // The screen point needs a depth to become a world point; the card's own keeps the pointer on
    // the card's plane.
    const float depth = camera->WorldToScreenPoint(GetTransform().Position()).z;
    return camera->ScreenToWorldPoint(Vector3::From(pointer, depth));
}

void CardDrag::HideShadows() {
    if (Card->CardAnimation)
        Card->CardAnimation->HideShadow();
    if (CardTable* table = CardTable::Current())
        table->HideShadowForNextCard(*Card);
}

void CardDrag::OnMouseDown() {
    if (!CanMove())
        return;
    HideShadows();
    if (CardTable* table = CardTable::Current())
        table->HideYourTurn();
    _offset = GetTransform().Position() - PointerPoint();
    _drag = true;
}

void CardDrag::OnMouseDrag() {
    // Set before the CanMove test, so Drag() is true even while the card is animated.
    _drag = true;
    if (!CanMove())
        return;
    HideShadows();
    const Vector3 point = PointerPoint();
    const float dropLine = DropLine(Card->HeigthInUnits());
    float y = point.y + _offset.y;
    if (y < FloorLine())
        y = FloorLine();
    Transform& transform = GetTransform();
    if (y > dropLine && Bend) {
        if (Bend->Enabled()) {
            // A card 55 units above the drop line bends by 10 degrees and tilts by about 8.5.
            Bend->Angle = (y - dropLine) * BendPerUnit;
            transform.SetEulerAngles({(y - dropLine) * TiltPerUnit, 180, 0});
        } else if (Card->CardAnimation) {
            Card->CardAnimation->SetCornerBend();
        }
    } else if (Bend) {
        Bend->Angle = 0;
    }
    transform.SetPosition({point.x + _offset.x, y, point.z + _offset.z});
}

void CardDrag::OnMouseUp() {
    _drag = false;
    if (!CanMove())
        return;
    Card->TryHit(DropZone(GetTransform().Position().XY(), Card->HeigthInUnits()));
}

} // namespace qv
