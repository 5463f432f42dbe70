/*
 * Lays out a label on demand and answers from the result. Layout and LinkAt share one cached
 * layout for the real rectangle, while preferred sizes use two others, so measuring never discards
 * what is shown. Setters mark nothing as changed; LayoutFor finds changes by comparing inputs at
 * each call.
 */
#include "platform/ui/Text.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/ui/ScreenSpace.h"

namespace qv::platform {

const TextLayout& Text::LayoutFor(CachedLayout& cache, const Rect& area, bool wrap, float minFontSize,
                                  bool ellipsis) const {
    FontMetrics& metrics = Service<FontMetrics>();
    const TextLayout::Request& last = cache.Request;
    // Each input of the layout has to be compared here. One that is left out would keep returning
    // the old result after it changes. The metrics pointer is compared too, so replacing the
    // service also rebuilds.
    const bool same = cache.Metrics == &metrics && last.Content == _text && last.Font.Name == FontName &&
                      last.Font.Size == FontSize && last.Pictures == Pictures && last.Area == area &&
                      last.Alignment == Alignment && last.RichText == RichText && last.Wrap == wrap &&
                      last.MinFontSize == minFontSize && last.Ellipsis == ellipsis;
    if (!same) {
        cache.Metrics = &metrics;
        cache.Request = {_text, {FontName, FontSize}, Pictures, area, Alignment, RichText, wrap, minFontSize, ellipsis};
        cache.Result = TextLayout::Build(cache.Request, metrics);
    }
    return cache.Result;
}

Vector2 Text::PreferredSize(float maxWidth) const {
    // Without wrapping the width plays no part, so 0 stands in for it and one cached result serves
    // every maxWidth.
    const bool wraps = Wrap && maxWidth != Unlimited;
    return LayoutFor(wraps ? *_wrapped : *_unwrapped, {0, 0, wraps ? maxWidth : 0, 0}, wraps, 0, false).Size;
}

const TextLayout& Text::Layout() const {
    return LayoutFor(*_shown, LocalRect(), Wrap, MinFontSize, Ellipsis);
}

Color Text::ColorOf(const TextRun& run) const {
    // The picture is tested before the tag, so a picture inside a colour tag stays white. A tag
    // alpha of 0.5 on a label with Alpha() 0.5 gives 0.25, before StateTint is applied.
    if (!run.Picture && !run.TagColor)
        return DrawColor();
    const Color own = run.Picture ? Color::White() : *run.TagColor;
    return own.WithAlpha(own.a * Alpha()) * StateTint;
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    if (const auto point = ScreenSpace::ToLocal(GetTransform(), screenPoint))
        for (const TextRun& run : Layout().Runs)
            if (run.Link && run.Box.Contains(*point))
                return *run.Link;
    return std::nullopt;
}

LayoutRequest Text::Measure(Axis axis) const {
    // The height depends on the rectangle's current width, so the width has to be settled before
    // the vertical axis is measured.
    return {.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::NoteInputs(LayoutInputs& inputs) const {
    inputs.AddPointer(&Service<FontMetrics>());
    inputs.AddText(_text);
    inputs.AddText(FontName);
    inputs.Add(FontSize);
    inputs.AddWord(Pictures.size());
    for (const SpritePtr& picture : Pictures)
        inputs.AddPointer(picture.get());
    // Shifts bind tighter than |, so each flag has its own bit: Wrap and RichText without Ellipsis
    // give 3.
    inputs.AddWord(Wrap | RichText << 1 | Ellipsis << 2);
}

std::string Text::Describe() const {
    return Description(Graphic::Describe()).Quote("text", _text);
}

} // namespace qv::platform
