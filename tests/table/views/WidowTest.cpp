/*
 * Checks the widow from the deal until a hand takes it, and the control panel shown for it, by
 * moving the clock to just before and just after the moments at which something must happen.
 * WidowTest plays on the fixture's full table; a deal is over when the hands note "grab", and the
 * time of that event is the zero from which the settling times count. WidowControlTest needs no
 * table: it wires the control alone, with a popup animation that counts how often it is opened.
 */
#include "TableViewsFixture.h"
#include "platform/text/Localization.h"
#include "table/panels/WidowControl.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using platform::Vector3;

// Compared with a bound of 0.01 where a card has arrived by a move. Positions that must not have
// changed at all are compared exactly instead.
float Distance(Vector3 a, Vector3 b) {
    const Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class WidowTest : public TableViewsFixture {
protected:
    WidowTest() { BuildViews(1); }

    // Deals, and returns the time at which the hands and the widow were told to gather.
    double DealAndGather() {
        // 24 is the 21 hand cards plus the 3 of the widow. The wait ends with the first "grab",
        // and the time stored in that event is returned, so the result does not depend on how far
        // the stepping went past it.
        deck->DealStart(24, DealHands(), DealWidow(), 3, Anchor::Right, 1);
        EXPECT_TRUE(StepUntil([&] { return !EventsOf("grab").empty(); }, 7));
        return EventsOf("grab").front().Time;
    }

    Vector3 PlaceOf(int i) const { return widowAnim->Positions[i]->Position(); }
};

TEST_F(WidowTest, AfterTheDealTheCardsReachTheirPlacesInTurnAndTheBackgroundFadesIn) {
    const double gather = DealAndGather();
    ASSERT_EQ(widow->Cards().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The cards are due 1.66, 1.81 and 1.96 s after the gathering. Each is looked at 0.03 s
        // early and again 0.01 s late. As 0.15 s lies between two due times, the advance to the
        // next one still goes forward.
        const double due = gather + 1.51 + 0.15 * (i + 1);
        Advance(due - 0.03 - Now());
        // The first card went straight to its place in the first move.
        if (i > 0) {
            EXPECT_GT(Distance(widow->Cards()[i]->GetTransform().Position(), PlaceOf(i)), 0.01f) << "not there yet";
        }
        Advance(0.04);
        EXPECT_LT(Distance(widow->Cards()[i]->GetTransform().Position(), PlaceOf(i)), 0.01f);
        EXPECT_NEAR(widow->Cards()[i]->GetTransform().EulerAngles().z, 0, 1e-3);
        // The background fades in from 1.8 s to 1.96 s.
        const float alpha = widowAnim->BgRenderer->GetColor().a;
        // The late looks fall at about 1.67, 1.82 and 1.97 s: before the fade, just after its
        // start and after its end. Hence zero, a low value and one.
        if (i == 0) {
            EXPECT_FLOAT_EQ(alpha, 0);
        }
        if (i == 1) {
            EXPECT_GT(alpha, 0);
            EXPECT_LT(alpha, 0.5f);
        }
        if (i == 2) {
            EXPECT_FLOAT_EQ(alpha, 1);
        }
    }
}

TEST_F(WidowTest, ADealtCardIsTurnedUprightAboutZ) {
    // The angle and the expected turn add up to zero or to a half turn, and both count as upright:
    // 100 + 80 and 269 - 89 give 180, -100 - 80 gives -180. An angle of 300 is turned back by the
    // whole 300 and not on to 360. At exactly 90, halfway between the two, the card goes back to
    // 0.
    struct Case {
        float Angle;
        float Upright;
    };
    for (const Case c : {Case{100, 80}, Case{300, -300}, Case{0, 0}, Case{180, 0}, Case{269, -89}, Case{90, -90},
                         Case{-100, -80}}) {
        SCOPED_TRACE(c.Angle);
        EXPECT_NEAR(WidowAnimations::UprightAngle(c.Angle), c.Upright, 1e-3);
    }
}

TEST_F(WidowTest, AResetBeforeTheCardsSettleCancelsTheirLastMove) {
    DealAndGather();
    // A copy, so the test still holds the cards whatever the reset does to the widow's own list.
    const CardViews cards = widow->Cards();
    // The first card is due at 1.66 s, so all three still have a move ahead. The second that
    // passes after the reset leads beyond the last due time of 1.96 s, and a move left running
    // would show in the positions.
    Advance(1.45);
    widow->SetDefaultState();
    std::vector<Vector3> at;
    for (const auto& card : cards) {
        EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "back in the pool";
        at.push_back(card->GetTransform().Position());
    }
    Advance(1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->GetTransform().Position(), at[i]);
        EXPECT_FALSE(cards[i]->IsAnimated());
    }
    EXPECT_FALSE(widowAnim->BgRenderer->Enabled());
}

