/*
 * Builds a scene from two halves: sprites and card meshes in world space, then a canvas panel of
 * widgets. Register stores a function under the scene's name, so nothing is created until the
 * scene is built. In the world half, AddCard and AddHand place cards through AddObject, and
 * looping tweens keep two of them moving. In the panel, AddGauges returns a setter that AddButtons
 * copies into its click handlers, which is how the buttons drive the ring and the bar.
 */
#include "app/demo/PlatformDemo.h"

#include "platform/Engine.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/BendDeformer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{180, 265};
// A mesh card at 0 degrees shows its back, so half a turn brings the face towards the camera.
constexpr float FaceUp = 180; // Degrees about y.

GameObject& AddObject(std::string name, GameObject* parent, Vector3 position, Vector3 angles = {}, float scale = 1) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(angles);
    object.GetTransform().SetLocalScale(Vector3::All(scale));
    return object;
}

SpriteRenderer& ShowSprite(GameObject& object, std::string_view sprite) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(GetSprite(sprite));
    return renderer;
}

// `behind` is a z offset in the card's own space. A card turned by FaceUp has its z axis reversed,
// so it needs -1 where an unturned card needs 1 to get the shadow on its far side.
void AddShadow(GameObject& card, float behind) {
    ShowSprite(AddObject("Shadow", &card, {0, -4, behind}), "card shadow").SetAlpha(0.45f);
}

GameObject& AddCard(std::string name, std::string_view code, Vector3 position, Vector3 angles,
                    std::string_view back = "card_back_standard") {
    GameObject& card = AddObject(std::move(name), nullptr, position, angles, 0.72f);
    auto& body = card.AddComponent<MeshRenderer>();
    body.Size = CardSize;
    // The first material is the back and the second the face, which is what gives FaceUp its
    // meaning.
    body.Materials[0].Show(GetSprite(back));
    body.Materials[1].Show(GetSprite(code));
    return card;
}

void AddHand() {
    constexpr const char* Codes[] = {"rank_9 suit_S", "rank_J suit_S", "rank_10 suit_D", "rank_Q suit_H",
                                     "rank_K suit_H", "rank_A suit_C", "rank_K suit_C"};
    constexpr float DegreesApart = 5.5f;
    constexpr float Radius = 800;
    // The hand's pivot lies Radius below the cards, at y = -160 - 800 = -960. Each arm turns about
    // that point and holds its card 800 units up, which spreads the cards along an arc.
    GameObject& hand = AddObject("Hand", nullptr, {-200, -160 - Radius, 0});
    float index = 0;
    for (const char* code : Codes) {
        // Index 3 stands upright: the first of the seven arms leans by 3 * 5.5 = 16.5 degrees and
        // the last by -16.5. The z step of -5 puts each card in front of the one before, so a
        // change to the number of codes also needs a new middle index.
        GameObject& arm = AddObject(code, &hand, {0, 0, -5 * index}, {0, 0, (3 - index) * DegreesApart});
        GameObject& card = AddObject("Card", &arm, {0, Radius, 0}, {}, 0.72f);
        ShowSprite(card, code);
        AddShadow(card, 1);
        ++index;
    }
}

