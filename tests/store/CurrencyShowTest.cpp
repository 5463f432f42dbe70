/*
 * Checks how a gain in currency is shown: particles that fly to the bar, the sounds around a
 * flight, the counting text, the sliding bar and the icons. The fixture builds a small scene with
 * the store builders, where the bar and the particle spawner share one box for flights, and stores
 * a rating of 1000 chips and 40 gems. Tests launch an effect and then step frames or advance the
 * clock to chosen moments, so most expectations depend on delays and durations adding up. The last
 * test adds second copies of the scene singletons and expects the first ones to stay in place.
 */
#include "store/scene/StoreBuilders.h"
#include "store/show/CurrencyIconStatic.h"

#include "core/preferences/UserPreferenceManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/time/Clock.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class CurrencyShowTest : public ClientHarness {
protected:
    CurrencyShowTest() {
        UserRating rating(R"({"id": "1"})");
        rating.SetChips(1000);
        rating.SetGems(40);
        Registry().Preferences()->SetUserRating(rating);
        const BuildScope building;
        Canvas& canvas = ui::AddCanvas("Canvas");
        icons = StoreBuilders::AddIconsStorage(canvas);
        GameObject& flights = ui::AddBox(canvas, "Flights");
        // The bar takes the icon storage and the flights box as arguments, so both have to be
        // built before it.
        bar = StoreBuilders::AddCurrencyBar(canvas, *icons, *flights.GetRectTransform());
        spawner = StoreBuilders::AddParticleSpawner(flights);
        source = ui::AddBox(canvas, "Source", ui::At({-300, -200}, {50, 50})).GetRectTransform();
        counterText = ui::AddLabel(canvas, "Counter", ui::Sized(100, 40));
        counter = counterText->GetGameObject().AddComponent<CurrencyCounter>();
        counter->CounterText = counterText;
    }

    void SetUp() override { Step(); }

    // Keeps only the two sounds of a flight, so that other audio cannot disturb the counts and
    // order checked by the tests.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const std::string& name : Fake<AudioRecorder>().PlayedNames())
            if (name.starts_with("game_chips_bank"))
                names.push_back(name);
        return names;
    }

    // Flights of every currency head for the chips icon here, gems included; the destination does
    // not depend on the currency passed in.
    FlyCoinArgs Flight(VirtualCurrency currency, bool recharge = false) {
        FlyCoinArgs args;
        args.RootRect = bar->FlyAnimationsRoot;
        args.SourceRect = source;
        args.DestinationRect = bar->FlyChipDest;
        args.Currency = currency;
        args.Rechage = recharge;
        return args;
    }

    // The seconds from now until `sounds` have played.
    double Until(std::size_t sounds) {
        // The loop gives up after 600 frames, so a sound that never plays ends in a failed
        // expectation instead of a hang. Time moves in whole frames, hence the tolerance of 1.5
        // frames where the result is compared.
        const double start = Service<Clock>().Time();
        for (int i = 0; i < 600 && Sounds().size() < sounds; ++i)
            Step();
        return Service<Clock>().Time() - start;
    }

    Ref<CurrencyIconsStorage> icons;
    Ref<CurrencyBar> bar;
    Ref<CurrencyParticleSpawner> spawner;
    Ref<RectTransform> source;
    Ref<Text> counterText;
    Ref<CurrencyCounter> counter;
};

TEST_F(CurrencyShowTest, AFlightEmitsOneToThreeHundredParticlesOfItsCurrency) {
    struct Case {
        VirtualCurrency Currency;
        bool Recharge;
        int Amount;
        int Chips;
        int Recharged;
        int Gems;
    };
    // The amount is clamped to between 1 and 300 particles: 0 gives 1, 5000 gives 300, and 40
    // stays 40. The recharge flag moves chips to a particle system of their own, and coins emit
    // nothing.
    for (const Case& c :
         {Case{VirtualCurrency::chips, false, 0, 1, 0, 0}, Case{VirtualCurrency::chips, false, 1, 1, 0, 0},
          Case{VirtualCurrency::chips, false, 5000, 300, 0, 0}, Case{VirtualCurrency::chips, true, 40, 0, 40, 0},
          Case{VirtualCurrency::gems, false, 10, 0, 0, 10}, Case{VirtualCurrency::coins, false, 10, 0, 0, 0}}) {
        SCOPED_TRACE(c.Amount);
        // Without this the sounds of earlier cases would pile up and the exact list below would
        // fail from the second case on.
        Fake<AudioRecorder>().Played.clear();
        spawner->Launch(Flight(c.Currency, c.Recharge), 0, c.Amount, 1.2f);
        Step(2);
        EXPECT_EQ(spawner->ChipParticle->LiveCount(), c.Chips);
        EXPECT_EQ(spawner->ChipRechageParticle->LiveCount(), c.Recharged);
        EXPECT_EQ(spawner->GemParticle->LiveCount(), c.Gems);
        Step(150);
        EXPECT_EQ(spawner->ChipParticle->LiveCount() + spawner->GemParticle->LiveCount() +
                      spawner->ChipRechageParticle->LiveCount(),
                  0)
            << "every particle reaches the attractor";
        EXPECT_THAT(Sounds(), ElementsAre("game_chips_bank_start", "game_chips_bank_end")) << "coins too";
    }
}

