/*
 * Reads and writes one seat's cell as flat members, with one table of fields serving both
 * directions so that the keys agree.
 */
#include "engine/score/ScorePoint.h"

#include "engine/model/SeatMap.h"

#include <iterator>

namespace qv {

namespace {

// The seat is the key's last digit, so it must be below 10: for seat 3, key 13 is Taken, 53 the
// reason and 103 TotalScore.
constexpr int KeyStep = 10;

// By field index; the gap is the reason.
constexpr int ScorePoint::*Numbers[] = {&ScorePoint::Bid,
                                        &ScorePoint::Taken,
                                        &ScorePoint::Score,
                                        &ScorePoint::Bolt,
                                        &ScorePoint::SurrenderBolt,
                                        nullptr,
                                        &ScorePoint::BoltTotal,
                                        &ScorePoint::SurrTotal,
                                        &ScorePoint::BarrelAttempsTotal,
                                        &ScorePoint::BarrelFailsTotal,
                                        &ScorePoint::TotalScore};
// The order of the table is the stored format: moving an entry changes what existing keys mean.
constexpr int FieldCount = std::size(Numbers);

} // namespace

ScorePoint::ScorePoint(const JsonNode& node, int pos) {
    node.ForEachMember([&](std::string_view key, const JsonNode& value) {
        // The line's object holds the cells of several seats, so keys that end in another digit
        // are passed over.
        if (!key.ends_with(static_cast<char>('0' + pos)))
            return;
        const int number = NumberOfKey(key);
        const int field = number / KeyStep;
        // Unknown fields are ignored: key 113 gives index 11, one past the table.
        if (number == 0 || field >= FieldCount)
            return;
        if (Numbers[field])
            this->*Numbers[field] = value.AsInt();
        else
            Reason = value.AsText();
    });
}

void ScorePoint::WriteMembers(JsonWriter& out, int pos) const {
    for (int field = 0; field < FieldCount; ++field) {
        out.Key(pos + KeyStep * field);
        if (Numbers[field])
            out.Int(this->*Numbers[field]);
        else
            out.Text(Reason);
    }
}

} // namespace qv