void AddWorld() {
    AddCamera();
    ShowSprite(AddObject("Table", nullptr, {0, 0, 500}, {}, 1.01f), "table_standard");

    AddShadow(AddCard("Face Card", "rank_A suit_H", {-385, 140, -10}, {0, FaceUp, 8}), -1);
    AddShadow(AddCard("Back Card", "rank_9 suit_C", {-455, 160, 0}, {0, 0, 10}), 1);

    auto& bend = AddCard("Bent Card", "rank_Q suit_S", {-190, 150, -50}, {20, FaceUp, 0}).AddComponent<BendDeformer>();
    bend.GizmoRotation = {0, 0, -45};
    bend.Angle = 70;
    // The bend goes between 70 and 0 degrees, 1.5 seconds each way; Yoyo runs it backwards on
    // every second loop, so there is no jump.
    tween::Field(bend, &BendDeformer::Angle, 0.0f, 1.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);

    GameObject& turning = AddCard("Turning Card", "rank_J suit_D", {0, 150, -50}, {0, 30, -6}, "card_back_demo");
    // The target is the starting rotation plus a full turn on two axes: 30 + 360 = 390 and -6 +
    // 360 = 354. Each loop therefore ends in the pose where the next begins, and linear easing
    // keeps the speed even across the seam.
    tween::Rotate(turning.GetTransform(), {0, 390, 354}, 5, tween::RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
    AddHand();
}

void AddIconRow(Parent panel, std::string name, float y, float size, std::initializer_list<const char*> sprites) {
    auto& row = AddRow(panel, std::move(name), At({0, y}, {400, size}), 6);
    // The sprite's name also serves as the object's name. Eight icons of 44 take 352 of the row's
    // 400 units, which leaves 48 for the gaps.
    for (const char* sprite : sprites)
        AddImage(row, sprite, Sized(size, size), sprite);
}

// A ring and a bar; the function that it returns sets both.
std::function<void(float)> AddGauges(Parent panel, float y) {
    const Place dial = At({-160, y}, {72, 72});
    AddImage(panel, "Dial Track", dial, WidgetSprites::Ring, Theme::Sunken);
    Image& ring = AddImage(panel, "Dial", dial, WidgetSprites::Ring, Theme::Gold);
    ring.Type = ImageType::Filled;
    ring.Fill = FillMethod::Radial;
    ring.Origin = FillOrigin::Top;

    Image& track = AddImage(panel, "Bar Track", At({48, y}, {300, 28}), WidgetSprites::Field, Theme::Sunken);
    // The bar is a child of its track, inset by 5 on each side, so it measures 290 by 18 when
    // full.
    Image& bar = AddImage(track, "Bar", Fill(Insets::All(5)), WidgetSprites::Fill, Theme::Primary);
    bar.Type = ImageType::Filled;
    // The function outlives this call inside the button handlers, so it captures Refs by value and
    // not the local references.
    return [ring = Ref(ring), bar = Ref(bar)](float amount) {
        ring->SetFillAmount(amount);
        bar->SetFillAmount(amount);
    };
}

void AddButtons(Parent panel, float y, const std::function<void(float)>& setGauges) {
    const std::tuple<const char*, const char*, Color, float> buttons[] = {
        {"More", "Demo/Platform/More", Theme::Primary, 0.9f}, {"Less", "Demo/Platform/Less", Theme::Secondary, 0.25f}};
    float x = -103;
    for (const auto& [name, term, color, amount] : buttons) {
        Button& button = AddButton(panel, name, At({x, y}, {190, 64}), Term(term), color);
        // The handler copies the setter and the amount, because both the parameter and the array
        // may be gone by the time of a click.
        button.Clicked.Subscribe(&button, [setGauges, amount = amount] { setGauges(amount); });
        // Flipping the sign puts the second button at 103. It works for exactly two buttons; a
        // third would land on the first.
        x = -x;
    }
}

void AddClippedGroup(Parent panel, float y) {
    Image& box = AddPanel(panel, "Clipped", At({0, y}, {396, 84}), Theme::Sunken);
    box.GetGameObject().AddComponent<Mask>();
    auto& group = Add<CanvasGroup>(box, "Faded");
    group.SetAlpha(0.55f);
    // The card reaches from -121 to 41 before its tilt, while the box ends at -42, so the mask has
    // a large part to cut off.
    AddImage(group, "Card", At({-125, -40}, {110, 162}), "rank_10 suit_H").GetTransform().SetEulerAngles({0, 0, 15});
    AddLabel(group, "Label", At({20, 0}, {150, 84}), Term("Demo/Platform/Clipped"), {.Size = Theme::SmallSize});
    // Parented to the box and not to the group, so it is clipped but keeps its full opacity.
    AddImage(box, "Placeholder", At({150, 0}, {72, 72}), "missing sprite");
}

void AddPanelOfWidgets() {
    Image& panel = AddPanel(AddCanvas("Canvas"), "Panel", At(Align::Right, {-28, 0}, {444, 694}));
    AddLabel(panel, "Title", At({0, 302}, {400, 56}), Term("Demo/Platform/Title"), TitleStyle());

    Text& text = AddLabel(panel, "Rich Text", At({0, 212}, {396, 110}), Term("Demo/Platform/RichText"),
                          {.Size = Theme::SmallSize, .Alignment = Align::Left});
    text.Pictures = {GetSprite("chips"), GetSprite("suit_H")};

    AddIconRow(panel, "Leagues", 120, 44,
               {"league mark newbie", "league mark bronze", "league mark silver", "league mark gold",
                "league mark platinum", "league mark diamond", "league mark master", "league mark dovra"});
    AddIconRow(panel, "Icons", 62, 44, {"coins", "chips", "gems", "barrel", "bolt", "RUS", "GEO", "DEU"});
    AddIconRow(panel, "Suits", 4, 44, {"suit_S", "suit_C", "suit_D", "suit_H", "suit_A"});
    AddClippedGroup(panel, -84);

    const auto setGauges = AddGauges(panel, -188);
    // Gives both gauges a starting amount before any click; the buttons later set 0.9 or 0.25.
    setGauges(0.65f);
    AddButtons(panel, -286, setGauges);
}

} // namespace

void PlatformDemo::Register() {
    Service<SceneManager>().Register(SceneName, [] {
        AddWorld();
        AddPanelOfWidgets();
    });
}

} // namespace qv
