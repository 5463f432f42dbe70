/*
 * Checks the text encodings, the SHA-256 digest and the JSON functions against fixed inputs and
 * exact outputs. Bad input is expected to give an empty result and not an exception.
 */
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using namespace std::string_literals;

TEST(EncodingTest, Base64GoesBothWaysAndRefusesWhatIsNotBase64) {
    // One, two and three bytes cover both paddings and none. FB FF 00 00 gives "+/8AAA==", which
    // holds both signs of the alphabet and ends in zero bytes that must not be cut off.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0\0"s, "+/8AAA=="},
        {"я", "0Y8="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // White space is skipped, so this reads as "Zm9v" and "Yg==".
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYg== "), "foob");
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "=Zg=", "Zm9-", "Zm9v!", "яя"})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

TEST(EncodingTest, Sha256MatchesThePublishedDigests) {
    EXPECT_EQ(Base64Encode(Sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    EXPECT_EQ(Base64Encode(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(EncodingTest, PercentEncodingCoversEveryReservedByte) {
    const std::string text = "aZ9-._~ +&=/%я\0"s;
    EXPECT_EQ(PercentEncode(text), "aZ9-._~%20%2B%26%3D%2F%25%D1%8F%00");
    EXPECT_EQ(PercentDecode(PercentEncode(text)), text);
    // A plus stays a plus, hex digits may be small letters, and an escape without two hex digits
    // is kept as text, even "%4" at the very end.
    EXPECT_EQ(PercentDecode("%3d+%zz%4g%-1%4"), "=+%zz%4g%-1%4");
}

TEST(JsonTest, MalformedTextIsAFailureValue) {
    // The last two are well formed but refused: 1e999 does not fit a double, and 9999 nested
    // arrays go too deep.
    for (const std::string& text :
         {""s, "{"s, "{\"a\":}"s, "[1] x"s, "\"\xFF\""s, "1e999"s, std::string(9999, '[') + std::string(9999, ']')})
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
    EXPECT_TRUE(ParseJson("null"));
}

TEST(JsonTest, WritersKeepTheOrderAndSurviveBrokenUtf8) {
    Json tree = ParseJson(R"({"z": 1, "a": ["я"]})").value();
    // FF cannot occur in UTF-8, so the writers put U+FFFD in its place. Assigning to an existing
    // key keeps its position before "a".
    tree["z"] = "\xFF";
    EXPECT_EQ(WriteJson(tree), "{\"z\":\"\uFFFD\",\"a\":[\"я\"]}");
    EXPECT_EQ(WriteIndentedJson(tree), "{\n  \"z\": \"\uFFFD\",\n  \"a\": [\n    \"я\"\n  ]\n}");
}

} // namespace
} // namespace qv::test
