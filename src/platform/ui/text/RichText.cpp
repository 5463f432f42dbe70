#include "platform/ui/text/RichText.h"

#include "platform/text/Strings.h"

#include <cstdint>

namespace qv::platform {

namespace {

constexpr std::string_view LessThanTag = "<lt>";

// Names and chat messages are shown as rich text too, so a size must not be able to swamp the renderer.
constexpr float LargestTagSize = 512;

constexpr std::size_t LongestLink = 2048;

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto bits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!bits)
        return std::nullopt;
    return text.size() == 7 ? Color::FromRgb(*bits) : Color::FromRgb(*bits >> 8, (*bits & 255) / 255.0f);
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseNumber<float>(text);
    return size && *size > 0 && *size <= LargestTagSize ? size : std::nullopt;
}

template <class T>
class TagStack {
public:
    bool Push(std::optional<T> value) {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }
    bool Pop() {
        if (!_values.empty())
            _values.pop_back();
        return true;
    }
    std::optional<T> Top() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }
    T TopOrNone() const { return _values.empty() ? T() : _values.back(); }

private:
    std::vector<T> _values;
};

class Parser {
public:
    std::vector<TextSpan> Parse(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.substr(i).starts_with(LessThanTag)) {
                SpanForText().Content += '<';
                i += LessThanTag.size() - 1;
                continue;
            }
            const std::size_t end = text[i] == '<' ? text.find_first_of("<>", i + 1) : text.npos;
            if (end != text.npos && text[end] == '>' && Apply(text.substr(i + 1, end - i - 1))) {
                i = end;
                _styleChanged = true;
            } else {
                SpanForText().Content += text[i];
            }
        }
        return std::move(_spans);
    }

private:
    TextSpan& StartSpan() {
        _styleChanged = false;
        return _spans.emplace_back(
            TextSpan{.TagColor = _colors.Top(), .TagSize = _sizes.Top(), .Link = _links.TopOrNone()});
    }

    // A new span only where the style is another than the last one's, so that tags which change nothing, such as
    // closing one that is not open, cannot make a span of each character.
    TextSpan& SpanForText() {
        if (!_styleChanged)
            return _spans.back();
        const bool isSame = !_spans.empty() && !_spans.back().SpriteIndex && _spans.back().TagColor == _colors.Top() &&
                            _spans.back().TagSize == _sizes.Top() && _spans.back().Link == _links.TopOrNone();
        _styleChanged = false;
        return isSame ? _spans.back() : StartSpan();
    }

    // False when `tag` is none that is known, or its value cannot be read.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos)
            return (tag == "/color" && _colors.Pop()) || (tag == "/size" && _sizes.Pop()) ||
                   (tag == "/link" && _links.Pop()) || tag == "/voffset";

        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "color")
            return _colors.Push(ParseColor(value));
        if (name == "size")
            return _sizes.Push(ParseSize(value));
        if (name == "link")
            return value.size() <= LongestLink && _links.Push(std::make_shared<const std::string>(value));
        if (name == "voffset") // Lines are not shifted up or down; the tag only has to stay out of sight.
            return true;
        const auto index = name == "sprite" ? ParseNumber<int>(value) : std::nullopt;
        if (index)
            StartSpan().SpriteIndex = index;
        return index.has_value();
    }

    std::vector<TextSpan> _spans;
    TagStack<Color> _colors;
    TagStack<float> _sizes;
    TagStack<std::shared_ptr<const std::string>> _links;
    bool _styleChanged = true;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            escaped += LessThanTag;
        else
            escaped += c;
    }
    return escaped;
}

} // namespace qv::platform
