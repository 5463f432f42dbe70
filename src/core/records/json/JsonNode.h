#pragma once

#include "platform/data/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The back end sends numbers and flags as text or as themselves, so every leaf converts to every kind.
// Null reads as the number 0; an object or an array reads as the empty text.
std::string JsonText(const platform::Json& value);
int JsonInt(const platform::Json& value);        // 0 unless it is a 32-bit decimal integer.
bool JsonFlag(const platform::Json& value);      // False only for "false" in any case and for the empty text.
float JsonFraction(const platform::Json& value); // Takes a comma as the decimal mark; 1 unless it is a number.

// A value inside a JSON tree, or none. Reading never fails: whatever is missing reads as absent.
// Nodes share their tree, so they are cheap to copy and to keep; writing detaches a node from the others.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(platform::Json value);

    // Absent for malformed text.
    static JsonNode Parse(std::string_view text);

    explicit operator bool() const { return _value != nullptr; }
    bool IsObject() const { return _value && _value->is_object(); }

    // The tree below this node; null when absent.
    const platform::Json& Value() const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    JsonNode operator[](std::string_view key) const { return {*this, Find(key)}; }

    // Members. The fallback is for an absent key only.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> OptionalText(std::string_view key) const;
    int Int(std::string_view key, int fallback = 0) const;
    bool Flag(std::string_view key, bool fallback = false) const;
    float Fraction(std::string_view key, float fallback = 0) const;

    // This node itself.
    std::string AsText() const { return _value ? JsonText(*_value) : std::string(); }
    int AsInt() const { return _value ? JsonInt(*_value) : 0; }

    // None unless this is an array.
    std::vector<JsonNode> Elements() const;

    // Calls `visit(key, value)` for each member, if this is an object.
    template <class Visit>
    void ForEachMember(Visit visit) const {
        if (IsObject())
            for (const auto& [key, value] : _value->get_ref<const platform::Json::object_t&>())
                visit(key, value);
    }

    // One record per element of the array under `key`.
    template <class Record>
    std::vector<Record> List(std::string_view key) const {
        const auto elements = (*this)[key].Elements();
        return std::vector<Record>(elements.begin(), elements.end());
    }

    // Sets a member of this node's own copy of the object. What is not an object becomes an empty one first.
    void Set(std::string_view key, platform::Json value);

private:
    JsonNode(const JsonNode& parent, platform::Json* child);

    platform::Json* Find(std::string_view key) const;

    std::shared_ptr<platform::Json> _value;
};

} // namespace qv
