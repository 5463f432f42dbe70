/*
 * Reads the rule options of a game, writes them back and finds their translated descriptions.
 * Rules that were read keep their object, and writing lays the current options over it, so members
 * unknown here are passed on. Rules without such an object, copies among them, write the options
 * alone.
 */
#include "engine/model/GameRules.h"

#include "engine/model/RetakeRules.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

namespace {

// "win_1001" switched on looks up "Common/Rules/Descr/win_1001_1".
std::string Describe(const std::string& option, bool isOn) {
    return platform::Translate("Common/Rules/Descr/" + option + (isOn ? "_1" : "_0"));
}

// Sets every member of `changes` in `target`, keeping the others and the order.
void Overlay(platform::Json& target, const platform::Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        // Only when both sides are objects are they merged member by member, so unknown members
        // inside "retake" survive as well. Anything else is replaced or added.
        if (value.is_object() && target[key].is_object())
            Overlay(target[key], value);
        else
            target[key] = value;
    }
}

} // namespace

GameRules::GameRules(const JsonNode& node) : _node(node) {
    ShowWidow = node.Flag("show_widow");
    BidsStep5 = node.Flag("bids_step_5");
    GoldenRound = node.Int("golden_round");
    AceMarriage = node.Flag("ace_marriage");
    Win1001 = node.Flag("win_1001");
    AutoFall555 = node.Flag("auto_fall_555");
    SurrenderType = node.Text("surrender_type");
    // When "retake" is missing, the retakes keep their initial value, which is on.
    if (const JsonNode retake = node["retake"])
        for (const RetakeRule& rule : RetakeRules::All)
            this->*rule.Option = retake.Flag(rule.Name);
}

void GameRules::Write(JsonWriter& out) const {
    if (!_node.IsObject())
        return WriteOptions(out);
    // The options take a detour through text, so that `WriteOptions` alone decides what is written
    // in both cases.
    JsonWriter options;
    WriteOptions(options);
    platform::Json merged = _node.Value();
    Overlay(merged, platform::Json::parse(std::move(options).Take()));
    out.Tree(merged);
}

void GameRules::WriteOptions(JsonWriter& out) const {
    out.BeginObject();
    out.Key("show_widow").Flag(ShowWidow);
    out.Key("bids_step_5").Flag(BidsStep5);
    out.Key("golden_round").Int(GoldenRound);
    out.Key("ace_marriage").Flag(AceMarriage);
    out.Key("win_1001").Flag(Win1001);
    out.Key("auto_fall_555").Flag(AutoFall555);
    out.Key("surrender_type").Text(SurrenderType);
    const auto isOn = [this](const RetakeRule& rule) { return this->*rule.Option; };
    // An object that came with "retake" must get it again, or its old flags would outlast a
    // change. Otherwise one retake that is off brings in all seven flags, because a flag missing
    // inside "retake" reads as off.
    if (_node.Has("retake") || !std::ranges::all_of(RetakeRules::All, isOn)) {
        out.Key("retake").BeginObject();
        for (const RetakeRule& rule : RetakeRules::All)
            out.Key(rule.Name).Flag(isOn(rule));
        out.EndObject();
    }
    out.EndObject();
}

std::string GameRules::Win1001Loc() const {
    return Describe("win_1001", Win1001);
}

std::string GameRules::AutoFall555Loc() const {
    return Describe("auto_fall_555", AutoFall555);
}

std::string GameRules::AceMarriageLoc() const {
    return Describe("ace_marriage", AceMarriage);
}

std::string GameRules::BidsStep5Loc() const {
    return Describe("bids_step_5", BidsStep5);
}

std::string GameRules::GoldenRoundLoc() const {
    return Describe("golden_round", HasGoldenRound());
}

// `ShowWidow`, `SurrenderType` and the retakes do not count here.
bool GameRules::IsDefault() const {
    return IsBidsStep5Default() && IsGoldenRoundDefault() && IsAceMarriageDefault() && IsWin1001Default() &&
           IsAutoFall555Default();
}

} // namespace qv