TEST_F(WidowTest, TheTurnUpOpensTheCardsAndFansThemOutInAbout117s) {
    DealAndGather();
    // Past the 1.96 s at which the last card settles, so the turn-up starts from cards at rest.
    Advance(2.5);
    // The ids are those of the dealt widow but the ranks and suits differ, so the checks below
    // hold only if ShowCards gives the cards these values.
    const CardList values = {{"21", 10, CardRank::rank_J, CardSuit::suit_C},
                             {"22", 10, CardRank::rank_Q, CardSuit::suit_H},
                             {"23", 10, CardRank::rank_9, CardSuit::suit_D}};
    // The 2 is the seat the widow then waits for, and GrabToHand below must give the cards to the
    // hand of that seat.
    widow->ShowCards(values, 2);
    EXPECT_EQ(widow->WaitFor(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(widow->Cards()[i]->IsOpened());
        EXPECT_TRUE(widow->Cards()[i]->Value()->Is(values[i].Rank(), values[i].Suit()));
    }
    // The looks at 1.14 s and 1.20 s enclose the end of the animation.
    Advance(1.14);
    EXPECT_TRUE(widowAnim->IsPlaying());
    Advance(0.06);
    EXPECT_FALSE(widowAnim->IsPlaying());
    // Local to RotationContainer, whose children the cards are by now. Its half turn carries them
    // along without changing these numbers.
    const float fanned[] = {-228, -126, -23};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const platform::Transform& transform = widow->Cards()[i]->GetTransform();
        EXPECT_EQ(widow->Cards()[i]->GetGameObject().Parent(), &widowAnim->RotationContainer->GetGameObject());
        EXPECT_NEAR(transform.LocalPosition().x, fanned[i], 1e-3);
        EXPECT_NEAR(transform.LocalEulerAngles().z, 0, 1e-3);
    }
    const Vector3 turned = widowAnim->RotationContainer->Forward();
    EXPECT_NEAR(turned.z, -1, 1e-3) << "the container is turned half over about y";

    widow->GrabToHand();
    const auto taken = EventsOf("widow");
    ASSERT_EQ(taken.size(), 3u);
    for (const HandEvent& event : taken)
        EXPECT_EQ(event.Seat, 2);
    EXPECT_TRUE(widow->Cards().empty());
}

TEST_F(WidowTest, ARebuildLaysKnownCardsFaceUpAndHiddenOnesBackUp) {
    const CardList values = {{"1", 10, CardRank::rank_A, CardSuit::suit_S},
                             {"2", 10, CardRank::rank_I, CardSuit::suit_I},
                             {"3", 10, CardRank::rank_K, CardSuit::suit_H}};
    // The clock is not advanced after this call, so places, scale and background must be final at
    // once and not the end of a move.
    widow->SetCards(values, 3);
    ASSERT_EQ(widow->Cards().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Card& card = *widow->Cards()[i];
        EXPECT_EQ(card.Value()->Id(), values[i].Id());
        EXPECT_FALSE(card.IsValid());
        EXPECT_LT(Distance(card.GetTransform().Position(), PlaceOf(i)), 0.01f);
        EXPECT_NEAR(card.GetTransform().LocalScale().x, 0.52f, 1e-5);
        // A card whose forward axis points to z -1 lies face up. The middle one, with rank_I and
        // suit_I, is the hidden card and must not point there.
        const bool faceUp = std::abs(card.GetTransform().Forward().z + 1) < 1e-3;
        EXPECT_EQ(faceUp, i != 1);
    }
    EXPECT_TRUE(widowAnim->BgRenderer->Enabled());
    EXPECT_FLOAT_EQ(widowAnim->BgRenderer->GetColor().a, 1);
    EXPECT_EQ(widow->WaitFor(), 3);
}

