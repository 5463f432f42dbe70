/*
 * Gives records one way to read JSON from two kinds of storage: a shared read-only `JsonDocument`,
 * or a `Json` tree that can be changed. `Parse` prefers the document and falls back to the tree;
 * the readers test `_document` first, then `_value`, and a node with neither is absent. Leaf
 * conversion therefore exists twice, and both versions have to agree, or the same JSON would read
 * differently depending on which parser took it. `Set` moves a node from the document to a tree of
 * its own, as the document is const.
 */
#include "core/records/json/JsonNode.h"

#include "platform/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace qv {

using platform::Json;

namespace {

// Drops one leading plus, so "+5" is parsed as "5". "+-5" keeps its plus, since without it the
// text would turn into "-5".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return platform::ParseNumber<Number>(text);
}

// Never with an exponent, or a round amount such as 100000.0 would not read as an integer.
std::string DecimalText(double number) {
    // Room for the longest fixed form: -5e-324 takes "-0." and 324 digits, 327 characters in all.
    constexpr std::size_t longestDouble = 330;
    char text[longestDouble];
    return {text, std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr};
}

} // namespace

std::string JsonText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return DecimalText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::null:
        return "0";
    // Objects and arrays end up here.
    default:
        return {};
    }
}

// Other kinds go through their text, so 100000.0 becomes "100000" and reads as 100000, while
// `true` gives 0.
int JsonInt(const Json& value) {
    if (value.is_string())
        return ParseNumber<int>(value.get_ref<const std::string&>()).value_or(0);
    return ParseNumber<int>(JsonText(value)).value_or(0);
}

// Judges the text, not the number: 0 and null both become "0" and so read as true, while an object
// or array becomes empty and reads as false.
bool JsonFlag(const Json& value) {
    const std::string text = JsonText(value);
    return !text.empty() && !platform::EqualsIgnoringCase(text, "false");
}

// "1,5" becomes "1.5" before parsing. Infinity and NaN count as no number and give 1.
float JsonFraction(const Json& value) {
    std::string text = JsonText(value);
    std::ranges::replace(text, ',', '.');
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? *number : 1;
}

namespace {

using Kind = JsonDocument::Kind;

// `JsonText` of a value of a parsed text.
std::string TextOfValue(const JsonDocument& document, const JsonDocument::Value& value) {
    // Has to match `JsonText` case by case, null as "0" included.
    switch (value.Type) {
    case Kind::Text:
        return std::string(document.TextOf(value));
    case Kind::Signed:
        return std::to_string(value.Signed);
    case Kind::Unsigned:
        return std::to_string(value.Unsigned);
    case Kind::Real:
        return DecimalText(value.Real);
    case Kind::Flag:
        return value.Flag ? "true" : "false";
    case Kind::Null:
        return "0";
    default:
        return {};
    }
}

// Integers skip the detour through text but keep its outcome: 3000000000 is beyond the largest
// `int`, 2147483647, and gives 0 rather than a wrapped number.
int IntOfValue(const JsonDocument& document, const JsonDocument::Value& value) {
    constexpr std::int64_t least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    switch (value.Type) {
    case Kind::Text:
        return ParseNumber<int>(document.TextOf(value)).value_or(0);
    case Kind::Signed:
        return value.Signed >= least && value.Signed <= most ? static_cast<int>(value.Signed) : 0;
    case Kind::Unsigned:
        return value.Unsigned <= static_cast<std::uint64_t>(most) ? static_cast<int>(value.Unsigned) : 0;
    default:
        return ParseNumber<int>(TextOfValue(document, value)).value_or(0);
    }
}

// The same rule as `JsonFlag`; change them together.
bool FlagOfText(std::string_view text) {
    return !text.empty() && !platform::EqualsIgnoringCase(text, "false");
}

// The same rule as `JsonFraction`. The text is taken by value because its commas are replaced in
// place.
float FractionOfText(std::string text) {
    std::ranges::replace(text, ',', '.');
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? *number : 1;
}

} // namespace

// The node is present even when `value` is a JSON null; absence means having no storage at all.
JsonNode::JsonNode(Json value) : _value(std::make_shared<Json>(std::move(value))) {}

// The pointer refers to the child but shares ownership of the parent's tree, so the whole tree
// lives as long as a node into it does. Without a child the node stays absent.
JsonNode::JsonNode(const JsonNode& parent, Json* child) {
    if (child)
        _value = std::shared_ptr<Json>(parent._value, child);
}

JsonNode JsonNode::Parse(std::string_view text) {
    if (auto document = JsonDocument::Read(text))
        return {std::move(document), JsonDocument::Root};
    // What the fast reader does not take, such as a number too large for 64 bits, the tree's own parser decides on.
    auto tree = platform::ParseJson(text);
    return tree ? JsonNode(std::move(*tree)) : JsonNode();
}

