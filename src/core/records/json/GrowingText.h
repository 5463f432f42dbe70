#pragma once

#include <string>
#include <string_view>

namespace qv {

// A text that only ever grows at its end, so that whoever copied a part of it knows that part still stands for as
// long as it holds the same object. A shorter text is a new object.
class GrowingText {
public:
    GrowingText() = default;
    explicit GrowingText(std::string_view text) : _text(text) {}

    void Append(std::string_view more) { _text += more; }

    std::string_view View() const { return _text; }
    std::size_t Size() const { return _text.size(); }
    bool Empty() const { return _text.empty(); }

private:
    std::string _text;
};

} // namespace qv
