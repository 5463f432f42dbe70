#pragma once

#include <string>
#include <string_view>

namespace qv {

// Base of records whose text form is the very text they were built from, so that a stored copy loses nothing.
class RawRecord {
public:
    const std::string& ToString() const { return _raw; }

protected:
    explicit RawRecord(std::string_view text) : _raw(text) {}

private:
    std::string _raw;
};

} // namespace qv
