/*
 * Lists the texts that show now, in draw order, with their boxes and ink mapped to screen pixels.
 * `ShownLabels` gathers them, and the methods of `ShownLabel` then look closer at one. Those
 * methods read the layout from the live `Label` but the words from the stored `Text`, so call them
 * before the scene or the label's text changes.
 */
#include "support/ShownLabels.h"

#include "platform/Engine.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Localize.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <span>

namespace qv::test {

using namespace platform;

namespace {

// Of every run, pictures too.
std::optional<Rect> BoundsOf(const TextLayout& layout) {
    std::optional<Rect> bounds;
    for (const TextRun& run : layout.Runs) {
        // Passes over a run only if it has neither width nor height; its position alone would
        // stretch the bounds.
        if (run.Box.width <= 0 && run.Box.height <= 0)
            continue;
        if (!bounds) {
            bounds = run.Box;
            continue;
        }
        const float left = std::min(bounds->x, run.Box.x);
        const float bottom = std::min(bounds->y, run.Box.y);
        const float right = std::max(bounds->x + bounds->width, run.Box.x + run.Box.width);
        const float top = std::max(bounds->y + bounds->height, run.Box.y + run.Box.height);
        bounds = Rect{left, bottom, right - left, top - bottom};
    }
    return bounds;
}

// Strict comparisons, so rectangles that merely touch do not overlap: one that ends at 10 and one
// that starts at 10 are apart.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

Vector2 ShownLabel::Overflow() const {
    const TextLayout& layout = Label->Layout();
    const std::optional<Rect> ink = BoundsOf(layout);
    if (!ink)
        return {};
    const Rect box = Label->LocalRect();
    // The worse of the two sides, not their sum. Ink from -3 to 108 in a box from 0 to 100 sticks
    // out by 3 and by 8, which gives 8.
    const float across = std::max({0.0f, box.x - ink->x, ink->x + ink->width - box.x - box.width});
    const float up = std::max({0.0f, box.y - ink->y, ink->y + ink->height - box.y - box.height});
    return {across, up};
}

std::string ShownLabel::Plain() const {
    if (!Label->RichText)
        return Text;
    std::string plain;
    for (const TextSpan& span : ParseRichText(Text))
        plain += span.Content;
    return plain;
}

// Gives the text with a bar where a word is split between two lines, or an empty string. A split
// is a run on a new baseline that starts just where the last one ended, with no space, newline or
// hyphen before it. "Settings" laid out as "Settin" and "gs" has its second run at 6, equal to
// `lineEnd`, and gives "Settin|gs".
std::string ShownLabel::BrokenWord() const {
    const std::string plain = Plain();
    std::size_t at = 0;
    std::optional<float> baseline;
    std::size_t lineEnd = 0;
    for (const TextRun& run : Label->Layout().Runs) {
        if (run.Content.empty())
            continue;
        // Searched from the end of the last run, so that a repeated word is not found at its
        // earlier place. A run that the text does not hold ends the search without a result.
        const std::size_t start = plain.find(run.Content, at);
        if (start == std::string::npos)
            return {};
        if (baseline && run.Baseline != *baseline && start == lineEnd && lineEnd > 0 && plain[lineEnd - 1] != '-' &&
            plain[lineEnd - 1] != ' ' && plain[lineEnd - 1] != '\n')
            return plain.substr(0, lineEnd) + "|" + plain.substr(lineEnd);
        baseline = run.Baseline;
        at = lineEnd = start + run.Content.size();
    }
    return {};
}

// The first control of the same parent as `label`, drawn after it, over its text.
std::string ControlOver(const ShownLabel& label, std::span<const PlacedGraphic> later) {
    const GameObject* parent = label.Label->GetGameObject().Parent();
    for (const PlacedGraphic& graphic : later) {
        const GameObject& object = graphic.Source->GetGameObject();
        if (graphic.Alpha * graphic.Source->DrawColor().a > 0 && object.Parent() == parent &&
            object.GetComponent<Control>() &&
            Overlaps(label.Ink, graphic.ToScreen.MapBounds(graphic.Source->LocalRect())))
            return object.Path();
    }
    return {};
}

std::vector<ShownLabel> ShownLabels() {
    std::vector<ShownLabel> shown;
    const Rect screen = Rect::From({}, Service<Screen>().Size());
    const std::vector<PlacedGraphic> order = Service<Canvases>().DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PlacedGraphic& graphic = order[i];
        const auto* text = dynamic_cast<const Text*>(graphic.Source);
        // Any alpha above zero counts as shown here, however faint.
        if (!text || text->GetText().empty() || graphic.Alpha * text->DrawColor().a <= 0)
            continue;
        const std::optional<Rect> ink = BoundsOf(text->Layout());
        if (!ink)
            continue;
        ShownLabel label{.Label = text,
                         .Path = text->GetGameObject().Path(),
                         .Text = text->GetText(),
                         .Box = graphic.ToScreen.MapBounds(text->LocalRect()),
                         .Ink = graphic.ToScreen.MapBounds(*ink)};
        // Tests the ink rather than the box, so a label whose letters are all cut away is left out
        // even if part of its empty box shows.
        if (graphic.Clip && !Overlaps(label.Ink, *graphic.Clip))
            continue;
        if (!Overlaps(label.Ink, screen))
            continue;
        if (const auto* localize = text->GetGameObject().GetComponent<Localize>())
            label.Term = localize->Term();
        // Passes only what is drawn after this label, since earlier graphics lie beneath it; for
        // the last one the span is empty.
        label.CoveredBy = ControlOver(label, std::span(order).subspan(i + 1));
        shown.push_back(std::move(label));
    }
    return shown;
}

} // namespace qv::test
