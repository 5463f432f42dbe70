/*
 * Compares two ways of reading JSON, the fast reader behind JsonNode::Parse and a node built over
 * a parsed tree, and expects the same result from both. Each text is read both ways, turned into
 * one string by Reading, and also written out again. Separate tests fix the outcome for repeated
 * keys, nesting depth and writing to a node.
 */
#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "platform/data/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

using platform::Json;

// All that the records can read of a node, through its reading members alone.
std::string Reading(const JsonNode& node) {
    if (!node)
        return "absent";
    // Every conversion is tried on every node, whatever its kind, so the two readers must also
    // agree on, say, an object read as a number.
    std::string out = node.AsText() + "|" + std::to_string(node.AsInt()) + "|" + (node.AsFlag() ? "t" : "f") + "|" +
                      std::to_string(node.AsFraction());
    if (node.IsObject()) {
        out += "{";
        node.ForEachMember([&](std::string_view key, const JsonNode& value) {
            // Each member is recorded twice, once from the walk and once by key lookup, so a
            // difference between the two paths shows up, above all with repeated keys.
            out += std::string(key) + ":" + Reading(value) + "=" + Reading(node[key]) + ",";
        });
        out += "}";
    }
    for (const JsonNode& element : node.Elements())
        out += "[" + Reading(element) + "]";
    return out;
}

// The same text read by the fast reader and as a tree.
void ExpectSameReading(std::string_view text) {
    const JsonNode read = JsonNode::Parse(text);
    const auto tree = platform::ParseJson(text);
    const JsonNode fromTree = tree ? JsonNode(*tree) : JsonNode();
    // Both must refuse a broken text. The ASSERT stops here if they disagree, since the
    // comparisons below would say nothing useful.
    ASSERT_EQ(bool(read), bool(fromTree));
    EXPECT_EQ(Reading(read), Reading(fromTree));
    if (read) {
        EXPECT_EQ(read.Value(), fromTree.Value());
        EXPECT_EQ(CompactJson(read.Value()), CompactJson(fromTree.Value()));
        EXPECT_EQ(platform::WriteJson(read.Value()), platform::WriteJson(fromTree.Value()));
    }
}

TEST(JsonDocument, ReadsEveryTextOfTheFuzzCorporaAsTheTreeDoes) {
    int texts = 0;
    const auto corpora = std::filesystem::path(QV_SOURCE_FOLDER) / "tools/fuzz/corpus";
    for (const char* name : {"records", "command", "saved_game", "scoring", "channel_frames", "codecs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(corpora / name)) {
            const auto text = platform::ReadFile(entry.path());
            ASSERT_TRUE(text) << entry.path();
            SCOPED_TRACE(entry.path().string());
            ExpectSameReading(*text);
            ++texts;
        }
    }
    // Keeps the test from passing on nearly empty folders.
    EXPECT_GT(texts, 100);
}

TEST(JsonDocument, ReadsOddTextsAsTheTreeDoes) {
    // Nesting is allowed to 128 levels and refused at 129. The object inside 110 arrays stays
    // below that limit.
    const std::string deep = std::string(128, '[') + std::string(128, ']');
    const std::string tooDeep = std::string(129, '[') + std::string(129, ']');
    const std::string deepObject = std::string(110, '[') + R"({"a":1})" + std::string(110, ']');
    // The integers sit at the edges of the 32-bit and 64-bit ranges, where two number parsers are
    // most likely to part ways.
    const char* const texts[] = {
        R"({"a":1,"b":2,"a":"last"})",            // A key again: its first place, its last value.
        R"({"a":{"x":1},"a":[1,2],"b":null})",     // The earlier value is of another kind.
        R"([100000000000000000000, 18446744073709551615, 9223372036854775808, -9223372036854775809])",
        R"([-0, -0.0, 1.0, 1E2, 0.1e1, 1e-400, 5e-324, 2147483647, 2147483648, -2147483649])",
        "[1e400]",
        "\xEF\xBB\xBF{\"a\":1}", // A byte order mark.
        R"(["\ud800"])",
        R"(["\u00e9\u0000x", "\ud83d\ude00"])",
        "[\"\xC3\"]",
        R"({"k": "12", "f": "FaLse", "n": "2,25", "e": ""})",
        " {} ",
        "[] x",
        "",
        "nul",
        "\"just a text\"",
        "42",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectSameReading(text);
    }
    for (const std::string& text : {deep, tooDeep, deepObject}) {
        SCOPED_TRACE(text.size());
        ExpectSameReading(text);
    }
    // The comparison alone would still pass if both readers moved their limit together, so the
    // limit itself is fixed here.
    EXPECT_FALSE(JsonNode::Parse(tooDeep));
    EXPECT_TRUE(JsonNode::Parse(deep));
}

TEST(JsonDocument, AKeyGivenTwiceReadsAsItsLastValueInItsFirstPlace) {
    const JsonNode node = JsonNode::Parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(node.Int("a"), 3);
    std::vector<std::string> keys;
    node.ForEachMember([&](std::string_view key, const JsonNode& value) {
        keys.push_back(std::string(key) + "=" + value.AsText());
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"a=3", "b=2"}));
    // Compact output writes numbers as quoted text, and the repeated key appears once.
    EXPECT_EQ(CompactJson(node.Value()), R"({"a":"3", "b":"2"})");
}

TEST(JsonDocument, WritingToAReadNodeLeavesTheOthersOfItsTextAlone) {
    const JsonNode root = JsonNode::Parse(R"({"a":{"x":1},"b":[1,2]})");
    JsonNode a = root["a"];
    const JsonNode kept = root["a"];
    // Both a and kept were taken from the same member of root. The write has to give a its own
    // value first, or "y" would also turn up in kept and root.
    a.Set("y", 2);
    EXPECT_EQ(CompactJson(a.Value()), R"({"x":"1", "y":"2"})");
    EXPECT_EQ(CompactJson(kept.Value()), R"({"x":"1"})");
    EXPECT_EQ(CompactJson(root.Value()), R"({"a":{"x":"1"}, "b":[ "1", "2" ]})");
}

} // namespace
} // namespace qv::test