TEST_F(CurrencyShowTest, TheEndSoundFollowsSevenTenthsOfTheRange) {
    spawner->Launch(Flight(VirtualCurrency::chips), 0.5f, 10, 1.2f);
    EXPECT_NEAR(Until(1), 0.5, 1.5 * Frame);
    // Measured from the start sound, not from the launch: 0.7 of the 1.2 s range is 0.84 s.
    EXPECT_NEAR(Until(2), 0.84, 1.5 * Frame);
    // Launching also places the attractor at the destination and moves the chip emitter under the
    // root given in the arguments.
    EXPECT_NEAR(spawner->ForceFieldRect->Position().x, bar->FlyChipDest->Position().x, 0.01f);
    EXPECT_EQ(spawner->ChipRect->GetGameObject().Parent(), &bar->FlyAnimationsRoot->GetGameObject());
}

TEST_F(CurrencyShowTest, ACounterShowsTheStartAtOnceAndTheEndWhenItIsDone) {
    counter->Launch(100, 250, 1.15f, 0.7f);
    EXPECT_EQ(counterText->GetText(), "100");
    Advance(0.69);
    EXPECT_EQ(counterText->GetText(), "100");
    // Now 1.29 s after the launch, 0.59 s into a count of 1.15 s that began after 0.7 s. That is
    // about 0.51 of the way, which the ease turns into 1 - 0.49 * 0.49, about 0.76, so the text is
    // near 214.
    Advance(0.6);
    const int midway = std::stoi(counterText->GetText());
    EXPECT_GT(midway, 175) << "an out-quadratic ease is past half way at half time";
    EXPECT_LT(midway, 250);
    // Brings the total to 1.89 s, just past the 0.7 + 1.15 = 1.85 s at which the count ends.
    Advance(0.6);
    EXPECT_EQ(counterText->GetText(), "250");

    counter->Format = "+{0}";
    counter->Launch(0, 100, 1, 0.5f);
    // Stops the count 0.3 s into its one second, so the text lies between the two ends when the
    // object is switched off.
    Advance(0.8);
    counter->GetGameObject().SetActive(false);
    const std::string stopped = counterText->GetText();
    counter->GetGameObject().SetActive(true);
    // Enough time to finish the count if switching the object on again had resumed it.
    Advance(2);
    EXPECT_EQ(counterText->GetText(), stopped) << "switching it off stops the count";
    // Makes sure the count was cut short; a finished one would pass the check above without
    // proving anything.
    EXPECT_NE(stopped, "+100");
}

TEST_F(CurrencyShowTest, ASecondLaunchDuringTheDelayCountsItsValuesFromTheFirstLaunchsMoment) {
    counter->Launch(100, 200, 1, 0.5f);
    Advance(0.3);
    counter->Launch(10, 20, 1, 2);
    EXPECT_EQ(counterText->GetText(), "10");
    Advance(0.25);
    // At 1.65 s the count that began at 0.5 s and lasts 1 s is over. Had it waited for the second
    // launch's own moment, 0.3 + 2 = 2.3 s, the text would still be "10".
    Advance(1.1);
    EXPECT_EQ(counterText->GetText(), "20") << "counted at the first launch's moment, with the second's values";
    Advance(2);
    EXPECT_EQ(counterText->GetText(), "20");
}

