#include "platform/ui/text/RichText.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The text of all spans, with "|" where a new span starts.
std::string Spans(std::string_view text) {
    std::string joined;
    for (const TextSpan& span : ParseRichText(text))
        joined += (joined.empty() ? "" : "|") + span.Content;
    return joined;
}

TEST(RichTextEscapeTest, AnEscapedTextShowsAsItStandsAndChangesNoStyle) {
    for (const char* text : {"<color=#ff0000>red", "<size=200>big</size>", "<link=x>a</link>", "<sprite=1>", "a<b",
                             "<lt>", "<<color=#00ff00>>", "plain"}) {
        const auto spans = ParseRichText(EscapeRichText(text));
        ASSERT_EQ(spans.size(), 1u) << text;
        EXPECT_EQ(spans[0].Content, text);
        EXPECT_FALSE(spans[0].TagColor) << text;
        EXPECT_FALSE(spans[0].TagSize) << text;
        EXPECT_FALSE(spans[0].Link) << text;
        EXPECT_FALSE(spans[0].SpriteIndex) << text;
    }
}

TEST(RichTextEscapeTest, TheEscapeTakesTheStyleAroundIt) {
    EXPECT_EQ(Spans("<color=#ff0000>" + EscapeRichText("<b>") + "</color>!"), "<b>|!");
    const auto spans = ParseRichText("<size=30>" + EscapeRichText("<size=90>x"));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].Content, "<size=90>x");
    EXPECT_EQ(spans[0].TagSize, 30);
}

} // namespace
} // namespace qv::test
