#pragma once

#include "platform/graphics/Camera.h"
#include "platform/scene/Component.h"
#include "table/cards/CardDrag.h"

namespace qv {

// Once a frame: a press that begins on a card (an object tagged "Card", with nothing that catches the pointer over
// it) goes to that card's drag, then a drag every frame the press is held, and one release wherever it ends.
class CardsInputSystem : public platform::Component {
public:
    static constexpr const char* CardTag = "Card";

protected:
    void Start() override;
    void Update() override;

private:
    // The card's drag under a screen point; null when something else is on top there.
    static CardDrag* CardAt(platform::Vector2 point);
    void Release();

    platform::Ref<platform::Camera> _mainCam;
    platform::Ref<CardDrag> _lastCollider;
};

} // namespace qv
