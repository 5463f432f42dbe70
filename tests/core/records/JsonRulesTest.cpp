/*
 * Checks how JSON text becomes a tree of nodes, how its leaves convert to the kind a caller asks
 * for, and how a tree is written back as text. Writing turns leaves into strings, so reading has
 * to take a number or flag in quotes as well as a bare one. The last test builds an ErrorDTO both
 * from such nodes and from raw bodies, good and bad.
 */
#include "core/records/ErrorDTO.h"
#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

TEST(JsonRules, EveryLeafConvertsToEveryKind) {
    const struct {
        std::string Json;
        std::string Text;
        int Int;
        // False comes from an empty text or the word false in any case, and from an array; the
        // other leaves are true, even 0 and null.
        bool Flag;
        float Fraction;
    } cases[] = {
        {R"("12")", "12", 12, true, 12},
        {"-7", "-7", -7, true, -7},
        {"0", "0", 0, true, 0},
        {"null", "0", 0, true, 0},
        {"true", "true", 0, true, 1},
        {"false", "false", 0, false, 1},
        {R"("FaLse")", "FaLse", 0, false, 1},
        {R"("")", "", 0, false, 1},
        {R"("12x")", "12x", 0, true, 1},
        {"1.5", "1.5", 0, true, 1.5f},
        {"1.0e5", "100000", 100000, true, 100000},
        {"0.0001", "0.0001", 0, true, 0.0001f},
        {"-5e-324", "-0." + std::string(323, '0') + "5", 0, true, 1},
        {R"("2,25")", "2,25", 0, true, 2.25f},
        {"2147483648", "2147483648", 0, true, 2147483648.0f},
        {"[1]", "", 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        const auto node = JsonNode::Parse(R"({"k":)" + c.Json + "}");
        // The defaults passed here differ from the expected values, so a fallback would show. A
        // leaf that is present but does not convert gives 0 as an integer and 1 as a fraction:
        // "12x" reads as 0 and 1, not as 99.
        EXPECT_EQ(node.Text("k", "absent"), c.Text);
        EXPECT_EQ(node.Int("k", 99), c.Int);
        EXPECT_EQ(node.Flag("k", !c.Flag), c.Flag);
        EXPECT_EQ(node.Fraction("k", 99), c.Fraction);
    }
}

TEST(JsonRules, WhatIsMissingOrOfAnotherShapeReadsAsAbsent) {
    // The last text has a number where an object is wanted, so the lookup of b starts from a leaf.
    for (const char* text : {"{}", "[1]", "7", "{broken", R"({"a":3})"}) {
        SCOPED_TRACE(text);
        const auto node = JsonNode::Parse(text);
        EXPECT_EQ(node["a"]["b"].Int("c", -1), -1);
        EXPECT_EQ(node.OptionalText("k"), std::nullopt);
        EXPECT_TRUE(node["a"].Elements().empty());
    }
}

TEST(JsonRules, WritingToANodeLeavesTheOthersOfItsTreeAlone) {
    auto root = JsonNode::Parse(R"({"a":{"x":1,"y":2}})");
    const JsonNode reader = root["a"];
    JsonNode writer = root["a"];
    writer.Set("x", 5);
    // Twenty new keys and then a reset of the root would disturb a node that merely pointed into
    // the root's storage.
    for (int i = 0; i < 20; ++i)
        root.Set(std::to_string(i), i);
    root = {};
    EXPECT_EQ(CompactJson(reader.Value()), R"({"x":"1", "y":"2"})");
    EXPECT_EQ(CompactJson(writer.Value()), R"({"x":"5", "y":"2"})");
}

TEST(JsonRules, BothTextFormsWriteLeavesAsStrings) {
    const auto node = JsonNode::Parse(R"({"z":1,"list":[true,{"n":null}],"none":[],"q\"":"я\n"})");
    // Keys keep the order they were read in, and an empty array still gets both of its inner
    // spaces.
    EXPECT_EQ(CompactJson(node.Value()), R"({"z":"1", "list":[ "true", {"n":"0"} ], "none":[  ], "q\"":"я\n"})");
    EXPECT_EQ(IndentedJson(node.Value(), ">"), R"({
>   "z" : "1",
>   "list" : [
>      "true",
>      {
>         "n" : "0"
>      }
>   ],
>   "none" : [
>   ],
>   "q\"" : "я\n"
>})");
}

TEST(JsonRules, BrokenUtf8IsWrittenSoThatItReadsBack) {
    EXPECT_EQ(JsonNode::Parse(CompactJson({{"name", "a\xff"}})).Text("name"), "a\uFFFD");
}

TEST(ErrorDTO, ReadsABodyOrSaysThatItCannot) {
    const auto fields = [](const ErrorDTO& e) { return std::tuple(e.Error, e.Code, e.Reason, e.Event, e.Raw); };
    using testing::FieldsAre;
    const std::string body = R"({"error":"banned","code":"12","reason":"why","event":"join"})";
    EXPECT_THAT(fields(ErrorDTO(body)), FieldsAre("banned", 12, "why", "join", body));
    EXPECT_THAT(fields(ErrorDTO(JsonNode::Parse(body))), FieldsAre("banned", 12, "why", "join", std::nullopt));
    EXPECT_THAT(fields(ErrorDTO("{}")), FieldsAre("", 0, "", "", "{}"));
    EXPECT_THAT(fields(ErrorDTO(std::nullopt)),
                FieldsAre("unknown error", -1, "invalid json", std::nullopt, std::nullopt));
    // An array is valid JSON but no object, so it fails like the other two, and the raw text is
    // kept.
    for (const std::string bad : {"", "<html>", "[]"})
        EXPECT_THAT(fields(ErrorDTO(bad)), FieldsAre("unknown error", -1, "invalid json", std::nullopt, bad));
}

} // namespace
} // namespace qv::test
