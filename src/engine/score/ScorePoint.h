#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

#include <string>
#include <string_view>

namespace qv {

// Why a cell has a special score.
struct ScoreReason {
    static constexpr std::string_view Bolt3 = "bolt_3";
    static constexpr std::string_view SurrenderBolt3 = "surrender_bolt_3";
    static constexpr std::string_view Barrel = "barrel";
    static constexpr std::string_view BarrelFail = "barrel_fail";
    static constexpr std::string_view BarrelFail3 = "barrel_fail_3";
    static constexpr std::string_view AutoFall555 = "auto_fall_555";
    static constexpr std::string_view AutoFall555Negative = "auto_fall_555_negative";
    static constexpr std::string_view GoldFail = "gold_fail";
};

// One seat's cell of one deal. Its members lie flat in the line's object, named by seat + 10 * field index.
struct ScorePoint {
    ScorePoint() = default;
    ScorePoint(int bid, int /*pos*/) : Bid(bid) {}
    ScorePoint(const JsonNode& node, int pos);

    void WriteMembers(JsonWriter& out, int pos) const;

    bool operator==(const ScorePoint&) const = default;

    int Bid = 0;
    int Taken = 0; // Marriages included.
    int Score = 0;
    int Bolt = 0;
    int SurrenderBolt = 0; // The count that this deal's surrender made, before any reduction.
    std::string Reason;

    // The seat's counters after this deal.
    int BoltTotal = 0;
    int SurrTotal = 0;
    int BarrelAttempsTotal = 0;
    int BarrelFailsTotal = 0;
    int TotalScore = 0;
};

} // namespace qv
