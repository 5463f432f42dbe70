/*
 * Checks how a label's text is split into lines and runs, measured, shrunk, cut and translated.
 * Many tests pass a text through Runs, which lays it out and joins the runs' contents, and then
 * read sizes, colours and boxes from Label.Layout(). A character is half as wide as the font size,
 * so expected sizes come from counting: five letters at size 20 take 50 by 20. Settings made on
 * Label, such as Wrap, hold for the later texts of the same test.
 */
#include "platform/sprites/SpriteLibrary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Localize.h"
#include "support/CanvasHarness.h"
#include "support/HeapMeter.h"

namespace qv::test {
namespace {

using namespace platform;

// Ten characters to a line, each 10 x 20.
struct TextTest : CanvasHarness {
    // The runs' texts, with "|" between them.
    std::string Runs(std::string text) {
        Label.SetText(std::move(text));
        std::string joined;
        for (const TextRun& run : Label.Layout().Runs)
            joined += "|" + run.Content;
        // Drops the bar in front of the first run; without runs the offset is 0, as substr(1)
        // would throw on an empty string. A run without text, such as a picture, shows only as its
        // bar.
        return joined.substr(!joined.empty());
    }

    Text& Label = ui::AddLabel(Root, "Label", ui::Sized(100, 100), {}, {.Size = 20});
};

TEST_F(TextTest, BreaksLines) {
    // Spaces at a break belong to neither line, while those of an unbroken line count. A hyphen
    // permits a break after it, but not as the sign of a number. "a\r\n\nb\n" makes four lines, 80
    // high, though only two hold a run.
    const struct {
        const char *Content, *Lines;
        Vector2 Size;
    } cases[] = {
        {"", "", {0, 0}},
        {"exactly 10", "exactly 10", {100, 20}},
        {"exactly 10   more", "exactly 10|more", {100, 40}},
        {"привет, ყველას", "привет,|ყველას", {70, 40}},
        {"well-meaning", "well-|meaning", {70, 40}},
        {"you lost -120", "you lost|-120", {80, 40}},
        {"abcdefghijklm", "abcdefghij|klm", {100, 40}},
        {"a\r\n\nb\n", "a|b", {10, 80}},
        {" a ", " a ", {30, 20}},
    };
    for (const auto& [content, lines, size] : cases) {
        EXPECT_EQ(Runs(content), lines);
        EXPECT_THAT(Label.Layout().Size, IsAt(size.x, size.y)) << content;
    }
}

TEST_F(TextTest, TagsNestAndMayBeLeftOpen) {
    Label.Wrap = false;
    Label.SetColor(Color::Black().WithAlpha(0.5f));
    ASSERT_EQ(Runs("<size=30><color=#FF000033>a</color><size=40><color=#00ff00>b</color></size>c</size></size>d"),
              "a|b|c|d");
    const auto& runs = Label.Layout().Runs;
    // The tag's alpha is multiplied by the label's: 0x33 is 51 of 255, or 0.2, and 0.2 x 0.5 is
    // 0.1. A colour without alpha counts as 1.
    EXPECT_EQ(Label.ColorOf(runs[0]), (Color{1, 0, 0, 0.1f}));
    EXPECT_EQ(Label.ColorOf(runs[1]), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(Label.ColorOf(runs[2]), Label.GetColor());
    for (int i = 0; const float size : {30, 40, 30, 20}) {
        EXPECT_EQ(runs[i].Font.Size, size);
        EXPECT_EQ(runs[i++].Baseline, -10);
    }
}

TEST_F(TextTest, WhatIsNoTagStaysText) {
    Label.Wrap = false;
    for (const char* text : {"1 < 2 > 0", "<3", "<>", "<color=#12>", "<color=#GG0000>", "<size=99999>", "<size=nan>",
                             "<sprite=x>", "<wave=1>"})
        EXPECT_EQ(Runs(text), text);
    EXPECT_EQ(Runs("<<size=9>a"), "<|a");
    const std::string endlessLink = "<link=" + std::string(5000, 'x') + ">a";
    EXPECT_TRUE(Runs(endlessLink) == endlessLink);
    Label.RichText = false;
    EXPECT_EQ(Runs("<size=9>a"), "<size=9>a");
}

TEST_F(TextTest, VerticalOffsetTagsAreSkipped) {
    Label.Wrap = false;
    const struct {
        const char *Content, *Runs;
    } cases[] = {
        {"<voffset=5>a</voffset>b", "ab"},
        {"<size=30>(a)</voffset></size> b", "(a)| b"},
        {"<voffset=\"-2.5\">a", "a"},
        {"</voffset>", ""},
    };
    for (const auto& [content, runs] : cases)
        EXPECT_EQ(Runs(content), runs) << content;
    // Reads the layout of the last case, a closing tag alone, so that case must stay last.
    EXPECT_EQ(Label.Layout().Runs.size(), 0u);
    Label.RichText = false;
    EXPECT_EQ(Runs("<voffset=5>a"), "<voffset=5>a");
}

TEST_F(TextTest, PicturesAndLinksTakeTheirPlaceInTheLine) {
    Label.Pictures = {nullptr, GetSprite(WidgetSprites::Check)};
    Label.Alignment = Align::TopRight;
    ASSERT_EQ(Runs("<sprite=1><sprite=7>a<link=\"https://a.test/?q=1\">bc</link>"), "||a|bc");
    const auto& runs = Label.Layout().Runs;
    EXPECT_EQ(runs[0].Picture, Label.Pictures[1]);
    EXPECT_EQ(runs[1].Picture, nullptr);
    // Two pictures of 20, "a" of 10 and "bc" of 20 make 70, so the line starts at 50 - 70 = -20.
    // Picture 7, which the list lacks, still takes its place. The link covers 30 to 50 both across
    // and up.
    EXPECT_THAT(runs[0].Box, IsRect(-20, 30, 20, 20));
    EXPECT_EQ(Label.LinkAt(Pixel(35, 40)), "https://a.test/?q=1");
    EXPECT_EQ(Label.LinkAt(Pixel(25, 40)), std::nullopt);
    EXPECT_EQ(Label.LinkAt(Pixel(35, 20)), std::nullopt);
}

// Names and chat messages come from other players. However they are made, taking them apart and laying them out
// holds memory in proportion to their length.
TEST_F(TextTest, ReadingAndLayingOutAHostileTextTakesMemoryInProportionToItsLength) {
    if (!HeapMeter::IsAvailable())
        GTEST_SKIP() << "the heap can be measured only under AddressSanitizer";
    constexpr std::size_t length = 64 << 10;
    // A copy of this link in each run would cost "<size=5>a</size>a" 4000 bytes for 17 of text,
    // about 235 to one and far above the factor of 48.
    const std::string link = "<link=" + std::string(2000, 'x') + '>';
    // A line or a change of style costs a run of about 150 bytes, however short: a text that is all line feeds takes
    // the most.
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {"", "plain text", 48},          {link, "</size>a", 48},
        {link, "<size=5>a</size>a", 48}, {link, "<color=#102030>a</color>a", 48},
        {link, "<sprite=0>", 48},        {"", "a\n", 128},
    };
    for (const auto& [start, piece, factor] : cases) {
        std::string text = start;
        while (text.size() + piece.size() <= length)
            text += piece;
        const TextLayout::Request request{.Content = text, .Font = {.Size = 20}, .Area = {0, 0, 100, 100}};
        // Starts after the text and the request are built, so that the peak is that of Build
        // alone.
        HeapMeter meter;
        const TextLayout layout = TextLayout::Build(request, Service<FontMetrics>());
        EXPECT_LE(meter.PeakBytes(), factor * text.size()) << piece;
        EXPECT_FALSE(layout.Runs.empty());
    }
}

TEST_F(TextTest, MeasuresAtFullSizeAndShrinksToFit) {
    Label.SetText("twenty letters in it");
    EXPECT_EQ(Label.PreferredWidth(), 200);
    // The lines are "twenty", "letters in" and "it"; at a width of 150 they are "twenty letters"
    // and "in it".
    EXPECT_EQ(Label.PreferredHeight(), 60);
    EXPECT_THAT(Label.PreferredSize(150), IsAt(140, 40));

    Label.Wrap = false;
    Label.MinFontSize = 5;
    // The line of 200 must halve its font size to fit, which a minimum of 5 permits. A minimum of
    // 15 stops it at 20 x 7.5 = 150, wider than the label.
    EXPECT_THAT(Label.Layout().Size.x, testing::AllOf(testing::Gt(90), testing::Le(100)));
    Label.MinFontSize = 15;
    EXPECT_FLOAT_EQ(Label.Layout().Size.x, 150);
    EXPECT_EQ(Label.PreferredWidth(), 200);
}

TEST_F(TextTest, AnEllipsisCutsWhatDoesNotFitAfterShrinking) {
    Label.Ellipsis = true;
    Label.GetRectTransform()->SetHeight(40);
    // The ellipsis takes one of the ten places, and spaces before it are dropped. At size 15 a
    // character is 7.5 wide, so 13 fit. "three four" stays whole when it ends the text and loses
    // its last letter when more follows.
    const struct {
        bool Wrap;
        float MinFontSize;
        const char *Content, *Runs;
    } cases[] = {
        {false, 0, "fits in 10", "fits in 10"},
        {false, 0, "twenty letters in it", "twenty le…"},
        {false, 0, "abcdefgh   xyz", "abcdefgh…"},
        {false, 15, "twenty letters in it", "twenty lette…"},
        {false, 0, "<color=#ff0000>red</color> and then more", "red| and t…"},
        {true, 0, "one two three four five six", "one two|three fou…"},
        {true, 0, "one two three four", "one two|three four"},
        {true, 0, "a\nb\nc", "a|b…"},
    };
    for (const auto& [wrap, minFontSize, content, runs] : cases) {
        Label.Wrap = wrap;
        Label.MinFontSize = minFontSize;
        EXPECT_EQ(Runs(content), runs) << content;
        EXPECT_LE(Label.Layout().Size.x, 100) << content;
        EXPECT_LE(Label.Layout().Size.y, 40) << content;
    }
    Label.Pictures = {GetSprite(WidgetSprites::Check)};
    Label.Wrap = false;
    // The ellipsis needs 10 of the 100: six letters and one picture make 80, and a second picture
    // would leave it no room.
    EXPECT_EQ(Runs(std::string(6, 'a') + "<sprite=0><sprite=0><sprite=0>"), "aaaaaa||…");
    // Four bars mean five runs without text, so a line of pictures alone gets no ellipsis.
    EXPECT_EQ(Runs("<sprite=0><sprite=0><sprite=0><sprite=0><sprite=0><sprite=0>"), "||||");
}

TEST_F(TextTest, ATermFollowsTheLanguageAlsoInAClone) {
    auto& languages = Service<Localization>();
    Text& original = ui::AddLabel(Root, "Term", ui::Fill(), ui::Term("Bots/bot_anna"));
    const Text& clone = *original.GetGameObject().Clone(&Root.GetGameObject()).GetComponent<Text>();
    const std::string english = clone.GetText();

    // The original sleeps through the change of language and must have caught up once it is active
    // again; the clone stays active throughout.
    original.GetGameObject().SetActive(false);
    ASSERT_TRUE(languages.SetCurrentLanguage("Russian"));
    EXPECT_NE(clone.GetText(), english);
    original.GetGameObject().SetActive(true);
    EXPECT_EQ(original.GetText(), clone.GetText());

    auto& fontOnly = Label.GetGameObject().AddComponent<Localize>();
    Label.SetText("kept");
    fontOnly.SetTerm("-");
    fontOnly.SetSecondaryTerm("Sans-Heavy");
    EXPECT_EQ(Label.GetText(), "kept");
    EXPECT_EQ(Label.FontName, "Sans-Heavy");
}

} // namespace
} // namespace qv::test
