#pragma once

#include "platform/ui/Align.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutSource.h"
#include "platform/ui/text/TextLayout.h"

#include <limits>

namespace qv::platform {

// A label. It is drawn from `Layout()`, not from a mesh, and may overflow its rectangle.
class Text : public Graphic, public LayoutSource {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    std::string FontName;
    float FontSize = 28;
    float MinFontSize = 0; // Above 0: the text shrinks, no further than this, until it fits its rectangle.
    bool Ellipsis = false; // What does not fit the rectangle, shrunk as far as it may, is cut and ends in "…".
    Vector2 Alignment = Align::Center;
    bool Wrap = true;
    bool RichText = true;
    std::vector<SpritePtr> Pictures; // What <sprite=N> shows.

    Text() { RaycastTarget = false; }

    // With its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // At the full font size. The width is that of the unwrapped text, the height that at the rectangle's width.
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize(LocalRect().width).y; }
    Vector2 PreferredSize(float maxWidth = Unlimited) const;

    // The runs in the object's own space. Good until the text is asked again after a change.
    const TextLayout& Layout() const;

    // A colour tag replaces the label's colour but fades with it; pictures only fade.
    Color ColorOf(const TextRun& run) const;

    // The id of the link at a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    void PopulateMesh(Mesh&) const override {}
    LayoutRequest Measure(Axis axis) const override;
    void NoteInputs(LayoutInputs& inputs) const override;
    std::string Describe() const override;

private:
    // Built again only when what it was built from changes. Comparing the fields in place, rather than a request made
    // for the purpose, keeps an unchanged text from allocating.
    struct CachedLayout {
        TextLayout::Request Request;
        const FontMetrics* Metrics = nullptr;
        TextLayout Result;
    };

    const TextLayout& LayoutFor(CachedLayout& cache, const Rect& area, bool wrap, float minFontSize,
                                bool ellipsis) const;

    std::string _text;
    mutable Transient<CachedLayout> _shown;
    mutable Transient<CachedLayout> _unwrapped;
    mutable Transient<CachedLayout> _wrapped;
};

} // namespace qv::platform
