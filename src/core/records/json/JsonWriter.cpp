/*
 * Holds the writer's less frequent work: escaping, whole trees, growing the buffer and splicing in
 * text written earlier. `_text` may be longer than what has been written and `_size` marks the
 * real end, so code here either asks `Room` for space or cuts `_text` to `_size` before appending.
 */
#include "core/records/json/JsonWriter.h"

#include "core/records/json/JsonNode.h"

#include <algorithm>

namespace qv {

using platform::Json;

namespace {

constexpr std::string_view IndentStep = "   ";

// The bytes are compared as unsigned, so those of non-ASCII characters fail the upper bound and go
// to `Escape`.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

// `dump` adds quotes around the text, which are cut off again: a"b comes back as a\"b. Valid UTF-8
// stays unescaped.
std::string Escape(std::string_view text) {
    const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

void AppendIndented(std::string& text, const Json& tree, const std::string& indent) {
    if (!tree.is_structured()) {
        text += CompactJson(tree);
        return;
    }
    const std::string inner = indent + std::string(IndentStep);
    // The opening bracket gets no indent, as it follows a key or an indent already written.
    text += tree.is_object() ? '{' : '[';
    for (auto item = tree.begin(); item != tree.end(); ++item) {
        text += item == tree.begin() ? "\n" : ",\n";
        text += inner;
        if (tree.is_object())
            text += '"' + Escape(item.key()) + "\" : ";
        AppendIndented(text, *item, inner);
    }
    text += '\n' + indent + (tree.is_object() ? '}' : ']');
}

} // namespace

void JsonWriter::Text(std::string_view text) {
    if (IsPlain(text))
        Name(text);
    else
        Name(Escape(text));
}

void JsonWriter::Tree(const Json& tree) {
    if (tree.is_array()) {
        Array(tree, [this](const Json& element) { Tree(element); });
    } else if (tree.is_object()) {
        BeginObject();
        for (const auto& [key, value] : tree.get_ref<const Json::object_t&>())
            Key(IsPlain(key) ? key : Escape(key)).Tree(value);
        EndObject();
    } else {
        // Numbers, flags and null become quoted text here: 5 is written as "5" and null as "0".
        Text(JsonText(tree));
    }
}

// Only the room that `Room` is asked for is filled, so that a large reserve costs nothing.
void JsonWriter::Grow(std::size_t size) {
    constexpr std::size_t Chunk = 1024;
    const std::size_t needed = _size + size;
    if (needed > _text.capacity())
        _text.reserve(std::max(2 * _text.capacity(), needed + Chunk));
    // With a capacity of 10000 and 1100 characters needed, the text is filled up to 2124.
    _text.resize(std::min(_text.capacity(), needed + Chunk));
}

void JsonWriter::Written(std::string_view items) {
    // Drops the spare bytes, or the items would be appended behind them.
    _text.resize(_size);
    if (_needsComma)
        _text.append(Comma);
    _text.append(items);
    _size = _text.size();
    _needsComma = true;
}

// Empty items return early, so they leave no stray comma.
void JsonWriter::Written(const std::shared_ptr<const GrowingText>& items) {
    if (items->Empty())
        return;
    // Just the first growing items after `OmitGrowing` are left out; later ones are written in
    // full.
    if (!_omitting || _omitted) {
        Written(items->View());
        return;
    }
    // The comma goes in before the place is noted: after `[ "1"`, five characters, `At` is 7.
    if (_needsComma)
        _size = Append(Room(Comma.size()), Comma) - _text.data();
    _omitted = Omitted{_size, items, items->Size()};
    _needsComma = true;
}

std::string JsonWriter::Take() && {
    _text.resize(_size);
    return std::move(_text);
}

std::string CompactJson(const Json& tree) {
    JsonWriter writer;
    writer.Tree(tree);
    return std::move(writer).Take();
}

std::string IndentedJson(const Json& tree, std::string_view prefix) {
    std::string text;
    AppendIndented(text, tree, std::string(prefix));
    return text;
}

} // namespace qv
