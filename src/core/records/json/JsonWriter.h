#pragma once

#include "core/records/json/GrowingText.h"
#include "platform/data/Json.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Writes the compact JSON form of the back end straight to text, with no tree in between:
// {"a":"1", "b":[ "true", "x" ]}. Every leaf is a string. Keys given to `Key` must need no escaping.
// The hot members are inline because an offline game writes thousands of values per save.
class JsonWriter {
public:
    JsonWriter& Key(std::string_view key) {
        char* out = BeginItem(key.size() + 3);
        *out++ = '"';
        return EndKey(Append(out, key));
    }

    JsonWriter& Key(int key) {
        char* out = BeginItem(MaxIntLength + 3);
        *out++ = '"';
        return EndKey(Append(out, key));
    }

    void Int(int value) {
        char* out = BeginItem(MaxIntLength + 2);
        *out++ = '"';
        EndLeaf(Append(out, value));
    }

    void Flag(bool value) { Name(value ? "true" : "false"); }

    // A text known to need no escaping.
    void Name(std::string_view name) {
        char* out = BeginItem(name.size() + 2);
        *out++ = '"';
        EndLeaf(Append(out, name));
    }

    // Any text; bytes that are not UTF-8 become U+FFFD, so the result can always be read back.
    void Text(std::string_view text);
    void Tree(const platform::Json& tree);

    void BeginObject() { Open("{"); }
    void EndObject() { Close("}"); }
    void BeginArray() { Open("[ "); }
    void EndArray() { Close(" ]"); }

    // An array with one element per item, each written by `write(item)`.
    template <class Range, class Write>
    void Array(const Range& items, Write write) {
        BeginArray();
        for (const auto& item : items)
            write(item);
        EndArray();
    }

    // Makes room for about `size` characters at once.
    void Reserve(std::size_t size) { _text.reserve(_size + size); }

    // The length of the text so far, and what was written since it had length `size`.
    std::size_t Size() const { return _size; }
    std::string_view Since(std::size_t size) const { return {_text.data() + size, _size - size}; }

    // Items that `Since` gave, from a writer in the same place: a value, or elements of an array with their commas.
    void Written(std::string_view items);

    // The same for items that only grow. After `OmitGrowing`, the first of them are left out of the text and only
    // their place is kept, for `RewrittenText`.
    void Written(const std::shared_ptr<const GrowingText>& items);

    struct Omitted {
        std::size_t At = 0;
        std::shared_ptr<const GrowingText> Items;
        std::size_t Size = 0; // Of `Items` when written.
    };
    void OmitGrowing() { _omitting = true; }
    const std::optional<Omitted>& Omission() const { return _omitted; }

    // Empty again, and as if new, with the room it had.
    void Clear() {
        _size = 0;
        _needsComma = false;
        _omitting = false;
        _omitted.reset();
    }

    std::string_view Text() const { return {_text.data(), _size}; }
    std::string Take() &&;

private:
    static constexpr std::size_t MaxIntLength = 11;
    static constexpr std::string_view Comma = ", ";

    static char* Append(char* out, std::string_view text) { return std::copy_n(text.data(), text.size(), out); }

    // Most numbers of a score list are one digit.
    static char* Append(char* out, int number) {
        if (number < 0 || number > 9)
            return std::to_chars(out, out + MaxIntLength, number).ptr;
        *out = static_cast<char>('0' + number);
        return out + 1;
    }

    void Grow(std::size_t size);

    char* Room(std::size_t size) {
        if (_size + size > _text.size()) [[unlikely]]
            Grow(size);
        return _text.data() + _size;
    }

    [[gnu::always_inline]] char* BeginItem(std::size_t size) {
        char* out = Room(size + Comma.size());
        return _needsComma ? Append(out, Comma) : out;
    }

    JsonWriter& EndKey(char* out) {
        _size = Append(out, "\":") - _text.data();
        _needsComma = false;
        return *this;
    }

    void EndLeaf(char* out) {
        *out++ = '"';
        _size = out - _text.data();
        _needsComma = true;
    }

    void Open(std::string_view bracket) {
        const char* end = Append(BeginItem(bracket.size()), bracket);
        _size = end - _text.data();
        _needsComma = false;
    }

    void Close(std::string_view bracket) {
        const char* end = Append(Room(bracket.size()), bracket);
        _size = end - _text.data();
        _needsComma = true;
    }

    // What is written, then bytes to write over. A long text beyond `Room` grows with its own copy, never filled.
    std::string _text;
    std::size_t _size = 0;
    bool _needsComma = false;
    bool _omitting = false;
    std::optional<Omitted> _omitted;
};

// The two text forms of a tree, every leaf as a string. The indented one puts each member and element on its own
// line, behind `prefix` and three spaces per level.
std::string CompactJson(const platform::Json& tree);
std::string IndentedJson(const platform::Json& tree, std::string_view prefix = {});

// The compact text and the tree of a record that has `Write(JsonWriter&)`.
template <class Record>
std::string RecordText(const Record& record) {
    JsonWriter writer;
    record.Write(writer);
    return std::move(writer).Take();
}

template <class Record>
platform::Json RecordTree(const Record& record) {
    return platform::Json::parse(RecordText(record));
}

} // namespace qv
