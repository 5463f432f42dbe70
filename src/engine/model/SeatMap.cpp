/*
 * Parses seat numbers from member names and writes seat values back under such names.
 */
#include "engine/model/SeatMap.h"

#include <charconv>

namespace qv {

int NumberOfKey(std::string_view key) {
    int number = 0;
    const char* end = std::from_chars(key.data(), key.data() + key.size(), number).ptr;
    // An empty or overflowing key leaves 0, which fails before `front()` is read; "07" fails the
    // last test.
    return number > 0 && end == key.data() + key.size() && key.front() != '0' ? number : 0;
}

void WriteSeatMap(JsonWriter& out, const SeatMap<int>& values) {
    out.BeginObject();
    for (const auto& [seat, value] : values)
        out.Key(seat).Int(value);
    out.EndObject();
}

} // namespace qv
