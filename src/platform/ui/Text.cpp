#include "platform/ui/Text.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/ui/ScreenSpace.h"

namespace qv::platform {

const TextLayout& Text::CachedLayout::Get(TextLayout::Request request) {
    FontMetrics& metrics = Service<FontMetrics>();
    if (&metrics != Metrics || request != Request) {
        Metrics = &metrics;
        Request = std::move(request);
        Result = TextLayout::Build(Request, metrics);
    }
    return Result;
}

TextLayout::Request Text::RequestFor(const Rect& area) const {
    return {_text, {FontName, FontSize}, Pictures, area, Alignment, RichText, Wrap};
}

Vector2 Text::PreferredSize(float maxWidth) const {
    const bool wraps = Wrap && maxWidth != Unlimited;
    auto request = RequestFor({0, 0, wraps ? maxWidth : 0, 0});
    request.Wrap = wraps;
    return (wraps ? _wrapped : _unwrapped)->Get(std::move(request)).Size;
}

const TextLayout& Text::Layout() const {
    auto request = RequestFor(LocalRect());
    request.MinFontSize = MinFontSize;
    return _shown->Get(std::move(request));
}

Color Text::ColorOf(const TextRun& run) const {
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
    return {.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

std::string Text::Describe() const {
    return Description(Graphic::Describe()).Quote("text", _text);
}

} // namespace qv::platform
