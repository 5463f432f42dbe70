#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

#include <map>

namespace qv {

inline constexpr int SeatCount = 3;
inline constexpr int AllSeats[SeatCount] = {1, 2, 3};

// A value for some or all of the seats.
template <class T>
using SeatMap = std::map<int, T>;

inline SeatMap<int> ZeroForEachSeat() {
    return {{1, 0}, {2, 0}, {3, 0}};
}

// 0 for a seat without an entry.
inline int SeatValue(const SeatMap<int>& values, int seat) {
    const auto found = values.find(seat);
    return found == values.end() ? 0 : found->second;
}

// The number that a member is named after, or 0 when its name is not the plain decimal text of a positive number.
int NumberOfKey(std::string_view key);

// The members "1" to `tableSize` of an object, as integers or as records.
template <class T>
SeatMap<T> ReadSeatMap(const JsonNode& node, int tableSize) {
    SeatMap<T> values;
    node.ForEachMember([&](std::string_view key, const JsonNode& value) {
        const int seat = NumberOfKey(key);
        if (seat < 1 || seat > tableSize)
            return;
        if constexpr (std::is_same_v<T, int>)
            values.emplace(seat, value.AsInt());
        else
            values.emplace(seat, value);
    });
    return values;
}

void WriteSeatMap(JsonWriter& out, const SeatMap<int>& values);

} // namespace qv
