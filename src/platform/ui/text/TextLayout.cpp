/*
 * Turns a request into placed runs by setting the whole text at one scale, measuring it, and
 * starting again smaller until it fits or the least scale is reached. One `Typesetter` makes one
 * attempt: its constructor measures spans into glyphs, breaks these into lines and, if told to,
 * cuts them; `Place` then turns lines into positioned runs. Glyphs point into the list of styles
 * and lines are views of the list of glyphs, so neither list may reallocate once something refers
 * to it. Heights grow upwards, so lines are placed from the top by subtracting.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/text/Utf8.h"

#include <span>
#include <utility>

namespace qv::platform {

namespace {

// A text given exactly its measured width must not wrap because of rounding.
constexpr float Slack = 0.01f;
// A 40 unit font is tried at 40, 38, 36.1 and so on.
constexpr float ShrinkStep = 0.95f;
// Holds a picture's place among the glyphs. Being neither space nor hyphen it offers no line break
// after it, and it is not written to a run's content.
constexpr char32_t PictureCharacter = U'\uFFFC';
constexpr char32_t EllipsisCharacter = U'\u2026';

// A span with its font and picture worked out.
struct Style {
    const TextSpan* Span;
    FontStyle Font;
    LineExtent Extent;
    SpritePtr Picture;
};

struct Glyph {
    char32_t Character;
    float Advance;
    // Also tells runs apart: a new run starts where this address changes.
    const Style* Look;
};

// A view of the typesetter's glyphs, so trimming or cutting a line moves no glyph. An ellipsis is
// not among `Glyphs`, but `Width` includes it.
struct Line {
    std::span<const Glyph> Glyphs;
    float Width = 0;
    LineExtent Extent;
};

// Keeps a reference to the request and pointers to the spans, so both must outlive it.
class Typesetter {
public:
    Typesetter(const TextLayout::Request& request, const std::vector<TextSpan>& spans, FontMetrics& metrics,
               float scale, bool cut)
        : _request(request), _emptyLine(metrics.Extent({request.Font.Name, request.Font.Size * scale})) {
        // Needed for more than speed: glyphs keep the addresses of styles, which a growing vector
        // would move.
        _styles.reserve(spans.size());
        std::size_t mostGlyphs = 0;
        for (const TextSpan& span : spans)
            mostGlyphs += span.Content.size() + span.SpriteIndex.has_value();
        _glyphs.reserve(mostGlyphs);
        for (const TextSpan& span : spans) {
            const FontStyle font{request.Font.Name, span.TagSize.value_or(request.Font.Size) * scale};
            AddGlyphs(_styles.emplace_back(Style{&span, font, metrics.Extent(font), PictureOf(span)}), metrics);
        }
        BreakLines();
        if (cut)
            Cut(metrics);
    }

    TextLayout Place() const {
        TextLayout layout;
        std::size_t runs = 0;
        for (const Line& line : _lines) {
            // The widest line gives the width, the sum of line heights the height.
            layout.Size = {std::max(layout.Size.x, line.Width),
                           layout.Size.y + line.Extent.Ascent + line.Extent.Descent};
            // Counts only to reserve; an ellipsis in another style than the glyph before it adds
            // one run more.
            for (std::size_t i = 0; i < line.Glyphs.size(); ++i)
                runs += i == 0 || line.Glyphs[i].Look != line.Glyphs[i - 1].Look;
        }
        layout.Runs.reserve(runs);

        const Vector2 anchor = _request.Area.At(_request.Alignment);
        // For text 40 high, the top lies 0 above the anchor at alignment 1, 20 at 0.5 and 40 at 0.
        float top = anchor.y + layout.Size.y * (1 - _request.Alignment.y);
        auto tail = _tails.begin();
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            const Line& line = _lines[i];
            // The tails are in line order, so one pass over the lines meets them all.
            const Glyph* ellipsis = tail != _tails.end() && tail->first == i ? &(tail++)->second : nullptr;
            AddRuns(line, ellipsis, {anchor.x - line.Width * _request.Alignment.x, top - line.Extent.Ascent},
                    layout.Runs);
            top -= line.Extent.Ascent + line.Extent.Descent;
        }
        return layout;
    }

private:
    SpritePtr PictureOf(const TextSpan& span) const {
        const int index = span.SpriteIndex.value_or(-1);
        return index >= 0 && index < std::ssize(_request.Pictures) ? _request.Pictures[index] : nullptr;
    }

    // A picture is as high as the line; one that is missing leaves a square gap.
    void AddGlyphs(const Style& style, FontMetrics& metrics) {
        if (style.Span->SpriteIndex) {
            const Vector2 shape = style.Picture ? style.Picture->Region.Size() : Vector2{};
            const float aspect = shape.y > 0 ? shape.x / shape.y : 1;
            _glyphs.push_back({PictureCharacter, (style.Extent.Ascent + style.Extent.Descent) * aspect, &style});
        }
        for (const char32_t character : utf8::Decode(style.Span->Content)) {
            // A line feed stays as a mark for `BreakLines`. Tabs become spaces and other control
            // characters vanish, so "\r\n" breaks just once.
            if (character == U'\n')
                _glyphs.push_back({character, 0, &style});
            else if (const char32_t shown = character == U'\t' ? U' ' : character; shown >= U' ')
                _glyphs.push_back({shown, metrics.Advance(style.Font, shown), &style});
        }
    }

    void BreakLines() {
        if (_glyphs.empty())
            return;
        std::size_t start = 0;
        // Goes one step past the end to close the last paragraph. "a\n" thus gives two lines, the
        // second empty, while an empty text gives none.
        for (std::size_t i = 0; i <= _glyphs.size(); ++i) {
            if (i == _glyphs.size() || _glyphs[i].Character == U'\n') {
                WrapParagraph(std::span(_glyphs).subspan(start, i - start));
                start = i + 1;
            }
        }
    }

    void WrapParagraph(std::span<const Glyph> rest) {
        // Runs at least once, so that an empty paragraph still gets its line. It ends because
        // `CountThatFits` takes at least one glyph from a rest that has any.
        do {
            const std::size_t count = _request.Wrap ? CountThatFits(rest) : rest.size();
            auto line = rest.first(count);
            rest = rest.subspan(count);
            // Only where text follows: spaces that end a paragraph keep their width.
            while (!rest.empty() && !line.empty() && line.back().Character == U' ')
                line = line.first(line.size() - 1);
            AddLine(line);
        } while (!rest.empty());
    }

    // With advances of 10 and an area 50 wide, "ab cdef" overflows at "e"; the last break is after
    // the space, so 3 glyphs are taken and "cdef" is left.
    std::size_t CountThatFits(std::span<const Glyph> glyphs) const {
        float width = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const char32_t character = glyphs[i].Character;
            width += glyphs[i].Advance;
            // The first glyph is accepted however wide it is. A space never overflows, so a row of
            // them hangs over the edge instead of starting the next line.
            if (i > 0 && character != U' ' && width > _request.Area.width + Slack)
                return lastBreak > 0 ? lastBreak : i;
            // A hyphen that starts a word, as in "-5", stays with what follows.
            if (character == U' ' || (character == U'-' && i > 0 && glyphs[i - 1].Character != U' '))
                lastBreak = i + 1;
        }
        return glyphs.size();
    }

    void AddLine(std::span<const Glyph> glyphs) {
        // Without glyphs there is nothing to take a height from, so a blank line is as high as one
        // in the label's own font.
        Line& line = _lines.emplace_back(Line{glyphs, 0, glyphs.empty() ? _emptyLine : LineExtent{}});
        for (const Glyph& glyph : glyphs) {
            line.Width += glyph.Advance;
            line.Extent.Ascent = std::max(line.Extent.Ascent, glyph.Look->Extent.Ascent);
            line.Extent.Descent = std::max(line.Extent.Descent, glyph.Look->Extent.Descent);
        }
    }

    // Drops the lines below the area, then shortens each line that is too wide, ending it with an ellipsis.
    void Cut(FontMetrics& metrics) {
        float height = 0;
        std::size_t kept = 0;
        for (; kept < _lines.size(); ++kept) {
            height += _lines[kept].Extent.Ascent + _lines[kept].Extent.Descent;
            if (kept > 0 && height > _request.Area.height + Slack)
                break;
        }
        const bool dropped = kept < _lines.size();
        _lines.resize(kept);
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            Line& line = _lines[i];
            const bool last = i + 1 == _lines.size();
            // The last line kept gets an ellipsis even if it fits, to show that more text
            // followed.
            if (line.Width <= _request.Area.width + Slack && !(last && dropped))
                continue;
            // Looked up before shortening, so the style may come from letters that are about to
            // go.
            const Style* look = LettersLook(line);
            const float tailAdvance = look ? metrics.Advance(look->Font, EllipsisCharacter) : 0;
            auto glyphs = line.Glyphs;
            float width = line.Width;
            while (!glyphs.empty() &&
                   (width + tailAdvance > _request.Area.width + Slack || glyphs.back().Character == U' ')) {
                width -= glyphs.back().Advance;
                glyphs = glyphs.first(glyphs.size() - 1);
            }
            line.Glyphs = glyphs;
            line.Width = width + tailAdvance;
            if (!look)
                continue; // Pictures alone: cut without an ellipsis.
            _tails.emplace_back(i, Glyph{EllipsisCharacter, tailAdvance, look});
            line.Extent.Ascent = std::max(line.Extent.Ascent, look->Extent.Ascent);
            line.Extent.Descent = std::max(line.Extent.Descent, look->Extent.Descent);
        }
    }

    // The style of the line's last letters, else of the text's first; none for a text of pictures alone.
    const Style* LettersLook(const Line& line) const {
        for (auto glyph = line.Glyphs.rbegin(); glyph != line.Glyphs.rend(); ++glyph)
            if (!glyph->Look->Span->SpriteIndex)
                return glyph->Look;
        for (const Style& style : _styles)
            if (!style.Span->SpriteIndex)
                return &style;
        return nullptr;
    }

    static void AddRuns(const Line& line, const Glyph* ellipsis, Vector2 pen, std::vector<TextRun>& runs) {
        const Style* style = nullptr;
        std::vector<Glyph> withTail;
        std::span<const Glyph> glyphs = line.Glyphs;
        if (ellipsis) {
            // The line only views the shared glyphs, so the ellipsis is added to a copy.
            withTail.assign(glyphs.begin(), glyphs.end());
            withTail.push_back(*ellipsis);
            glyphs = withTail;
        }
        for (const Glyph& glyph : glyphs) {
            // `style` starts as null, so the first glyph opens a run. Later ones extend it until
            // the style's address changes.
            if (std::exchange(style, glyph.Look) != glyph.Look) {
                const auto [ascent, descent] = style->Extent;
                runs.push_back({.Picture = style->Picture,
                                .Font = style->Font,
                                .TagColor = style->Span->TagColor,
                                .Link = style->Span->Link,
                                .Box = {pen.x, pen.y - descent, 0, ascent + descent},
                                .Baseline = pen.y});
            }
            if (!style->Span->SpriteIndex)
                runs.back().Content += utf8::Encode(glyph.Character);
            runs.back().Box.width += glyph.Advance;
            pen.x += glyph.Advance;
        }
    }

    const TextLayout::Request& _request;
    LineExtent _emptyLine;
    std::vector<Style> _styles;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    // The ellipses of cut lines, by line and in order; kept apart, so that a line of a long text stays small.
    std::vector<std::pair<std::size_t, Glyph>> _tails;
};

} // namespace

TextLayout TextLayout::Build(const Request& request, FontMetrics& metrics) {
    // Plain text becomes a single span without tags, so angle brackets show as typed.
    const auto spans = request.RichText ? ParseRichText(request.Content) : std::vector<TextSpan>{{request.Content}};
    // A least size of 14 for a font of 28 gives 0.5. With no minimum, or one above the font's
    // size, the first attempt is also the last.
    const float leastScale = request.MinFontSize > 0 ? request.MinFontSize / request.Font.Size : 1;
    // Clamping makes the last attempt land exactly on the least scale: for 0.9 the scales are 1,
    // 0.95, 0.9025 and 0.9.
    for (float scale = 1;; scale = std::max(leastScale, scale * ShrinkStep)) {
        TextLayout layout = Typesetter(request, spans, metrics, scale, false).Place();
        const bool fits = layout.Size.x <= request.Area.width + Slack && layout.Size.y <= request.Area.height + Slack;
        if (fits)
            return layout;
        if (scale > leastScale)
            continue;
        if (request.Ellipsis)
            return Typesetter(request, spans, metrics, scale, true).Place();
        return layout; // Moved, not copied: a conditional of the two would copy it.
    }
}

} // namespace qv::platform
