/*
 * Checks the three speech balloons of a seat, for bids, chat phrases and marriages, by stepping
 * simulated time through their shared life: pop up, widen, stay, fade, switch off. The fixture
 * builds each balloon with the same helper and then adds the texts or suit signs that its kind
 * needs. Tests start a balloon with Show or ShowImmutable and read its width, alpha and text at
 * chosen moments. Hide lets a balloon fade, while SetDefaultState takes it away at once.
 */
#include "platform/scene/GameObject.h"
#include "platform/ui/builders/Graphics.h"
#include "support/ClientHarness.h"
#include "table/views/SeatBalloons.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class SeatBalloonsTest : public ClientHarness {
protected:
    SeatBalloonsTest() {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            Order = &Prepare<BalloonOrderAnimator>(canvas, "Order");
            Order->TextMesh = &ui::AddLabel(*Order->Container, "Bid", ui::At({10, 20}, {60, 30}));
            Phrase = &Prepare<BalloonPhraseAnimator>(canvas, "Phrase");
            Phrase->TextMesh1 = &ui::AddLabel(*Phrase->Container, "Name", ui::Sized(100, 30));
            Phrase->TextMesh2 = &ui::AddLabel(*Phrase->Container, "Message", ui::Sized(100, 30));
            Marriage = &Prepare<BalloonMarriageAnimator>(canvas, "Marriage");
            Marriage->Containers.push_back(&ui::AddBox(*Marriage->Container, "None"));
            for (const char* suit : {"S", "C", "D", "H"})
                Marriage->Containers.push_back(&ui::AddBox(*Marriage->Container, suit));
            // Indexed like Containers, by suit: the first entry belongs to "None", and diamonds,
            // at index 3, end at 72. The values differ from one another so that a wrong index
            // shows up as a wrong width.
            Marriage->EndRectWidths = {55, 70, 71, 72, 73};
        });
        Step();
    }

    // Sets up the parts that all the balloons share. The component sits on an outer box that stays
    // active, while the Container inside it starts switched off and is what the player sees.
    template <class T>
    T& Prepare(Canvas& canvas, std::string name) {
        GameObject& object = ui::AddBox(canvas, name);
        T& balloon = object.AddComponent<T>();
        balloon.Container = &ui::AddBox(object, "Container", ui::Sized(55, 40));
        balloon.BalloonsRect = balloon.Container->GetRectTransform();
        // The type of balloon depends on T, so the word template is needed for the compiler to
        // read the angle bracket as a template argument.
        balloon.AlphaGroup = &balloon.Container->template AddComponent<CanvasGroup>();
        balloon.Container->SetActive(false);
        return balloon;
    }

    static float Width(const SeatBalloon& balloon) { return balloon.BalloonsRect->Size().x; }
    static float Alpha(const SeatBalloon& balloon) { return balloon.AlphaGroup->Alpha(); }

    Ref<BalloonOrderAnimator> Order;
    Ref<BalloonPhraseAnimator> Phrase;
    Ref<BalloonMarriageAnimator> Marriage;
};

