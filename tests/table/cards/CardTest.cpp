/*
 * Takes single cards from the shared fixture and checks the pictures on their flat and
 * double-sided bodies, the drop a hit causes, their fading, what a reset undoes and how a touch
 * finds them. The first suite compares textures, flags and animation state; the second draws the
 * card on a 200 by 300 screen and compares pixels. Where the skin matters, the table or the user's
 * preference is set before the card is taken, because the pictures depend on it. Timed effects are
 * driven by Advance and Step, so their checks hold only at the moments chosen.
 */
#include "core/debug/QDebug.h"
#include "core/pools/PoolObject.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Builders.h"
#include "table/cards/CardFixture.h"

namespace qv::test {
namespace {

using namespace platform;

// Both the sprite and its source must be non-null. The result refers to the sprite's own texture
// and is not a copy.
const Texture& TextureOf(const SpritePtr& sprite) {
    return *sprite->Source;
}

class CardTest : public CardFixture {
protected:
    static SpritePtr DeckSprite(std::string_view code) {
        return Service<SpriteLibrary>().GetAtlas(GameArt::Deck)->GetSprite(code);
    }
    static SpritePtr SkinSprite(std::string_view codename) {
        return Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks)->GetSprite(codename);
    }
};

// The flat sprite depends on value, face-up state and skin, while the two materials of the
// double-sided body ignore the face-up state: a closed queen shows a back when flat, yet her face
// is already on material 1.
TEST_F(CardTest, PicturesFollowTheValueTheFaceUpStateAndTheSkin) {
    const SpritePtr deckBack = DeckSprite(CardValue::EmptyCode);
    const SpritePtr queen = DeckSprite("rank_Q suit_H");
    const SpritePtr ruby = SkinSprite("card_back_ruby");
    // If the two backs were painted alike, the ruby row could pass with the skin ignored.
    ASSERT_NE(TextureOf(deckBack).Painted(), TextureOf(ruby).Painted());

    struct Case {
        const char* Name;
        std::optional<CardValue> Value;
        bool Opened;
        std::string Skin;
        // Flat is compared with the sprite renderer, Back with material 0 and Face with material
        // 1.
        SpritePtr Flat, Back, Face;
    };
    // A hidden card (rank_I, suit_I) and a missing value give a back in all three places, even
    // when opened. A skin name that is no card back falls back to the deck's own back, but leaves
    // the face alone.
    const Case cases[] = {
        {"open face", ValueOf(CardRank::rank_Q, CardSuit::suit_H), true, "card_back_standard", queen, deckBack, queen},
        {"closed face", ValueOf(CardRank::rank_Q, CardSuit::suit_H), false, "card_back_standard", deckBack, deckBack,
         queen},
        {"hidden card opened", ValueOf(CardRank::rank_I, CardSuit::suit_I), true, "card_back_standard", deckBack,
         deckBack, deckBack},
        {"no value opened", std::nullopt, true, "card_back_standard", deckBack, deckBack, deckBack},
        {"a free room's skin", ValueOf(CardRank::rank_Q, CardSuit::suit_H), false, "card_back_ruby", ruby, ruby, queen},
        {"a skin the bank lacks", ValueOf(CardRank::rank_Q, CardSuit::suit_H), false, "table_standard", deckBack,
         deckBack, queen},
        {"a picture's path as a skin", ValueOf(CardRank::rank_Q, CardSuit::suit_H), false,
         "Quorvane/Images Loader/default_texture", deckBack, deckBack, queen},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The skin is in place before the card is taken and given its value, so that this row's
        // skin is the one its pictures are chosen by.
        Table->SkinCardBack = test.Skin;
        Card& card = TakeCard();
        card.SetValue(test.Value);
        card.SetIsOpened(test.Opened);
        EXPECT_EQ(TextureOf(card.spriteRenderer->GetSprite()).Painted(), TextureOf(test.Flat).Painted());
        const auto& materials = card.DoubleSidedBodyMeshRenderer->Materials;
        EXPECT_EQ(materials[0].MainTexture->Painted(), TextureOf(test.Back).Painted());
        EXPECT_EQ(materials[1].MainTexture->Painted(), TextureOf(test.Face).Painted());
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardTest, WithoutATableTheUsersOwnSkinIsShown) {
    ActiveTable::Current = nullptr;
    Preferences().SetCurrentCardBack("card_back_violet");
    Card& card = TakeCard();
    EXPECT_EQ(card.GetBackSprite()->Source->Pixels, SkinSprite("card_back_violet")->Source->Pixels);
    // The preference changes while the same card stays in use, so the back has to be looked up at
    // each call and not kept from the first one.
    Preferences().SetCurrentCardBack(UserPreferenceManager::DefaultCardBack);
    EXPECT_EQ(card.GetBackSprite(), DeckSprite(CardValue::EmptyCode));
}

TEST_F(CardTest, ANullValueIsLoggedAndShownAsABack) {
    QDebug::SetSwitches(true);
    Card& card = TakeCard();
    card.SetValue(ValueOf(CardRank::rank_9, CardSuit::suit_S));
    card.SetStatus(21);
    EXPECT_EQ(card.Value()->Status(), 21);
    EXPECT_FALSE(Logs.Contains("value is null"));

    // Two log lines are expected from these two calls: none appeared while the card had a value,
    // and a status set without a value must not create one.
    card.SetValue(std::nullopt);
    card.SetStatus(22);
    EXPECT_FALSE(card.Value());
    EXPECT_EQ(Logs.Count("Card set value ERROR: value is null!!!"), 2);
}

TEST_F(CardTest, OnlyAnOpenValidCardIsDroppedAndOnlyOnce) {
    // Opened, valid and the expected number of drops. Only the last row meets both conditions.
    const std::tuple<bool, bool, int> cases[] = {
        {false, false, 0}, {false, true, 0}, {true, false, 0}, {true, true, 1}};
    for (const auto& [opened, valid, drops] : cases) {
        SCOPED_TRACE(testing::Message() << opened << valid);
        Table->Drops.clear();
        Card& card = TakeCard();
        card.SetIsOpened(opened);
        card.SetIsValid(valid);
        card.TryHit(2);
        // For the open, valid card the first hit already used up its validity, so this one is
        // ignored and the recorded zone stays 2.
        card.TryHit(1);
        ASSERT_EQ(static_cast<int>(Table->Drops.size()), drops);
        // Only a drop clears the flag: a closed card that was valid is still valid after two hits.
        EXPECT_EQ(card.IsValid(), valid && !opened);
        if (drops) {
            EXPECT_EQ(Table->Drops[0].Zone, 2);
            // The flag must be cleared before the table is told, so that a table that hits the
            // card again from its handler cannot cause a second drop.
            EXPECT_FALSE(Table->Drops[0].ValidWhenTold);
        }
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardTest, ATransparentCardWaitsFadesAndIsOpaqueAgainAfterAReset) {
    Card& card = TakeCard();
    card.CardAnimation->ShowShadowLeft();
    const auto alpha = [&] { return card.DoubleSidedBodyMeshRenderer->Materials[1].Tint.a; };
    card.MakeTransparency(true);
    EXPECT_FALSE(card.CardAnimation->ShadowLeft->IsActive);
    // Still within the wait, so the tint is compared with exactly 1.
    Advance(0.34);
    EXPECT_EQ(alpha(), 1);
    // At 0.64 s the fade is over. A fall from 1 to 0.15 at the rate of 3 per second used below
    // takes about 0.28 s, which fits into this step.
    Advance(0.3);
    EXPECT_FLOAT_EQ(alpha(), 0.15f);
    EXPECT_FLOAT_EQ(card.DoubleSidedBodyMeshRenderer->Materials[0].Tint.a, 0.15f);

    card.MakeTransparency(false);
    Advance(0.1); // Back at once, at the same rate.
    EXPECT_NEAR(alpha(), 0.15f + 0.1f * 3, 0.02f);
    card.MakeTransparency(true);
    Advance(0.5);
    card.SetDefaultState();
    EXPECT_EQ(alpha(), 1);
    // A second look after one more second shows that the reset cancelled the running fade; a fade
    // that went on would pull the alpha down again.
    Advance(1);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(CardTest, AResetLeavesTheCardNeutral) {
    Card& card = TakeCard();
    card.SetIsOpened(true);
    card.SetIsValid(true);
    CardAnimation& animation = *card.CardAnimation;
    animation.PlayAnimation({.AnimationName = CardAnimType::discard_other_player, .DestinationPosition = {50, 0, 0}});
    Advance(0.4);
    // These two states are asserted before the reset, or the checks after it would also pass for a
    // card that had never left its neutral state.
    ASSERT_TRUE(animation.ShadowProjector->ActiveSelf());
    ASSERT_EQ(animation.CurrentMeshState(), CardAnimation::MeshState::DoubleSided);
    animation.ShowShadowOther();
    Step();

    card.SetDefaultState();
    EXPECT_FALSE(card.IsOpened());
    EXPECT_FALSE(card.IsValid());
    EXPECT_FALSE(card.IsAnimated());
    EXPECT_FALSE(animation.ShadowProjector->ActiveSelf());
    EXPECT_EQ(animation.Bend->Angle, 0);
    // The neutral bend has an angle of 0 but keeps a rotation of 45 about z, so a reset to all
    // zeros would fail here.
    EXPECT_EQ(animation.Bend->GizmoRotation, (Vector3{0, 0, 45}));
    EXPECT_FALSE(animation.ShadowRight->Sprite->Enabled());
    EXPECT_EQ(animation.ShadowRight->Sprite->Alpha(), 0);
    EXPECT_EQ(animation.CurrentMeshState(), CardAnimation::MeshState::OneSided);
    EXPECT_TRUE(animation.OneSidedBody->ActiveSelf());
    EXPECT_FALSE(animation.DoubleSidedBody->ActiveSelf());
    EXPECT_FALSE(card.CardDrag->Drag());
}

TEST_F(CardTest, ASecondBankRemovesItselfAndTheFirstStays) {
    QDebug::SetSwitches(true);
    const Ref<CardBackBank> first = CardBackBank::Instance;
    ASSERT_TRUE(first);
    Build([] { GameObject::Create("Second Bank").AddComponent<CardBackBank>(); });
    Step(2);
    EXPECT_EQ(CardBackBank::Instance.Get(), first.Get());
    EXPECT_TRUE(Logs.Contains("One CardBackBank Destroyed"));
    // The extra bank takes its whole game object with it, not just the component.
    EXPECT_EQ(GameObject::FindInScene("Second Bank"), nullptr);
}

TEST_F(CardTest, ATouchFindsTheCardByItsTagWhereverItLiesAndHowEverLarge) {
    Card& card = TakeCard();
    card.GetTransform().SetPosition({300, -100, 0});
    card.GetTransform().SetEulerAngles({0, 180, 0});
    card.GetTransform().SetLocalScale(Vector3::All(0.5f));
    Step();
    // At half scale, 44 to the side is a hit and 46 is a miss, so the collider's half width lies
    // between 88 and 92 at full scale. The turn about y must not lose the hit.
    BoxCollider2D* hit = BoxCollider2D::OverlapPoint({300 + 44, -100 + 66});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject().Tag(), "Card");
    EXPECT_EQ(hit->GetComponent<Card>(), &card);
    EXPECT_EQ(BoxCollider2D::OverlapPoint({300 + 46, -100}), nullptr);
    EXPECT_NE(card.GetComponent<PoolObject>(), nullptr);
}

class FlatCardPixelsTest : public CardFixture {
protected:
    FlatCardPixelsTest() {
        Service<Screen>().SetSize(200, 300);
        Build([] { ui::AddCamera().OrthographicSize = 150; });
    }

    // Steps first, so that a change made to the card just before is in the captured frame. The
    // texture is returned by value, so a later capture leaves it unchanged.
    Texture Capture() {
        Step();
        return *Service<ScreenCapture>().CaptureScreen();
    }

    // Average difference of the channels, from 0 to 1.
    static float Difference(const Texture& a, const Texture& b) {
        // Both textures must be of the same size and not empty, as the length of the first drives
        // the loop and the division. If every channel differs by 51, the result is 51 / 255 = 0.2.
        double sum = 0;
        for (std::size_t i = 0; i < a.Pixels.size(); ++i)
            sum += std::abs(a.Pixels[i] - b.Pixels[i]);
        return static_cast<float>(sum / 255 / static_cast<double>(a.Pixels.size()));
    }

    static Texture Mirrored(const Texture& texture) {
        // Reads come from the untouched original while writes go to the copy. In a row 200 wide,
        // pixel 0 receives pixel 199 with its four channels in their order.
        Texture mirrored = texture;
        for (int y = 0; y < texture.Height; ++y)
            for (int x = 0; x < texture.Width; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    mirrored.Pixels[(y * texture.Width + x) * 4 + channel] =
                        texture.Pixels[(y * texture.Width + texture.Width - 1 - x) * 4 + channel];
        return mirrored;
    }
};

TEST_F(FlatCardPixelsTest, AFaceUpFlatCardTurnedOverShowsTheSamePixels) {
    Card& card = TakeCard();
    card.SetValue(ValueOf(CardRank::rank_K, CardSuit::suit_C));
    card.SetIsOpened(true);
    const Texture upright = Capture();
    card.GetTransform().SetEulerAngles({0, 180, 0});
    const Texture turned = Capture();
    EXPECT_EQ(turned.Pixels, upright.Pixels);
    // Also proves that the picture is not symmetric; if it were, the equality above would hold for
    // a mirrored card too.
    EXPECT_NE(Mirrored(upright).Pixels, upright.Pixels); // The face would show a mirror image.
    card.GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_EQ(Capture().Pixels, upright.Pixels);
}

TEST_F(FlatCardPixelsTest, TheDoubleSidedBodyFaceUpReadsAsTheFlatOne) {
    Card& card = TakeCard();
    card.SetValue(ValueOf(CardRank::rank_J, CardSuit::suit_S));
    card.SetIsOpened(true);
    card.GetTransform().SetEulerAngles({0, 180, 0});
    const Texture flat = Capture();
    card.CardAnimation->SetCurrentMeshState(CardAnimation::MeshState::DoubleSided);
    const Texture sheet = Capture();
    // The two bodies are drawn differently, so a small average difference is allowed. The mirrored
    // sheet must differ by more than three times that limit, which shows that the limit is tight
    // enough to catch a reversed face.
    EXPECT_LT(Difference(sheet, flat), 0.01f);
    EXPECT_GT(Difference(Mirrored(sheet), flat), 0.03f);
}

} // namespace
} // namespace qv::test
