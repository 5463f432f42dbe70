/*
 * Checks how GameRules reads options, writes them back and describes them. Two contrasts run
 * through the tests: an absent "retake" object against an empty one, and rules read directly from
 * JSON against a copy of them.
 */
#include "engine/model/GameRules.h"
#include "engine/model/RetakeRules.h"
#include "platform/text/Localization.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using GameRulesTest = Harness;

GameRules Read(std::string_view text) {
    return GameRules(JsonNode::Parse(text));
}

// One digit per retake rule, in the order of RetakeRules::All, each read through the member
// pointer stored in the rule. "0001000" therefore means that only the fourth, hand_4_jack, is on.
std::string Retakes(const GameRules& rules) {
    std::string flags;
    for (const RetakeRule& rule : RetakeRules::All)
        flags += rules.*rule.Option ? '1' : '0';
    return flags;
}

TEST_F(GameRulesTest, MissingOptionsAreOffButMissingRetakesAreOn) {
    EXPECT_EQ(Read("{}"),
              (RuleOptions{.ShowWidow = false, .AceMarriage = false, .AutoFall555 = false, .SurrenderType = ""}));
    EXPECT_EQ(Retakes(Read("{}")), "1111111");
    // Once the object is present, a retake it does not name is off.
    EXPECT_EQ(Retakes(Read(R"({"retake":{}})")), "0000000");
}

TEST_F(GameRulesTest, ACopyKeepsEveryOptionThroughItsJson) {
    const GameRules read = Read(R"({"extra":1,"win_1001":true,"golden_round":1,"retake":{"hand_4_jack":true}})");
    const GameRules copy = read;
    EXPECT_EQ(GameRules(copy.ToJSON()), read);
    EXPECT_EQ(Retakes(GameRules(copy.ToJSON())), "0001000");
    // A copy takes over the options but not the JSON they came from, so members it does not know
    // are gone.
    EXPECT_FALSE(copy.ToJSON().contains("extra"));
    EXPECT_EQ(RecordText(GameRules()),
              R"({"show_widow":"true", "bids_step_5":"false", "golden_round":"0", "ace_marriage":"true", )"
              R"("win_1001":"false", "auto_fall_555":"true", "surrender_type":"bolt_and_half"})");
}

TEST_F(GameRulesTest, RulesFromJsonWriteBackWhatTheyDoNotKnow) {
    GameRules rules = Read(R"({"extra":1,"win_1001":true,"retake":{"new_rule":true}})");
    // The rules still hold the JSON they were read from: the changed option is written in its old
    // place, between the unknown members.
    rules.Win1001 = false;
    EXPECT_THAT(RecordText(rules),
                testing::StartsWith(R"({"extra":"1", "win_1001":"false", "retake":{"new_rule":"true")"));
}

TEST_F(GameRulesTest, DescriptionsAndDefaultsFollowTheOptions) {
    const auto text = [](const std::string& term) { return platform::Translate("Common/Rules/Descr/" + term); };
    GameRules rules;
    // Neither of these two options counts towards IsDefault, whereas GoldenRound does.
    rules.ShowWidow = rules.Retake3Nines = false;
    EXPECT_TRUE(rules.IsDefault());
    rules.GoldenRound = 2;
    EXPECT_FALSE(rules.IsDefault());
    EXPECT_THAT(std::tuple(rules.GoldenRoundLoc(), rules.Win1001Loc(), rules.AutoFall555Loc(), rules.AceMarriageLoc(),
                           rules.BidsStep5Loc()),
                testing::FieldsAre(text("golden_round_0"), text("win_1001_0"), text("auto_fall_555_1"),
                                   text("ace_marriage_1"), text("bids_step_5_0")));
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty()); // A term without a text is logged.
}

} // namespace
} // namespace qv::test
