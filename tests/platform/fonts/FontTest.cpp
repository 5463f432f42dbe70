#include "platform/fonts/TypefaceMetrics.h"

#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <set>

namespace qv::test {
namespace {

using namespace platform;
using FontTest = Harness;

TEST_F(FontTest, EveryTypefaceDrawsLatinCyrillicAndGeorgian) {
    for (const char* name : {"", "HelveticaNeueCyr-Medium SDF", "Serif", "Serif Bold"}) {
        std::set<std::vector<std::uint8_t>> pictures;
        for (const PlacedGlyph& glyph : Service<FontLibrary>().Get(name).Set("Q Ж ё თ შ \U0010FFFD", 24))
            pictures.insert(glyph.Picture->Pixels);
        EXPECT_EQ(pictures.size(), 6) << name << ": a missing letter looks like the last, unassigned one";
    }
}

TEST_F(FontTest, GlyphsStandOnTheBaselineAtEverySize) {
    Typeface& face = Service<FontLibrary>().Get("");
    for (const int size : {64, 200}) {
        // The last has accents above the font's ascent; "j" starts left of the pen.
        const auto glyphs = face.Set("jHẪ", size);
        const float padding = 2.0f / size;
        ASSERT_EQ(glyphs.size(), 3);
        EXPECT_LT(glyphs[0].Box.x + padding, 0);
        EXPECT_LT(glyphs[0].Box.y + padding, -0.15f);
        EXPECT_NEAR(glyphs[1].Box.y + padding, 0, 0.02f);
        EXPECT_NEAR(glyphs[2].Box.y + padding, 0, 0.02f);
    }
}

TEST_F(FontTest, PreferredSizesFollowTheLettersTheSizeAndTheWeight) {
    TypefaceMetrics::Install();
    auto& text = GameObject::CreateRect("Label").AddComponent<Text>();
    const auto widthOf = [&](const char* content, float size, const char* font) {
        text.SetText(content);
        text.FontSize = size;
        text.FontName = font;
        return text.PreferredWidth();
    };
    const float plain = widthOf("ЖЖЖ", 20, "HelveticaNeueCyr-Roman SDF");
    EXPECT_GT(plain, 2 * widthOf("iii", 20, "HelveticaNeueCyr-Roman SDF"));
    EXPECT_NEAR(widthOf("ЖЖЖ", 30, "HelveticaNeueCyr-Light SDF"), 1.5f * plain, 0.01f);
    EXPECT_GT(widthOf("ЖЖЖ", 20, "HelveticaNeueCyr-Medium SDF"), plain);
}

TEST_F(FontTest, AMissingFileIsLoggedAndDrawsNothing) {
    Typeface face("/no/such/font.ttf");
    EXPECT_TRUE(Logs.Contains("Cannot open the font /no/such/font.ttf"));
    EXPECT_EQ(face.Width("text"), 0);
    EXPECT_THAT(face.Set("text", 20), testing::IsEmpty());
}

} // namespace
} // namespace qv::test