TEST_F(SeatBalloonsTest, ABalloonPopsUpWidensStaysFadesAndIsOffAtFourPointTwoSeconds) {
    Order->Show(120, false);
    Step();
    EXPECT_TRUE(Order->IsShown());
    EXPECT_EQ(Order->TextMesh->GetText(), "120");
    Advance(0.23);
    EXPECT_NEAR(Width(*Order), 90, 1e-3);
    EXPECT_NEAR(Order->BalloonsRect->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(Alpha(*Order), 1, 1e-3);
    Advance(1.95); // 2.2 s: the hold ends at 2.22 s.
    EXPECT_NEAR(Alpha(*Order), 1, 1e-3);
    // The balloon is fully transparent by now but still counts as shown. It is switched off later,
    // at about 4.2 s.
    Advance(1.25);
    EXPECT_NEAR(Alpha(*Order), 0, 1e-3);
    EXPECT_TRUE(Order->IsShown());
    Advance(0.75); // 4.18 s.
    EXPECT_TRUE(Order->IsShown());
    Advance(0.04);
    EXPECT_FALSE(Order->IsShown());
}

TEST_F(SeatBalloonsTest, TheSameBidPopsOnceUnlessForcedOrHiddenBefore) {
    Order->Show(0, false);
    EXPECT_EQ(Order->TextMesh->GetText(), "—");
    // The dash sits 3 units higher than a number does: y is 23 instead of the label's own 20, and
    // a bid of 95 puts it back.
    EXPECT_EQ(Order->TextMesh->GetRectTransform()->AnchoredPosition, (Vector2{10, 23}));
    Advance(1);
    const float settled = Alpha(*Order);
    Order->Show(0, false); // Nothing restarts.
    Step();
    EXPECT_EQ(Alpha(*Order), settled);
    Order->Show(0, true);
    Step();
    // A forced Show plays the balloon from the start, so one frame later it is still fading in.
    EXPECT_LT(Alpha(*Order), 0.5f);

    Order->SetDefaultState();
    EXPECT_FALSE(Order->IsShown());
    Order->Show(0, false);
    EXPECT_EQ(Order->LastBid(), 0);
    Step();
    EXPECT_TRUE(Order->IsShown());

    Order->Show(95, false);
    EXPECT_EQ(Order->TextMesh->GetRectTransform()->AnchoredPosition, (Vector2{10, 20}));
    Order->Hide();
    // Hide forgets the bid at once, though the balloon takes about 1.4 s more to go.
    EXPECT_EQ(Order->LastBid(), -1);
    Advance(1.39);
    EXPECT_TRUE(Order->IsShown());
    Advance(0.03);
    EXPECT_FALSE(Order->IsShown());
}

TEST_F(SeatBalloonsTest, APhraseShowsTheNameWithAColonAndTheMessageAfterASpace) {
    Phrase->Show("Ann", "Hi");
    EXPECT_EQ(Phrase->TextMesh1->GetText(), "Ann:");
    EXPECT_EQ(Phrase->TextMesh2->GetText(), " Hi");
    // The width follows the text: 90 plus the preferred widths of both labels.
    const float expected = 90 + Phrase->TextMesh1->PreferredWidth() + Phrase->TextMesh2->PreferredWidth();
    EXPECT_GT(expected, 90);
    Advance(0.3);
    EXPECT_NEAR(Width(*Phrase), expected, 1e-3);
    Advance(3.88);
    EXPECT_TRUE(Phrase->IsShown());
    Advance(0.04);
    EXPECT_FALSE(Phrase->IsShown());

    Phrase->Show("", "Hi");
    EXPECT_EQ(Phrase->TextMesh1->GetText(), "");
    EXPECT_EQ(Phrase->TextMesh2->GetText(), "Hi");

    Phrase->Show("<b>Bo</b>", "x");
    EXPECT_FALSE(Phrase->TextMesh1->RichText);
    EXPECT_FALSE(Phrase->TextMesh2->RichText);
}

// An immutable phrase outlives the usual 4.2 s and turns plain phrases away, but another immutable
// one replaces it. Hide lifts the block at once, before the balloon has faded.
TEST_F(SeatBalloonsTest, AnImmutablePhraseStaysAndRefusesPlainOnesUntilHidden) {
    Phrase->ShowImmutable("Bea", "Retake!");
    EXPECT_TRUE(Phrase->IsImmutable());
    Advance(6);
    EXPECT_TRUE(Phrase->IsShown());
    EXPECT_NEAR(Alpha(*Phrase), 1, 1e-3);
    Phrase->Show("Cid", "Hello");
    EXPECT_EQ(Phrase->TextMesh2->GetText(), " Retake!");
    Phrase->ShowImmutable("Cid", "Surrender");
    EXPECT_EQ(Phrase->TextMesh2->GetText(), " Surrender");

    Phrase->Hide();
    EXPECT_FALSE(Phrase->IsImmutable());
    Advance(1.5);
    EXPECT_FALSE(Phrase->IsShown());
    Phrase->Show("Cid", "Hello");
    EXPECT_EQ(Phrase->TextMesh2->GetText(), " Hello");
}

TEST_F(SeatBalloonsTest, AnEmptyPhraseIsRefusedWithALogLine) {
    Phrase->Show("Ann", "");
    EXPECT_TRUE(Logs.Contains("Error. Chat phrase not found."));
    Step();
    EXPECT_FALSE(Phrase->IsShown());
    // No balloon appears for an empty message, yet the immutable flag is set until the reset
    // clears it.
    Phrase->ShowImmutable("Ann", "");
    Step();
    EXPECT_FALSE(Phrase->IsShown());
    EXPECT_TRUE(Phrase->IsImmutable());
    Phrase->SetDefaultState();
    EXPECT_FALSE(Phrase->IsImmutable());
}

TEST_F(SeatBalloonsTest, TheMarriageBalloonShowsTheSuitsSignAtItsWidth) {
    Marriage->Show(CardSuit::suit_I, 40);
    Step();
    EXPECT_FALSE(Marriage->IsShown());
    // Switched on by hand to show that choosing a suit leaves this entry alone.
    Marriage->Containers[0]->SetActive(true);
    Marriage->Show(CardSuit::suit_D, 80);
    Advance(0.3);
    EXPECT_TRUE(Marriage->IsShown());
    EXPECT_NEAR(Width(*Marriage), 72, 1e-3);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Marriage->Containers[i]->ActiveSelf(), i == 3) << i;
    EXPECT_TRUE(Marriage->Containers[0]->ActiveSelf()); // Not touched.
    Marriage->SetDefaultState();
    EXPECT_FALSE(Marriage->IsShown());
}

} // namespace
} // namespace qv::test
