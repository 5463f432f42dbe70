#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/builders/Place.h"
#include "platform/ui/builders/Theme.h"

#include <string>
#include <string_view>

// For scene and template builders. Each `Add...` makes a named child and returns its main component.
namespace qv::platform::ui {

// An object, or any component of it.
struct Parent {
    Parent(GameObject& object) : Object(object) {}
    Parent(const Component& component) : Object(component.GetGameObject()) {}

    GameObject& Object;
};

// A text as it stands, or a `Term` that follows the language. A label given a text as it stands carries a `Localize`
// with the term `Localize::FixedText`, which tells it from a label that code fills in.
struct Caption {
    Caption(const char* text = "") : Value(text) {}
    Caption(std::string text, bool isTerm = false) : Value(std::move(text)), IsTerm(isTerm) {}

    std::string Value;
    bool IsTerm = false;
};

inline Caption Term(std::string term) {
    return {std::move(term), true};
}

struct LabelStyle {
    float Size = Theme::TextSize;
    Color Ink = Theme::Text;
    Vector2 Alignment = Align::Center;
    std::string Font;
    bool Shrink = false;   // One line that gets smaller to fit, instead of wrapping.
    bool Ellipsis = false; // What does not fit, shrunk as far as it may, ends in "…".
};

inline LabelStyle TitleStyle() {
    return {.Size = Theme::TitleSize, .Font = Theme::BoldFont, .Shrink = true};
}

// Root objects. The camera is the main one and looks at the origin from in front.
Camera& AddCamera(std::string name = "Main Camera");
Canvas& AddCanvas(std::string name, int sortingOrder = 0, Vector2 referenceSize = {1334, 750},
                  RenderMode mode = RenderMode::Overlay);

// An empty rectangle.
GameObject& AddBox(Parent parent, std::string name, const Place& place = Fill());

// Any component on a rectangle of its own.
template <class T>
T& Add(Parent parent, std::string name, const Place& place = Fill()) {
    return AddBox(parent, std::move(name), place).AddComponent<T>();
}

// A sprite of the library (none for an empty name): sliced if it has a border, else keeping its shape. It lets the
// pointer through.
Image& AddImage(Parent parent, std::string name, const Place& place, std::string_view sprite = {}, Color color = {});

// These two stop the pointer: plain colour (the widgets' fill sprite), and a panel with round corners.
Image& AddBackdrop(Parent parent, std::string name, Color color = Theme::Blackout, const Place& place = Fill());
Image& AddPanel(Parent parent, std::string name, const Place& place, Color color = Theme::Panel);

Text& AddLabel(Parent parent, std::string name, const Place& place, const Caption& caption = {},
               const LabelStyle& style = {});

} // namespace qv::platform::ui