bool JsonNode::IsObject() const {
    if (_document)
        return _document->At(_index).Type == Kind::Object;
    return _value && _value->is_object();
}

// The tree is built on the first call and kept in `_tree`, so the reference holds while this node
// lives and is not written to. The cache is filled from a const method without a lock, so threads
// must not share one node here without their own.
const Json& JsonNode::Value() const {
    static const Json absent;
    if (_document) {
        if (!_tree)
            _tree = std::make_shared<const Json>(_document->Tree(_index));
        return *_tree;
    }
    return _value ? *_value : absent;
}

// Gives a mutable pointer from a const method, as child nodes may later write through it in `Set`.
Json* JsonNode::Find(std::string_view key) const {
    if (!_value || !_value->is_object())
        return nullptr;
    for (auto& [name, value] : _value->get_ref<Json::object_t&>())
        if (name == key)
            return &value;
    return nullptr;
}

// Looking into an absent node, or one that is no object, gives an absent node, so lookups can be
// chained without checks between them.
JsonNode JsonNode::operator[](std::string_view key) const {
    if (_document) {
        const JsonDocument::Child* member = _document->Find(_document->At(_index), key);
        return member ? JsonNode(_document, member->Value) : JsonNode();
    }
    return {*this, Find(key)};
}

// A member that is there but null counts as present and gives "0", not the fallback.
std::string JsonNode::Text(std::string_view key, std::string_view fallback) const {
    const JsonNode member = (*this)[key];
    return member ? member.AsText() : std::string(fallback);
}

std::optional<std::string> JsonNode::OptionalText(std::string_view key) const {
    const JsonNode member = (*this)[key];
    return member ? std::optional(member.AsText()) : std::nullopt;
}

// A member that is present but not an integer gives 0 even when the fallback is something else.
int JsonNode::Int(std::string_view key, int fallback) const {
    const JsonNode member = (*this)[key];
    return member ? member.AsInt() : fallback;
}

bool JsonNode::Flag(std::string_view key, bool fallback) const {
    const JsonNode member = (*this)[key];
    return member ? member.AsFlag() : fallback;
}

// Three outcomes: the number, 1 for a member that is no number, and the fallback for a missing
// one.
float JsonNode::Fraction(std::string_view key, float fallback) const {
    const JsonNode member = (*this)[key];
    return member ? member.AsFraction() : fallback;
}

std::string JsonNode::AsText() const {
    if (_document)
        return TextOfValue(*_document, _document->At(_index));
    return _value ? JsonText(*_value) : std::string();
}

int JsonNode::AsInt() const {
    if (_document)
        return IntOfValue(*_document, _document->At(_index));
    return _value ? JsonInt(*_value) : 0;
}

bool JsonNode::AsFlag() const {
    if (_document) {
        const JsonDocument::Value& value = _document->At(_index);
        // Texts are judged in place, without a copy.
        return value.Type == Kind::Text ? FlagOfText(_document->TextOf(value))
                                        : FlagOfText(TextOfValue(*_document, value));
    }
    return _value && JsonFlag(*_value);
}

// An absent node gives 0, unlike a present one that is no number, which gives 1.
float JsonNode::AsFraction() const {
    if (_document)
        return FractionOfText(TextOfValue(*_document, _document->At(_index)));
    return _value ? JsonFraction(*_value) : 0;
}

// The elements share this node's storage instead of copying it, so they may outlive the node.
std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> elements;
    if (_document) {
        const JsonDocument::Value& value = _document->At(_index);
        if (value.Type == Kind::Array) {
            elements.reserve(value.Count);
            for (const JsonDocument::Child& child : _document->ChildrenOf(value))
                elements.push_back({_document, child.Value});
        }
    } else if (_value && _value->is_array()) {
        elements.reserve(_value->size());
        for (Json& element : *_value)
            elements.push_back({*this, &element});
    }
    return elements;
}

// Works on an absent node too, which becomes an object with this one member.
void JsonNode::Set(std::string_view key, Json value) {
    if (_document) {
        // Comes before the resets because `Value` reads the document. It copies the tree, as
        // copies of this node may share the cached one.
        _value = std::make_shared<Json>(Value());
        _document.reset();
        _tree.reset();
    }
    // With the document gone, this tests `_value`. Parents, children and copies share one owner
    // count, so a count above 1 means someone else could see the change; the node then copies the
    // part below itself and writes there. After `child = parent["a"]`, setting a member of `child`
    // leaves `parent` as it was.
    if (!IsObject())
        _value = std::make_shared<Json>(Json::object());
    else if (_value.use_count() > 1)
        _value = std::make_shared<Json>(*_value);
    (*_value)[std::string(key)] = std::move(value);
}

} // namespace qv
