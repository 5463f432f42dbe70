#pragma once

#include "core/records/json/JsonDocument.h"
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
// A parsed text is read from a `JsonDocument`; the tree of `Value` is made from it only when asked for.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(platform::Json value);

    // Absent for malformed text.
    static JsonNode Parse(std::string_view text);

    explicit operator bool() const { return _value != nullptr || _document != nullptr; }
    bool IsObject() const;

    // The tree below this node; null when absent.
    const platform::Json& Value() const;

    bool Has(std::string_view key) const { return (*this)[key].operator bool(); }
    JsonNode operator[](std::string_view key) const;

    // Members. The fallback is for an absent key only.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> OptionalText(std::string_view key) const;
    int Int(std::string_view key, int fallback = 0) const;
    bool Flag(std::string_view key, bool fallback = false) const;
    float Fraction(std::string_view key, float fallback = 0) const;

    // This node itself.
    std::string AsText() const;
    int AsInt() const;
    bool AsFlag() const;
    float AsFraction() const;

    // None unless this is an array.
    std::vector<JsonNode> Elements() const;

    // Calls `visit(key, value)` for each member, if this is an object.
    template <class Visit>
    void ForEachMember(Visit visit) const {
        if (!IsObject())
            return;
        if (_document) {
            for (const JsonDocument::Child& child : _document->ChildrenOf(_document->At(_index)))
                visit(_document->KeyOf(child), JsonNode(_document, child.Value));
        } else {
            for (auto& [key, value] : _value->get_ref<platform::Json::object_t&>())
                visit(std::string_view(key), JsonNode(*this, &value));
        }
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
    JsonNode(std::shared_ptr<const JsonDocument> document, JsonDocument::Index index)
        : _document(std::move(document)), _index(index) {}

    platform::Json* Find(std::string_view key) const;

    // A tree of its own, or a value of a parsed text.
    std::shared_ptr<platform::Json> _value;
    std::shared_ptr<const JsonDocument> _document;
    JsonDocument::Index _index = JsonDocument::Root;
    mutable std::shared_ptr<const platform::Json> _tree; // `Value` of a parsed text's value, once asked for.
};

} // namespace qv
