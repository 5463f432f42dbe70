/*
 * Checks the drawn game art by reading back pixels, with no reference images to compare against.
 * The fixture registers the art, then each test asks the sprite library for an atlas and a sprite
 * by name and looks at the painted bytes of its texture. Distinctness is tested by putting whole
 * pixel buffers into a set, where equal pictures collapse into one. Other tests check which names
 * get a sprite and which get null, and how the shadow frames change with their index.
 */
#include "core/art/GameArt.h"

#include "core/art/Artists.h"

#include "platform/sprites/SpriteLibrary.h"
#include "support/Harness.h"
#include "support/Pixels.h"

#include <set>

namespace qv::test {
namespace {

using namespace platform;

// GoogleTest builds a new fixture for each test, so the art is registered before any test body
// asks for a sprite.
class GameArtTest : public Harness {
protected:
    GameArtTest() { GameArt::Register(); }

    // Gives null for a name the atlas does not know, so callers test the result before they
    // dereference it. The atlas itself is dereferenced unchecked and has to exist.
    static SpritePtr SpriteOf(const char* atlas, const std::string& name) {
        return Service<SpriteLibrary>().GetAtlas(atlas)->GetSprite(name);
    }
};

TEST_F(GameArtTest, EveryCardHasAFaceOfItsOwnInTheColourOfItsSuit) {
    std::set<std::vector<std::uint8_t>> faces;
    for (const std::string suit : {"S", "C", "D", "H"}) {
        for (const std::string rank : {"9", "10", "J", "Q", "K", "A"}) {
            const SpritePtr face = SpriteOf(GameArt::Deck, "rank_" + rank + " suit_" + suit);
            // An assertion rather than an expectation, because the lines below dereference the
            // face.
            ASSERT_TRUE(face) << rank << suit;
            EXPECT_EQ(face->Region.Size(), (Vector2{180, 265}));
            // This pixel has to lie on the corner suit symbol. Low green rules out a white
            // background for all suits, and red then separates D and H from S and C.
            const Color cornerSymbol = PixelAt(*face->Source, 27, 201);
            EXPECT_LT(cornerSymbol.g, 0.3f) << rank << suit;
            EXPECT_EQ(cornerSymbol.r > 0.5f, suit == "D" || suit == "H") << rank << suit;
            faces.insert(face->Source->Painted());
        }
    }
    // Four suits times six ranks; two cards with the same pixels would leave fewer than 24
    // entries.
    EXPECT_EQ(faces.size(), 24);
}

TEST_F(GameArtTest, NoPictureIsBlankOrLikeAnotherOfItsAtlas) {
    for (const char* atlas : {GameArt::Suits, GameArt::Leagues, GameArt::Flags, GameArt::Currency, GameArt::ScoreMarks,
                              GameArt::ScoreDigits}) {
        std::set<std::vector<std::uint8_t>> seen;
        for (const std::string& name : Service<SpriteLibrary>().GetAtlas(atlas)->Names()) {
            const std::vector<std::uint8_t>& pixels = SpriteOf(atlas, name)->Source->Painted();
            // A picture whose bytes are all zero fails here.
            EXPECT_THAT(pixels, testing::Contains(255)) << name;
            // The string_view makes this a comparison of text rather than of pointers. Flags that
            // reuse another's picture are left out, since they would fail the uniqueness check by
            // design.
            if (atlas != std::string_view(GameArt::Flags) || !art::FliesAnothersFlag(name))
                EXPECT_TRUE(seen.insert(pixels).second) << name;
        }
        // Guards against an empty atlas, for which the inner loop would pass without checking
        // anything.
        EXPECT_GE(seen.size(), 3) << atlas;
    }
}

// Splits the flags into those with their own picture and those that borrow one. The set of own
// pictures must be complete before the borrowed ones are looked up in it, hence two passes.
TEST_F(GameArtTest, EveryFlagComesFromASoundDesignAndASharedOneLooksLikeItsOwners) {
    EXPECT_THAT(art::FlagDesignFaults(), testing::IsEmpty());
    const SpriteAtlasPtr flags = Service<SpriteLibrary>().GetAtlas(GameArt::Flags);
    std::set<std::vector<std::uint8_t>> own;
    std::vector<std::string> shared;
    for (const std::string& name : flags->Names()) {
        if (art::FliesAnothersFlag(name))
            shared.push_back(name);
        else
            own.insert(SpriteOf(GameArt::Flags, name)->Source->Painted());
    }
    EXPECT_GT(own.size(), 240); // The pickers offer every country.
    EXPECT_THAT(shared, testing::Contains("BLM"));
    for (const std::string& name : shared)
        EXPECT_TRUE(own.contains(SpriteOf(GameArt::Flags, name)->Source->Painted())) << name;
    // These codes must keep a design of their own and never fall into the borrowing group.
    for (const char* code : {"GEO", "RUS", "USA", "GBR", "JPN", "BRA"})
        EXPECT_FALSE(art::FliesAnothersFlag(code)) << code;
}

TEST_F(GameArtTest, AnswersTheNamesThatScreensBuildAndLeavesThemTheirFallbacks) {
    // The last value tells whether a sprite is expected. Some atlases answer names made up here,
    // such as the card back from the store, while others refuse what they do not know: XXX is no
    // flag, and table_standard is no card back.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {GameArt::Deck, "rank_I suit_I", true},
        {GameArt::CardBacks, "card_back_from_the_store", true},
        {GameArt::CardBacks, "table_standard", false},
        {GameArt::Leagues, "league frame dovra", true},
        {GameArt::Flags, "BRA", true},
        {GameArt::Flags, "XXX", false},
        {GameArt::Flags, "", false},
        {GameArt::Boosters, "booster_none", true},
        {GameArt::Boosters, "booster_timed", true}, // Any codename of the catalogue.
        {GameArt::CurrencyPacks, "gems_small", true},
        {GameArt::AvatarFrames, "frame_silver", true},
        {GameArt::DeckPreviews, "deck_classic", true},
        {GameArt::Achievements, "streak_3", true},
        {GameArt::Pictures, "Quorvane/Bots/bot_7", true},
        {GameArt::Pictures, "Quorvane/Localized Sprites/def_Georgian", true},
    };
    for (const auto& [atlas, name, known] : cases)
        EXPECT_EQ(SpriteOf(atlas, name) != nullptr, known) << atlas << ": " << name;
}

TEST_F(GameArtTest, StoreItemsOfDifferentCodenamesLookDifferent) {
    const std::tuple<const char*, const char*, const char*> pairs[] = {
        {GameArt::Boosters, "booster_timed", "booster_counted"},
        {GameArt::CurrencyPacks, "chips_small", "gems_small"},
        {GameArt::AvatarFrames, "frame_gold", "frame_wood"},
        {GameArt::DeckPreviews, "deck_standard", "deck_classic"},
    };
    for (const auto& [atlas, first, second] : pairs) {
        const SpritePtr a = SpriteOf(atlas, first);
        const SpritePtr b = SpriteOf(atlas, second);
        ASSERT_TRUE(a && b) << atlas;
        // Only the first of the pair is checked for paint; the second merely has to differ from
        // it.
        EXPECT_THAT(a->Source->Painted(), testing::Contains(255)) << first;
        EXPECT_NE(a->Source->Painted(), b->Source->Painted()) << atlas;
    }
}

TEST_F(GameArtTest, ProjectedShadowFramesShrinkAndSharpenAsTheirIndexRises) {
    // Both start values are larger than any real measurement, so frame 0 passes and sets the first
    // bound.
    float lastWidth = 1e9f;
    int lastRamp = 1 << 20;
    for (int frame = 0; frame < GameArt::ProjectedShadowFrames; ++frame) {
        const SpritePtr shadow = SpriteOf(GameArt::Pictures, GameArt::ProjectedShadowName(frame));
        ASSERT_TRUE(shadow) << frame;
        const Texture& texture = *shadow->Source;
        // The middle row crosses the shadow at its centre, where it must be opaque black, while
        // the texture's corner must be fully transparent.
        const int row = texture.Height / 2;
        EXPECT_THAT(PixelAt(texture, texture.Width / 2, row), IsColor(Color::Black())) << frame;
        EXPECT_EQ(PixelAt(texture, 0, 0).a, 0) << frame;
        // Counts the half-transparent pixels of the row, which form the soft edge on both sides.
        // Alpha up to 0.05 counts as outside and from 0.95 as solid, so a smaller count means a
        // sharper edge.
        int ramp = 0;
        for (int x = 0; x < texture.Width; ++x)
            ramp += PixelAt(texture, x, row).a > 0.05f && PixelAt(texture, x, row).a < 0.95f;
        // The width is taken at half opacity, so it measures the shadow's size separately from the
        // softness of its edge.
        const float width = BoundsOf(texture, [](Color color) { return color.a > 0.5f; }).width;
        EXPECT_LT(width, lastWidth) << frame;
        EXPECT_LT(ramp, lastRamp) << frame;
        lastWidth = width;
        lastRamp = ramp;
    }
    // Indices run from 0 to the count minus one; the first index past the end has no picture.
    EXPECT_FALSE(SpriteOf(GameArt::Pictures, GameArt::ProjectedShadowName(GameArt::ProjectedShadowFrames)));
}

} // namespace
} // namespace qv::test
