#pragma once

#include "platform/data/Json.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A JSON text read once into flat arrays for the records to read. An object keeps one member per key: where the key
// first came, with the value that came last, as `platform::Json` keeps them.
class JsonDocument {
public:
    enum class Kind : std::uint8_t { Null, Flag, Signed, Unsigned, Real, Text, Array, Object };

    struct Value {
        Kind Type = Kind::Null;
        bool Flag = false;
        std::uint32_t First = 0; // The first child of an array or object; where a text starts.
        std::uint32_t Count = 0; // Its children; the length of a text.
        union {
            std::int64_t Signed = 0;
            std::uint64_t Unsigned;
            double Real;
        };
    };

    // A member of an object, or an element of an array (with no key).
    struct Child {
        std::uint32_t KeyStart = 0;
        std::uint32_t KeyLength = 0;
        std::uint32_t Value = 0;
    };

    using Index = std::uint32_t;

    // None when the fast reader cannot take the text; `platform::ParseJson` then has the last word on it.
    static std::shared_ptr<const JsonDocument> Read(std::string_view text);

    const Value& At(Index index) const { return _values[index]; }
    std::span<const Child> ChildrenOf(const Value& value) const {
        return std::span(_children).subspan(value.First, value.Count);
    }
    std::string_view KeyOf(const Child& child) const { return {_strings.data() + child.KeyStart, child.KeyLength}; }
    std::string_view TextOf(const Value& value) const { return {_strings.data() + value.First, value.Count}; }

    // The member of an object, or none.
    const Child* Find(const Value& object, std::string_view key) const;

    // The value as a tree.
    platform::Json Tree(Index index) const;

    static constexpr Index Root = 0;

private:
    friend class JsonDocumentBuilder;

    std::vector<Value> _values;
    std::vector<Child> _children;
    std::string _strings;
};

} // namespace qv
