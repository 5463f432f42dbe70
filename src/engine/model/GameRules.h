#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

#include <string>
#include <string_view>

namespace qv {

struct RuleOptions {
    static constexpr std::string_view BoltAndHalf = "bolt_and_half";
    static constexpr std::string_view BidAndHalf = "bid_and_half";

    bool ShowWidow = true;
    bool BidsStep5 = false;
    int GoldenRound = 0; // 1 makes the first three deals golden.
    bool AceMarriage = true;
    bool Win1001 = false;
    bool AutoFall555 = true;
    std::string SurrenderType{BoltAndHalf};
    bool RetakeHandLess13 = true;
    bool Retake3Nines = true;
    bool Retake4NinesFinal = true;
    bool RetakeHand4Jack = true;
    bool RetakeWidowLess5 = true;
    bool RetakeWidow3Nines = true;
    bool RetakeWidow3Jack = true;

    bool operator==(const RuleOptions&) const = default;
};

// The rule options of one game, with their JSON form and their descriptions.
class GameRules : public RuleOptions {
public:
    GameRules() = default;

    // A missing option is off, except that all retakes are on when "retake" is missing as a whole.
    explicit GameRules(const JsonNode& node);

    // A copy has the options but not the object they were read from.
    GameRules(const GameRules& other) : RuleOptions(other) {}
    GameRules& operator=(const GameRules& other) { return *this = GameRules(other); }
    GameRules(GameRules&&) = default;
    GameRules& operator=(GameRules&&) = default;

    // The object the rules were read from, if any, with the options set in it. "retake" is added only when it has
    // something to say, that is when a retake is off.
    void Write(JsonWriter& out) const;
    platform::Json ToJSON() const { return RecordTree(*this); }

    bool HasGoldenRound() const { return GoldenRound == 1; }

    std::string Win1001Loc() const;
    std::string AutoFall555Loc() const;
    std::string AceMarriageLoc() const;
    std::string BidsStep5Loc() const;
    std::string GoldenRoundLoc() const;

    bool IsBidsStep5Default() const { return !BidsStep5; }
    bool IsGoldenRoundDefault() const { return GoldenRound == 0; }
    bool IsAceMarriageDefault() const { return AceMarriage; }
    bool IsWin1001Default() const { return !Win1001; }
    bool IsAutoFall555Default() const { return AutoFall555; }
    bool IsDefault() const;

private:
    void WriteOptions(JsonWriter& out) const;

    JsonNode _node;
};

} // namespace qv
