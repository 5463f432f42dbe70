/*
 * Builds a line of space-separated `name=value` pairs and flags on one stream; calls chain, and
 * the conversion to `std::string` ends the chain.
 */
#pragma once

#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

namespace qv::platform {

// Puts together what `Component::Describe` returns.
class Description {
public:
    explicit Description(const std::string& start = {}) { _text << start; }

    template <class T>
    Description& Add(std::string_view name, const T& value) {
        Flag(name, true)._text << '=' << value;
        return *this;
    }
    Description& Quote(std::string_view name, const std::string& value) { return Add(name, std::quoted(value)); }

    // A space goes in only once something is written: `Add("a", 1).Flag("b", true)` gives `a=1 b`.
    Description& Flag(std::string_view name, bool shown) {
        if (shown)
            _text << (_text.tellp() > 0 ? " " : "") << name;
        return *this;
    }

    operator std::string() const { return _text.str(); }

private:
    std::ostringstream _text;
};

} // namespace qv::platform