// Counts the openings instead of playing them.
class CountingPanel : public WarningPopupAnimation {
public:
    int Openings = 0;
    // All three overrides call PopupAnim by name. This passes over the versions of
    // WarningPopupAnimation and still keeps the state that IsOpened reports.
    void Show() override {
        ++Openings;
        PopupAnim::Show();
    }
    void Hide() override { PopupAnim::Hide(); }
    void HideImmediately() override { PopupAnim::HideImmediately(); }
};

class WidowControlTest : public ClientHarness {
protected:
    WidowControlTest() {
        Build([this] {
            platform::GameObject& root = platform::GameObject::Create("WidowControl");
            control = &root.AddComponent<WidowControl>();
            panel = &root.AddComponent<CountingPanel>();
            control->Anim = panel;
            // Show chooses between the two containers: with a rule Retake is active, without one
            // Surrender is.
            control->SurrenderContainer = &platform::GameObject::Create("Surrender", &root);
            control->RetakeContainer = &platform::GameObject::Create("Retake", &root);
            control->HintLabel = &platform::GameObject::Create("Hint", &root).AddComponent<platform::Text>();
        });
        Step();
    }

    WidowControl* control = nullptr;
    CountingPanel* panel = nullptr;
};

TEST_F(WidowControlTest, TheHintShowsTheRulesTextOrTheDefaultForARuleWithoutText) {
    struct Case {
        std::string Rule;
        std::string Hint;
    };
    // The panel is not closed between the cases, so each Show has to replace the hint before it.
    // The rule without a text comes last, where a hint left over from hand_4_jack would be
    // noticed.
    for (const Case& c : {Case{"hand_less_13", "You may claim a redeal: fewer than 13 points in the hand"},
                          Case{"hand_4_jack", "You may claim a redeal: four jacks in the hand"},
                          Case{"no_such_rule", "You may claim a redeal"}}) {
        SCOPED_TRACE(c.Rule);
        control->Show(c.Rule);
        EXPECT_EQ(control->HintLabel->GetText(), c.Hint);
        EXPECT_TRUE(control->RetakeContainer->ActiveSelf());
        EXPECT_FALSE(control->SurrenderContainer->ActiveSelf());
    }
}

TEST_F(WidowControlTest, ShowingAnOpenPanelChangesHintAndButtonsWithoutOpeningItAgain) {
    control->Show(std::nullopt);
    EXPECT_EQ(panel->Openings, 1);
    EXPECT_TRUE(control->SurrenderContainer->ActiveSelf());
    EXPECT_FALSE(control->RetakeContainer->ActiveSelf());

    control->Show(std::string("hand_3_nines"));
    EXPECT_EQ(panel->Openings, 1);
    EXPECT_FALSE(control->SurrenderContainer->ActiveSelf());
    EXPECT_TRUE(control->RetakeContainer->ActiveSelf());
    EXPECT_EQ(control->HintLabel->GetText(), "You may claim a redeal: three nines in the hand");

    // Closing is what lets the next Show count as an opening again. Both TakeWidow and
    // SetDefaultState must close the panel.
    control->TakeWidow();
    EXPECT_FALSE(panel->IsOpened());
    control->Show(std::nullopt);
    EXPECT_EQ(panel->Openings, 2) << "a closed panel opens again";
    control->SetDefaultState();
    EXPECT_FALSE(panel->IsOpened());
}

} // namespace
} // namespace qv::test
