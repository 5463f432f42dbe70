/*
 * Creates the root objects and the basic graphics that other builders are made of. Children come
 * from AddBox, which parents and places a rectangle; Add then puts a component on it, and the
 * functions here set its looks. They differ in how they treat the pointer: AddImage lets it
 * through, while AddPanel and AddBackdrop stop it.
 */
#include "platform/ui/builders/Graphics.h"

#include "platform/sprites/SpriteLibrary.h"
#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/Localize.h"

namespace qv::platform::ui {

namespace {

constexpr float CameraDistance = 1000;
constexpr float LeastShrunkSize = 0.5f;

} // namespace

Camera& AddCamera(std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    // Marks it as the main camera, which ScreenSpace falls back on for objects outside a canvas.
    object.SetTag(Camera::MainTag);
    object.GetTransform().SetPosition({0, 0, -CameraDistance});
    return object.AddComponent<Camera>();
}

Canvas& AddCanvas(std::string name, int sortingOrder, Vector2 referenceSize, RenderMode mode) {
    auto& canvas = GameObject::CreateRect(std::move(name)).AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.ReferenceSize = referenceSize;
    canvas.Mode = mode;
    // Comes after the mode and reference size, so the canvas is fitted with these and not with its
    // defaults.
    canvas.FitToScreen();
    return canvas;
}

GameObject& AddBox(Parent parent, std::string name, const Place& place) {
    GameObject& object = GameObject::CreateRect(std::move(name), &parent.Object);
    // A place is relative to the parent's rectangle, so the parent has to be set first.
    place.ApplyTo(*object.GetRectTransform());
    return object;
}

Image& AddImage(Parent parent, std::string name, const Place& place, std::string_view sprite, Color color) {
    auto& image = Add<Image>(parent, std::move(name), place);
    image.SetColor(color);
    image.RaycastTarget = false;
    // Also on for an empty sprite name, so a sprite set later, as the particle emitter does, keeps
    // its shape.
    image.PreserveAspect = sprite != WidgetSprites::Fill; // A plain colour fills its whole rectangle.
    if (!sprite.empty()) {
        image.SetSprite(GetSprite(sprite));
        // A border on even one side is enough for slicing, which keeps the corners undistorted
        // when the image is stretched.
        image.Type = image.GetSprite()->Border == Insets{} ? ImageType::Simple : ImageType::Sliced;
    }
    return image;
}

// Bypasses AddImage, which would let the pointer through, and relies on RaycastTarget being on by
// default in Image.
Image& AddBackdrop(Parent parent, std::string name, Color color, const Place& place) {
    auto& image = Add<Image>(parent, std::move(name), place);
    image.SetColor(color);
    image.SetSprite(GetSprite(WidgetSprites::Fill));
    return image;
}

Image& AddPanel(Parent parent, std::string name, const Place& place, Color color) {
    Image& image = AddImage(parent, std::move(name), place, WidgetSprites::Panel, color);
    image.RaycastTarget = true;
    return image;
}

Text& AddLabel(Parent parent, std::string name, const Place& place, const Caption& caption, const LabelStyle& style) {
    auto& text = Add<Text>(parent, std::move(name), place);
    text.SetColor(style.Ink);
    text.FontName = style.Font;
    text.FontSize = style.Size;
    text.Alignment = style.Alignment;
    text.Wrap = !style.Shrink;
    // A size of 30 may shrink to 15. Without Shrink the 0 tells Text not to shrink at all.
    text.MinFontSize = style.Shrink ? style.Size * LeastShrunkSize : 0;
    text.Ellipsis = style.Ellipsis;
    // A term leaves the wording to Localize, so no text is set here. An empty caption adds no
    // component, which leaves the label free for code to fill.
    if (caption.IsTerm) {
        text.GetGameObject().AddComponent<Localize>().SetTerm(caption.Value);
    } else if (!caption.Value.empty()) {
        text.SetText(caption.Value);
        text.GetGameObject().AddComponent<Localize>().SetTerm(std::string(Localize::FixedText));
    }
    return text;
}

} // namespace qv::platform::ui
