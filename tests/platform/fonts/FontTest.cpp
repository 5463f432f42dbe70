/*
 * Checks which characters the faces of the `FontLibrary` service have, where their glyph boxes
 * stand, and how wide a label comes out with them. Each test looks its face up by name, and the
 * empty name gets a face like the others do. The last test opens a path that does not exist and
 * expects an object that still answers calls.
 */
#include "platform/fonts/TypefaceMetrics.h"

#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/text/Utf8.h"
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
        // Six of the characters are not spaces, so the spaces may add no picture of their own to
        // the set.
        for (const PlacedGlyph& glyph : Service<FontLibrary>().Get(name).Set("Q Ж ё თ შ \U0010FFFD", 24))
            pictures.insert(glyph.Picture->Pixels);
        EXPECT_EQ(pictures.size(), 6) << name << ": a missing letter looks like the last, unassigned one";
    }
}

TEST_F(FontTest, EveryFaceHasEveryCharacterOfTheShippedTexts) {
    const auto& resources = Service<Resources>();
    std::set<char32_t> characters;
    for (const char* language : {"English", "Russian", "Georgian"}) {
        for (const std::string& path : resources.List(std::string("Localization/") + language, ".json")) {
            const Json terms = resources.LoadJson(path).value();
            for (const auto& entry : terms.items())
                for (const char32_t c : utf8::Decode(entry.value().get<std::string>()))
                    characters.insert(c);
        }
    }
    // Without both alphabets the loop below could pass with too little to check.
    ASSERT_TRUE(characters.contains(U'ж') && characters.contains(U'ჟ'));
    // Every weight and style that a font name can ask for.
    for (const char* name : {"Regular", "Bold", "Serif", "Serif Bold"}) {
        const Typeface& face = Service<FontLibrary>().Get(name);
        // Control characters, such as line breaks, need no glyph.
        for (const char32_t c : characters)
            if (c >= U' ')
                EXPECT_TRUE(face.Has(c)) << name << " has no U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // `Has` must be able to say no, or the loop above would prove nothing.
    EXPECT_FALSE(Service<FontLibrary>().Get("").Has(U'\U0010FFFD'));
}

TEST_F(FontTest, GlyphsStandOnTheBaselineAtEverySize) {
    Typeface& face = Service<FontLibrary>().Get("");
    for (const int size : {64, 200}) {
        // The last has accents above the font's ascent; "j" starts left of the pen.
        const auto glyphs = face.Set("jHẪ", size);
        // Boxes are measured in parts of the font size: two pixels are 2 / 64 = 0.03125, or 2 /
        // 200 = 0.01.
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
    // The label is reused, so each call sets all three properties.
    const auto widthOf = [&](const char* content, float size, const char* font) {
        text.SetText(content);
        text.FontSize = size;
        text.FontName = font;
        return text.PreferredWidth();
    };
    const float plain = widthOf("ЖЖЖ", 20, "HelveticaNeueCyr-Roman SDF");
    EXPECT_GT(plain, 2 * widthOf("iii", 20, "HelveticaNeueCyr-Roman SDF"));
    // Light must be as wide as Roman, which leaves only the size: 30 / 20 = 1.5.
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
