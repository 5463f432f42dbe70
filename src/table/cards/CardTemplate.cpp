/*
 * Assembles a card object in code: the root carries the behaviour components, and child objects
 * carry a flat body, a bendable body, three sprite shadows and a projected one. Build creates the
 * parts first and then links them by reference, as the components work on one another's objects.
 * Register puts Build in the Templates service under Path.
 */
#include "table/cards/CardTemplate.h"

#include "core/art/GameArt.h"
#include "core/pools/PoolObject.h"
#include "platform/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/cards/Card.h"

namespace qv {

using namespace platform;

namespace {

constexpr float ShadowDepth = 1;
constexpr float SideShadowShift = 8;
constexpr float ShadowDrop = -4;
constexpr float ProjectorSize = 195; // Half of the side of a shadow frame.

GameObject& AddChild(GameObject& parent, std::string name, Vector3 position = {}) {
    GameObject& child = GameObject::Create(std::move(name), &parent);
    child.GetTransform().SetLocalPosition(position);
    return child;
}

// Off until a layout or an animation switches it on.
SpriteHighlight& AddShadow(GameObject& card, std::string name, Vector3 position) {
    GameObject& object = AddChild(card, std::move(name), position);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Service<SpriteLibrary>().GetAtlas(GameArt::Pictures)->GetSprite("card shadow"));
    // Transparent as well as disabled, so that enabling the sprite alone does not make the shadow
    // appear at full strength.
    sprite.SetAlpha(0);
    sprite.SetEnabled(false);
    auto& highlight = object.AddComponent<SpriteHighlight>();
    highlight.Sprite = sprite;
    return highlight;
}

CardShadowFast& AddProjectedShadow(GameObject& card) {
    GameObject& object = AddChild(card, "ShadowProjector");
    auto& projector = object.AddComponent<Projector>();
    projector.OrthographicSize = ProjectorSize;
    projector.Axes = Projector::Setup::UpY;
    auto& shadow = object.AddComponent<CardShadowFast>();
    // The shadow is a child of the card, yet CardShadowFast sets its world position from this
    // transform in each late update, which overrides the place it would inherit.
    shadow.transformContainer = card.GetTransform();
    shadow.shadowProjector = projector;
    const SpriteAtlasPtr pictures = Service<SpriteLibrary>().GetAtlas(GameArt::Pictures);
    // CardShadowPose::FrameIndex picks by position in this list, from 0 to 6, so the frames must
    // go in by ascending number.
    for (int frame = 0; frame < GameArt::ProjectedShadowFrames; ++frame)
        shadow.frames.push_back(pictures->GetSprite(GameArt::ProjectedShadowName(frame)));
    object.SetActive(false);
    return shadow;
}

} // namespace

// Face-up cards in the user's hand lie turned over, so their side shadow is behind them at a local depth of -1 and
// falls to the left from a local shift to the right; the other hands lie face down.
GameObject& CardTemplate::Build(GameObject& parent) {
    GameObject& root = GameObject::Create("deck_standard", &parent);
    root.SetTag("Card");
    auto& card = root.AddComponent<Card>();
    auto& animation = root.AddComponent<CardAnimation>();
    auto& drag = root.AddComponent<CardDrag>();
    auto& transparency = root.AddComponent<CardTransparency>();
    root.AddComponent<PoolObject>();
    auto& collider = root.AddComponent<BoxCollider2D>();
    // The same size as the bendable body below, so the touch area matches the card that is drawn.
    collider.Size = Card::Size;

    GameObject& flat = AddChild(root, "OneSidedBody");
    auto& sprite = flat.AddComponent<SpriteRenderer>();
    GameObject& sheet = AddChild(root, "DoubleSidedBody");
    auto& mesh = sheet.AddComponent<MeshRenderer>();
    mesh.Size = Card::Size;
    auto& bend = sheet.AddComponent<BendDeformer>();

    animation.Card = card;
    animation.OneSidedBody = flat;
    animation.DoubleSidedBody = sheet;
    animation.Bend = bend;
    // A half turn about y maps the local offset (8, -4, -1) to (-8, -4, 1): left of the card and
    // behind it. The right shadow has the opposite z, and so lies behind a card that is not
    // turned.
    animation.ShadowLeft = AddShadow(root, "ShadowLeft", {SideShadowShift, ShadowDrop, -ShadowDepth});
    animation.ShadowRight = AddShadow(root, "ShadowRight", {SideShadowShift, ShadowDrop, ShadowDepth});
    animation.ShadowOnTable = AddShadow(root, "ShadowOnTable", {0, 0, -ShadowDepth});
    animation.ShadowProjector = AddProjectedShadow(root).GetGameObject();
    // The starting state is set only now, when the animation has its bodies, bend and shadows to
    // work on.
    animation.DisableBend();
    animation.SetCurrentMeshState(CardAnimation::MeshState::OneSided);

    drag.Card = card;
    // Drag and animation share this one deformer. CardDrag::CanMove turns down an animated card,
    // which keeps a drag from writing the angle during an animation.
    drag.Bend = bend;
    transparency.Renderer = mesh;
    card.CardAnimation = animation;
    card.DoubleSidedBodyMeshRenderer = mesh;
    card.Atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Deck);
    card.spriteRenderer = sprite;
    card.BoxCollider = collider;
    card.CardDrag = drag;
    card.CardTransparency = transparency;
    return root;
}

void CardTemplate::Register() {
    Service<Templates>().Register(Path, Build);
}

} // namespace qv