TEST_F(CurrencyShowTest, ShowForGemsFliesAFifteenthAndCountsTheBarUp) {
    bar->ShowForGems(source.Get(), 150);
    EXPECT_TRUE(bar->Animations->ContainerRect->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->GemsValue->GetText(), "40");
    Advance(0.42);
    // 150 gems make 150 / 15 = 10 particles. The stored rating already holds 40 + 150 = 190, while
    // the text of the bar is checked only after the count.
    EXPECT_EQ(spawner->GemParticle->LiveCount(), 10);
    EXPECT_EQ(Registry().Preferences()->GetUserRating().Gems(), 190);
    Advance(1.3 + 1.2);
    EXPECT_EQ(bar->GemsValue->GetText(), "190");
    // The total is now 3.92 s, past the moment of hiding; at the previous check, at 2.92 s, the
    // bar was still due to be shown.
    Advance(1);
    EXPECT_FALSE(bar->Animations->ContainerRect->GetGameObject().ActiveSelf()) << "hidden 3.25 s after";
}

TEST_F(CurrencyShowTest, TheBarFollowsEveryAnnouncementWhileShown) {
    bar->Show();
    Advance(0.2);
    EXPECT_FLOAT_EQ(bar->Animations->ContainerRect->AnchoredPosition.y, 0);
    bar->OnChipsChanged(777, false);
    EXPECT_EQ(bar->ChipsValue->GetText(), "777") << "even when not visible";
    bar->Hide();
    // Hiding is a slide as well: only once it has run is the container switched off, resting at
    // its hidden height.
    Advance(0.2);
    EXPECT_FALSE(bar->Animations->ContainerRect->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Animations->ContainerRect->AnchoredPosition.y, CurrencyBarAnimations::HiddenY);
}

TEST_F(CurrencyShowTest, IconsComeInThreeStylesAndNoneForCoins) {
    using enum VirtualCurrencyIconType;
    EXPECT_EQ(icons->GetSprite(VirtualCurrency::gems, shadow), icons->GemShadow);
    EXPECT_EQ(icons->GetSprite(VirtualCurrency::gems, original), icons->GemOriginal);
    EXPECT_EQ(icons->GetSprite(VirtualCurrency::chips, glow), icons->ChipGlow);
    EXPECT_EQ(icons->GetSprite(VirtualCurrency::coins, original), nullptr);
    EXPECT_NE(icons->ChipOriginal, nullptr);

    icons->SetIcon(nullptr, VirtualCurrency::gems, original, 1); // Nothing happens.
    const BuildScope building;
    Image& image = ui::AddImage(ui::AddCanvas("Icons"), "Icon", ui::Sized(10, 10));
    icons->SetIcon(&image, VirtualCurrency::gems, original, 1);
    // The size at scale 1 is kept as the reference for scale 0.5. It must differ from the 10 the
    // image was built with, or the call would not have resized it.
    const float native = image.GetRectTransform()->Size().x;
    icons->SetIcon(&image, VirtualCurrency::gems, original, 0.5f);
    EXPECT_EQ(image.GetSprite(), icons->GemOriginal);
    EXPECT_GT(native, 10);
    EXPECT_NEAR(image.GetRectTransform()->Size().x, native * 0.5f, 0.01f);
    icons->SetIcon(&image, VirtualCurrency::coins, original, 1);
    EXPECT_EQ(image.GetSprite(), nullptr) << "coins clear it";

    auto& staticIcon = image.GetGameObject().AddComponent<CurrencyIconStatic>();
    staticIcon.Storage = icons;
    staticIcon.Icon = image;
    staticIcon.VirtualCurrency = VirtualCurrency::chips;
    staticIcon.VirtualCurrencyIconType = glow;
    staticIcon.SetIcon();
    EXPECT_EQ(image.GetSprite(), icons->ChipGlow);
}

TEST_F(CurrencyShowTest, ASecondSceneSingletonDestroysItself) {
    // Has to exist before the duplicates are built, so that their messages are captured whenever
    // they are logged.
    LogCapture logs;
    {
        const BuildScope building;
        Canvas& other = ui::AddCanvas("Other");
        StoreBuilders::AddIconsStorage(other);
        StoreBuilders::AddParticleSpawner(other);
    }
    Step();
    // The fixture's objects came first and must still be the registered instances after the
    // newcomers are gone.
    EXPECT_EQ(CurrencyIconsStorage::Instance.Get(), icons.Get());
    EXPECT_EQ(CurrencyParticleSpawner::Instance.Get(), spawner.Get());
    EXPECT_TRUE(logs.Contains("One CurrencyIconsStorage Destroyed"));
    EXPECT_TRUE(logs.Contains("One CurrencyParticleSpawner Destroyed"));
}

} // namespace
} // namespace qv::test
