/*
 * Measures what it costs to parse, build, copy and write a game command, on a state caught from a
 * game between bots and enlarged with player profiles. MidGameText makes the text before each
 * timed loop, so playing the games is not in the times. RawParse and SimdjsonParse read the text
 * alone and give the scale for ParseAndBuild, which also makes the command.
 */
#include "engine/bots/Stupid2Strategy.h"
#include "selfplay/HeadlessClient.h"
#include "selfplay/SelfPlay.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace qv::selfplay {
namespace {

using platform::Json;

constexpr std::size_t ScoreLines = 15;

// Parsed and dumped again with the command, so the line breaks in it do not reach the measured
// text.
constexpr std::string_view Profile = R"({"id":1207,"public_id":"A1207","username":"Player","country":"GEO",
    "avatar":"/uploads/avatars/1207.png","avatar_thumb":"/uploads/avatars/1207_thumb.png","coins":120,"chips":4500,"gems":3,
    "rating":1240,"rating_diff":12,"division_rank":17,"total_rank":950,"league":2,"division":1,"place_1":40,"place_2":35,
    "place_3":31,"promo_size":3,"promo_game":true,"promo_history":[1,0],"division_details":{"min":1200,"max":1300},
    "friends_setting":{"show_status_online":true,"allow_game_invites":true},"chat_settings":{"is_game_phrases_allowed":true},
    "user_boosters":[{"id":1,"booster_id":5,"size":2,"active":1,"end_date":"2030-01-02T03:04:05"}],
    "user_achievements":[{"achievement_id":1,"user_id":1207,"size":1},{"achievement_id":4,"user_id":1207,"size":2}],
    "user_cups":[{"cup_id":2,"obtained_at":"2023-05-01T10:20:30"}],"online_status":"roomtype_1","auth_email":true})";

struct MidGameCatcher : Observer {
    Json Command;

    void BeforeMove(const GameCommand& state, const BotMove&) override {
        // A later match overwrites an earlier one, so the last of a game stays. Until the first
        // match Command is null, which tells MidGameText to go on.
        if (state.ScoreList.List().size() == ScoreLines && state.WonList.size() == 3)
            Command = state.ToJSON();
    }
};

// A command from the middle of a fifteenth deal, with a profile for each seat.
std::string MidGameText() {
    const HeadlessClient client;
    const Stupid2Strategy strategy;
    MidGameCatcher catcher;
    // Seeds are tried from 0 upwards. A game is played to its end even after a match, as the
    // catcher is looked at only between games.
    for (std::uint64_t seed = 0; catcher.Command.is_null(); ++seed)
        for (SelfPlay game(seed, strategy, catcher); game.PlayDeal();) {
        }
    for (const int seat : AllSeats)
        catcher.Command["users"][std::to_string(seat)] = Json::parse(Profile);
    return catcher.Command.dump();
}

void RawParse(benchmark::State& state) {
    const std::string text = MidGameText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// What the records' reader is held against: simdjson's own parse of the text, its parser reused.
void SimdjsonParse(benchmark::State& state) {
    // simdjson may read beyond the end of its input and so needs a padded copy, made once outside
    // the loop.
    const simdjson::padded_string text(MidGameText());
    simdjson::dom::parser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.parse(text).value_unsafe());
}

// The node and the command last until the end of the statement, so freeing both is part of the
// time.
void ParseAndBuild(benchmark::State& state) {
    const std::string text = MidGameText();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameCommand(JsonNode::Parse(text)));
}

void DeepCopy(benchmark::State& state) {
    const GameCommand command(JsonNode::Parse(MidGameText()));
    for (auto _ : state)
        benchmark::DoNotOptimize(command.DeepCopy());
}

void WriteText(benchmark::State& state) {
    // The command written is a deep copy, not the one built from the parsed node.
    const GameCommand command = GameCommand(JsonNode::Parse(MidGameText())).DeepCopy();
    for (auto _ : state)
        benchmark::DoNotOptimize(command.ToJSONText());
}

BENCHMARK(RawParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(SimdjsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseAndBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeepCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv::selfplay
