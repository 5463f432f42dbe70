/*
 * Feeds text frames straight to a Channels object and compares the reply texts it returns byte for
 * byte, so key order and spacing count. The joined topics live in that object between calls, so
 * the frames of a test form a sequence in which an earlier join decides a later answer. The
 * compaction of JSON text is checked apart from this, on texts with awkward spaces, quotes and
 * escapes.
 */
#include "server/Channels.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using server::Channels;
using testing::ElementsAre;

TEST(ChannelsTest, CompactTextDropsTheSpacesBetweenTokensOnly) {
    // The case with "q" holds an escaped quote, which must not end the string, and an escaped
    // backslash right before the closing quote, which must not hide that quote. A scan that got
    // either wrong would take the wrong stretch for string content and keep or drop the wrong
    // spaces.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":"1", "b":[ "x", "y" ]})", R"({"a":"1","b":["x","y"]})"},
        {"{ \"a\" :\n\t[  ],\r\n \"b\": { } }", R"({"a":[],"b":{}})"},
        {R"({"say":"two  words, [ and ] { }"})", R"({"say":"two  words, [ and ] { }"})"},
        {R"({"q":"a \" b \\", "n": "c"})", R"({"q":"a \" b \\","n":"c"})"},
        {R"([ 1, -25 , true, null ])", R"([1,-25,true,null])"},
        {R"("")", R"("")"},
    };
    for (const auto& [text, compact] : cases) {
        EXPECT_EQ(server::CompactJsonText(text), compact) << text;
        // Ties the compaction to a full parse and write. A new case must be a text whose escapes
        // and numbers the writer would spell the same way, or this check fails though the spaces
        // are right.
        EXPECT_EQ(server::CompactJsonText(text), platform::WriteJson(platform::ParseJson(text).value())) << text;
    }
}

TEST(ChannelsTest, FramesGetTheRepliesOfTheirTopicAndEvent) {
    Channels channels;
    // The order matters: lobby:leave is refused as ref "1" before the join, accepted as ref 8
    // after it, and refused again as ref "4" after phx_leave. A ref comes back in the type it had,
    // string or number. Leaving gives two frames, the reply and then phx_close, while text that is
    // no such object, or has no event, gives none.
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})",
         {R"({"topic":"phoenix","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"999"})"}},
        {R"({"topic":"lobby","event":"lobby:leave","ref":"1","payload":{}})",
         {R"({"topic":"lobby","event":"phx_reply","payload":{"status":"error","response":{"reason":"unmatched topic"}},"ref":"1"})"}},
        {R"({"topic":"lobby","event":"phx_join","ref":"7","payload":{"message":"hello"}})",
         {R"({"topic":"lobby","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"7"})"}},
        {R"({"topic":"lobby","event":"lobby:leave","ref":8,"payload":{}})",
         {R"({"topic":"lobby","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":8})"}},
        {R"({"topic":"chat:5","event":"phx_join","ref":"2","payload":{}})",
         {R"({"topic":"chat:5","event":"phx_reply","payload":{"status":"error","response":{"reason":"unmatched topic"}},"ref":"2"})"}},
        {R"({"topic":"lobby","event":"phx_leave","ref":"3","payload":{}})",
         {R"({"topic":"lobby","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"3"})",
          R"({"topic":"lobby","event":"phx_close","payload":{},"ref":"3"})"}},
        {R"({"topic":"lobby","event":"lobby:leave","ref":"4","payload":{}})",
         {R"({"topic":"lobby","event":"phx_reply","payload":{"status":"error","response":{"reason":"unmatched topic"}},"ref":"4"})"}},
        {R"(not json)", {}},
        {R"(["1","1","lobby","phx_join",{}])", {}}, // The array envelope is not spoken.
        {R"({"topic":"lobby","payload":{}})", {}},
    };
    for (const auto& [frame, replies] : steps)
        EXPECT_EQ(channels.Receive(frame), replies) << frame;
}

TEST(ChannelsTest, AGivenAnswerTakesThePlaceOfTheUsualReply) {
    // The returned object becomes the whole payload of the phx_reply; nullopt leaves the usual
    // reply in place, as for the plain lobby join below.
    Channels channels([](const std::string& topic, const std::string& event) -> std::optional<platform::Json> {
        if (topic == "lobby" && event == "lobby:online")
            return platform::Json{{"status", "ok"}, {"response", {{"online", "12"}}}};
        if (topic == "auto_room:1" && event == "phx_join")
            return platform::Json{{"status", "ok"}, {"response", platform::Json::object()}};
        return std::nullopt;
    });
    EXPECT_THAT(
        channels.Receive(R"({"topic":"auto_room:1","event":"phx_join","ref":"1","payload":{}})"),
        ElementsAre(
            R"({"topic":"auto_room:1","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"1"})"));
    // An "ok" given by the callback for phx_join also has to record the topic as joined, not just
    // word the reply.
    EXPECT_TRUE(channels.Joined("auto_room:1"));
    channels.Receive(R"({"topic":"lobby","event":"phx_join","ref":"1","payload":{}})");
    EXPECT_THAT(
        channels.Receive(R"({"topic":"lobby","event":"lobby:online","ref":"1","payload":{}})"),
        ElementsAre(
            R"({"topic":"lobby","event":"phx_reply","payload":{"status":"ok","response":{"online":"12"}},"ref":"1"})"));
}

} // namespace
} // namespace qv::test
