#pragma once

#include "engine/cards/CardValue.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/sprites/SpriteAtlas.h"
#include "table/cards/CardAnimation.h"
#include "table/cards/CardDrag.h"
#include "table/cards/CardTransparency.h"

#include <optional>
#include <string_view>

namespace qv {

// The view of one card on the table, taken from the pool "Card": what it shows, whether it lies face up and whether
// the user may play it now.
class Card : public platform::Component {
public:
    // The card at scale 1, in world units.
    static constexpr platform::Vector2 Size{180, 265};

    platform::Ref<qv::CardAnimation> CardAnimation;
    platform::Ref<platform::MeshRenderer> DoubleSidedBodyMeshRenderer; // Material 0 the back, 1 the face.
    platform::SpriteAtlasPtr Atlas; // A sprite per card code, and the deck's own back under the hidden code.
    platform::Ref<platform::SpriteRenderer> spriteRenderer; // The flat body.
    platform::Ref<platform::BoxCollider2D> BoxCollider;
    platform::Ref<qv::CardDrag> CardDrag;
    platform::Ref<qv::CardTransparency> CardTransparency;
    int Group = -1;          // The suit group in the user's hand; -1 for none.
    bool ShowShadow = false; // Set by the hand layout.

    // None shows a back.
    const std::optional<CardValue>& Value() const { return _value; }
    void SetValue(std::optional<CardValue> value);

    // With no value, logs and changes nothing.
    void SetStatus(int status);

    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool opened);
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool valid);
    bool IsAnimated() const;

    float WidthInUnits() const { return GetTransform().LocalScale().x * Size.x; }
    float HeigthInUnits() const { return GetTransform().LocalScale().y * Size.y; }

    void UpdateCardSprite();
    platform::SpritePtr GetBackSprite() const;
    platform::SpritePtr GetSprite(std::string_view code) const;

    // Fades the double-sided body out (true) or back in.
    void MakeTransparency(bool value);

    // The user has dropped the card: a face-up valid card becomes invalid, then the table decides what the drop means.
    void TryHit(int cardZone);

    // Neutral again, for the next user of the pool.
    void SetDefaultState();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::optional<CardValue> _value;
    bool _isOpened = false;
    bool _isValid = false;
};

} // namespace qv
