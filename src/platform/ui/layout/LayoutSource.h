#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qv::platform {

// The room something asks for along one axis. A negative value has no opinion.
struct LayoutRequest {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1; // Its share of the room that is left over.
};

// Everything that a layout's result depends on, written down word by word, so that a pass can tell whether any of it
// changed since the last time. Once its buffer has grown, writing it again allocates nothing.
class LayoutInputs {
public:
    void Clear() { _words.clear(); }

    void Add(float value) { _words.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const Insets& value) {
        Add(value.Left);
        Add(value.Bottom);
        Add(value.Right);
        Add(value.Top);
    }
    void AddWord(std::uint64_t value) { _words.push_back(value); }
    void AddPointer(const void* pointer) { AddWord(reinterpret_cast<std::uintptr_t>(pointer)); }

    // The characters themselves, not a hash, so that no change can go unnoticed.
    void AddText(std::string_view text) {
        AddWord(text.size());
        const std::size_t first = _words.size();
        _words.resize(first + (text.size() + 7) / 8);
        if (!text.empty())
            std::memcpy(&_words[first], text.data(), text.size());
    }

    bool operator==(const LayoutInputs&) const = default;

private:
    std::vector<std::uint64_t> _words;
};

// A component that tells layout groups and fitters how large its object wants to be.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    // Widths are settled before heights are asked for.
    virtual LayoutRequest Measure(Axis axis) const = 0;

    // Writes down every value of this component that `Measure` reads, apart from its object's rectangle and children.
    virtual void NoteInputs(LayoutInputs& inputs) const = 0;
};

} // namespace qv::platform
