#include "core/records/json/JsonNode.h"

#include "platform/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace qv {

using platform::Json;

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return platform::ParseNumber<Number>(text);
}

// Never with an exponent, or a round amount such as 100000.0 would not read as an integer.
std::string DecimalText(double number) {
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
    default:
        return {};
    }
}

int JsonInt(const Json& value) {
    if (value.is_string())
        return ParseNumber<int>(value.get_ref<const std::string&>()).value_or(0);
    return ParseNumber<int>(JsonText(value)).value_or(0);
}

bool JsonFlag(const Json& value) {
    const std::string text = JsonText(value);
    return !text.empty() && !platform::EqualsIgnoringCase(text, "false");
}

float JsonFraction(const Json& value) {
    std::string text = JsonText(value);
    std::ranges::replace(text, ',', '.');
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? *number : 1;
}

JsonNode::JsonNode(Json value) : _value(std::make_shared<Json>(std::move(value))) {}

JsonNode::JsonNode(const JsonNode& parent, Json* child) {
    if (child)
        _value = std::shared_ptr<Json>(parent._value, child);
}

JsonNode JsonNode::Parse(std::string_view text) {
    auto tree = platform::ParseJson(text);
    return tree ? JsonNode(std::move(*tree)) : JsonNode();
}

const Json& JsonNode::Value() const {
    static const Json absent;
    return _value ? *_value : absent;
}

Json* JsonNode::Find(std::string_view key) const {
    if (!IsObject())
        return nullptr;
    for (auto& [name, value] : _value->get_ref<Json::object_t&>())
        if (name == key)
            return &value;
    return nullptr;
}

std::string JsonNode::Text(std::string_view key, std::string_view fallback) const {
    const Json* member = Find(key);
    return member ? JsonText(*member) : std::string(fallback);
}

std::optional<std::string> JsonNode::OptionalText(std::string_view key) const {
    const Json* member = Find(key);
    return member ? std::optional(JsonText(*member)) : std::nullopt;
}

int JsonNode::Int(std::string_view key, int fallback) const {
    const Json* member = Find(key);
    return member ? JsonInt(*member) : fallback;
}

bool JsonNode::Flag(std::string_view key, bool fallback) const {
    const Json* member = Find(key);
    return member ? JsonFlag(*member) : fallback;
}

float JsonNode::Fraction(std::string_view key, float fallback) const {
    const Json* member = Find(key);
    return member ? JsonFraction(*member) : fallback;
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> elements;
    if (_value && _value->is_array()) {
        elements.reserve(_value->size());
        for (Json& element : *_value)
            elements.push_back({*this, &element});
    }
    return elements;
}

void JsonNode::Set(std::string_view key, Json value) {
    if (!IsObject())
        _value = std::make_shared<Json>(Json::object());
    else if (_value.use_count() > 1)
        _value = std::make_shared<Json>(*_value);
    (*_value)[std::string(key)] = std::move(value);
}

} // namespace qv
