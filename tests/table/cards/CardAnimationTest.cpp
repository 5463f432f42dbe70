/*
 * Plays card animations against simulated time and compares the card's pose, face, mesh and
 * callbacks with expected values at chosen moments. A table of samples drives the first test: for
 * each row a card is put at P under the hand, the row's record is started with counting callbacks,
 * time is advanced, and the fields given in the row are compared. The other tests cover what one
 * moment cannot show, such as interruption, random variants, bending and ease curves. The loops
 * destroy each card before taking the next, since callbacks refer to counters local to the loop
 * body.
 */
#include "platform/base/Random.h"
#include "support/Geometry.h"
#include "table/cards/CardFixture.h"

#include <cmath>
#include <limits>
#include <optional>

namespace qv::test {
namespace {

using namespace platform;
using Params = CardAnimation::CardAnimationParams;
using MeshState = CardAnimation::MeshState;

// An infinite tolerance switches off the check of one axis, because a finite difference is never
// larger than infinity. The rows that use it fix only the depth, or only x and y.
constexpr float Free = std::numeric_limits<float>::infinity();
constexpr Vector3 Exact{0.01f, 0.01f, 0.01f};

// The card starts here, in world units, under a hand that lies 1000 to the right.
constexpr Vector3 HandAt{1000, 0, 0};
// In the hand's space this point is (-900, 50, 0), so mixing up the two spaces shows as an error
// of 1000 in x.
constexpr Vector3 P{100, 50, 0};
constexpr Vector3 D{-200, 300, -10};
constexpr float S = 0.7f;

// Smallest distance between two angles in degrees, from 0 to 180. For 350 and 10 the difference is
// 340, and 360 - 340 gives 20; for -80 and 280 it is 360, which fmod turns into 0.
float AngleGap(float a, float b) {
    const float gap = std::fmod(std::abs(a - b), 360.0f);
    return std::min(gap, 360 - gap);
}

// What a card looks like at one moment of an animation; what is not given is not checked.
struct Pose {
    std::optional<Vector3> Position;
    Vector3 Tolerance = Exact;
    std::optional<float> Scale;
    std::optional<Vector3> Angles;
    Vector3 AngleTolerance = Exact;
    // Runs of Callback and OnComplete together, except that OnComplete is not counted for move.
    std::optional<int> Callbacks;
    std::optional<int> CustomCallbacks;
    std::optional<bool> Opened;
    std::optional<MeshState> Mesh;
};

struct Sample {
    const char* Name;
    Params Record;
    double At; // Seconds after the start.
    Pose Expected;
    // Left out by rows that start with an unturned, face-down card. The one row that sets it
    // starts at y = 90, from where collect has to go on turning.
    Vector3 StartAngles;
};

// Base record that the rows vary. In these rows move, rebuid_hand and collect follow Duration,
// while a deal ends at 0.64 with the same 0.4. Not every kind waits for Delay either:
// discard_main_player with a delay of 0.5 is on its place at 0.198, whereas discard_other_player
// gets there at 0.5 + 0.782.
Params Kind(CardAnimType kind, float delay = 0) {
    return {.Index = 3,
            .AnimationName = kind,
            .DestinationPosition = D,
            .DestinationRotation = {0, 180, 30},
            .DestinationScale = S,
            .Duration = 0.4f,
            .Delay = delay,
            .StartAnchor = Anchor::Top};
}

// With true the card ends at HandAt + D, which is (800, 300, -10), with false at D itself. The
// record comes by value, so these helpers can be nested around Kind without changing anything
// else.
Params Local(Params record, bool local) {
    record.IsLocal = local;
    return record;
}

// The index sets the flying height of drop_retake_other in steps of 20: 0 flies at z = -350, 1 at
// -370 and 2 at -390.
Params Indexed(Params record, int index) {
    record.Index = index;
    return record;
}

// The anchor sets where a deal lifts to: Top shifts the card by (-30, -20), Bot by (30, 20), both
// with the same 270 towards negative z.
Params FromAnchor(Params record, Anchor anchor) {
    record.StartAnchor = anchor;
    return record;
}

// A row checks one moment, so the stages of an animation take separate rows, each with a fresh
// card. Pairs such as 0.63 and 0.64 for the deal pin the time of the callback. A landing place
// that may vary is given as centre and tolerance: 0 to 20 left of D reads as -10 with 10.01. The
// settling discard at 0.714 is midway between 0.646 and 0.782, so its depth is the mean of -350
// and -10, which is -180.
const Sample Samples[] = {
    {"deal lifts towards the top seat's left",
     Kind(CardAnimType::deal),
     0.16,
     {.Position = P + Vector3{-30, -20, -270}}},
    {"deal shrinks to the hand's scale", Kind(CardAnimType::deal), 0.52, {.Scale = 0.52f}},
    {"deal is not done before its end", Kind(CardAnimType::deal), 0.63, {.Callbacks = 0}},
    {"deal settles below left of its place",
     Kind(CardAnimType::deal),
     0.64,
     {.Position = D + Vector3{-10, -12, -3}, .Tolerance = {10.01f, 10.01f, 0.01f}, .Callbacks = 1}},
    {"deal waits out its delay", Kind(CardAnimType::deal, 0.5f), 0.5, {.Position = P, .Scale = 1}},
    {"deal from the bottom lifts up and right",
     FromAnchor(Kind(CardAnimType::deal), Anchor::Bot),
     0.16,
     {.Position = P + Vector3{30, 20, -270}}},
    {"widow card dealt from the left turns over",
     FromAnchor(Kind(CardAnimType::deal_widow), Anchor::Left),
     0.6,
     {.Angles = Vector3{0, 180, 180}, .AngleTolerance = {0.01f, 0.01f, 12.01f}, .Callbacks = 1}},
    {"move in the hand's space", Local(Kind(CardAnimType::move), true), 0.4, {.Position = HandAt + D, .Callbacks = 1}},
    {"move in the world", Local(Kind(CardAnimType::move), false), 0.4, {.Position = D, .Callbacks = 1}},
    {"move and rotate", Kind(CardAnimType::move_and_rotate), 0.4, {.Position = D, .Angles = Vector3{0, 180, 30}}},
    {"hand rebuilt: the depth jumps at once",
     Kind(CardAnimType::rebuid_hand),
     0.02,
     {.Position = Vector3{HandAt.x + P.x - HandAt.x, P.y, D.z}, .Tolerance = {Free, Free, 0.01f}}},
    {"hand rebuilt: slid linearly half-way",
     Kind(CardAnimType::rebuid_hand),
     0.2,
     {.Position = HandAt + (P - HandAt + D) * 0.5f + Vector3{0, 0, D.z * 0.5f},
      .Tolerance = {0.01f, 0.01f, Free},
      .Scale = (1 + S) / 2}},
    {"discard taken in",
     Kind(CardAnimType::grab_discard_card),
     0.4,
     {.Position = Vector3{D.x, D.y, P.z}, .Tolerance = {10.01f, 10.01f, 0.01f}, .Scale = S}},
    {"collect waits in front",
     Kind(CardAnimType::collect, 0.3f),
     0.15,
     {.Position = P - Vector3{0, 0, 200}, .Scale = 1}},
    {"collect turns a face-down card over at once",
     Kind(CardAnimType::collect, 0.3f),
     0.3 + 1.0 / 240,
     {.Angles = Vector3{0, 180, 0}, .Mesh = MeshState::OneSided}},
    {"collect turns a card lying face up from where it is",
     Kind(CardAnimType::collect, 0.3f),
     0.3 + 1.0 / 240,
     {.Angles = Vector3{0, 90, 0}, .AngleTolerance = {0.5f, 1.5f, 0.5f}},
     Vector3{0, 90, 0}},
    {"collect lands",
     Kind(CardAnimType::collect, 0.3f),
     0.7,
     {.Position = D, .Scale = S, .Angles = Vector3{0, 180, 30}}},

    {"own discard half-way through its legs",
     Kind(CardAnimType::discard_main_player),
     0.099,
     {.Position = (P + D) * 0.5f, .Scale = (1 + S) / 2}},
    {"own discard on its place",
     Kind(CardAnimType::discard_main_player, 0.5f),
     0.198,
     {.Position = D, .Scale = S, .Angles = Vector3{0, 180, 0}, .Callbacks = 0}},
    {"own discard done", Kind(CardAnimType::discard_main_player, 0.5f), 0.2, {.Callbacks = 1}},
    {"own card played, turned a little",
     Kind(CardAnimType::hit_card_main_player, 0.5f),
     0.198,
     {.Position = D,
      .Scale = S,
      .Angles = Vector3{0, 180, 0},
      .AngleTolerance = {0.01f, 0.01f, 4.01f},
      .Callbacks = 0}},
    {"own card played done", Kind(CardAnimType::hit_card_main_player, 0.5f), 0.2, {.Callbacks = 1}},
    {"discard slot move on its place", Kind(CardAnimType::discard_move, 0.5f), 0.23, {.Position = D, .Callbacks = 0}},
    {"discard slot move done", Kind(CardAnimType::discard_move, 0.5f), 0.231, {.Callbacks = 1}},

    {"other's discard waits out its delay",
     Kind(CardAnimType::discard_other_player, 0.5f),
     0.49,
     {.Position = P, .Opened = false, .Mesh = MeshState::OneSided}},
    {"other's discard still face down",
     Kind(CardAnimType::discard_other_player, 0.5f),
     0.5 + 0.29,
     {.Opened = false, .Mesh = MeshState::OneSided}},
    {"other's discard face up in the air",
     Kind(CardAnimType::discard_other_player, 0.5f),
     0.5 + 0.306,
     {.Opened = true, .Mesh = MeshState::DoubleSided}},
    {"other's discard still settling",
     Kind(CardAnimType::discard_other_player, 0.5f),
     0.5 + 0.714,
     {.Position = Vector3{D.x, D.y + 2.25f, (-350 + D.z) / 2}, .Tolerance = {0.01f, 0.76f, 0.01f}}},
    {"other's discard on its place",
     Kind(CardAnimType::discard_other_player, 0.5f),
     0.5 + 0.782,
     {.Position = D, .Scale = S, .Angles = Vector3{0, 180, 0}}},
    {"other's card played lies a little below",
     Kind(CardAnimType::hit_card_other_player, 0.5f),
     0.5 + 0.782,
     {.Position = D - Vector3{0, 4.5f, 0},
      .Tolerance = {0.01f, 1.51f, 0.01f},
      .Scale = S,
      .Angles = Vector3{0, 180, 0},
      .AngleTolerance = {0.01f, 0.01f, 4.01f},
      .Opened = true,
      .Mesh = MeshState::DoubleSided}},

    {"retake of the user's card: midway call",
     Kind(CardAnimType::drop_retake_main, 0.5f),
     0.399,
     {.CustomCallbacks = 0}},
    {"retake of the user's card: midway call made",
     Kind(CardAnimType::drop_retake_main, 0.5f),
     0.4,
     {.Callbacks = 0, .CustomCallbacks = 1}},
    {"retake of the user's card: done while it may still slide",
     Kind(CardAnimType::drop_retake_main, 0.5f),
     0.6,
     {.Callbacks = 1, .CustomCallbacks = 1}},
    {"retake of the user's card lands",
     Kind(CardAnimType::drop_retake_main),
     0.78,
     {.Position = D,
      .Tolerance = {0.01f, 6.01f, 0.01f},
      .Scale = S,
      .Angles = Vector3{0, 180, 0},
      .AngleTolerance = {0.01f, 0.01f, 4.01f}}},
    {"retake of another's first card flies at 350",
     Indexed(Kind(CardAnimType::drop_retake_other), 0),
     0.646,
     {.Position = Vector3{0, 0, -350}, .Tolerance = {Free, Free, 0.01f}}},
    {"retake of another's second card flies at 370",
     Indexed(Kind(CardAnimType::drop_retake_other), 1),
     0.646,
     {.Position = Vector3{0, 0, -370}, .Tolerance = {Free, Free, 0.01f}}},
    {"retake of another's third card flies at 390",
     Indexed(Kind(CardAnimType::drop_retake_other), 2),
     0.646,
     {.Position = Vector3{0, 0, -390}, .Tolerance = {Free, Free, 0.01f}}},
    {"retake of another's card lands",
     Indexed(Kind(CardAnimType::drop_retake_other, 0.5f), 2),
     0.5 + 0.8,
     {.Position = D, .Tolerance = {0.01f, 6.01f, 0.01f}, .Scale = S, .Opened = true}},
};

class CardAnimationTest : public CardFixture {
protected:
    CardAnimationTest() {
        Hand = GameObject::Create("Hand");
        Hand->GetTransform().SetPosition(HandAt);
    }

    // The parent is given at creation and the position set afterwards in world units, so the
    // hand's offset does not shift it. The caller destroys the card's object when done with it.
    Card& CardAt(Vector3 position, Vector3 angles = {}) {
        Card& card = TakeCard(Hand);
        card.SetValue(ValueOf(CardRank::rank_Q, CardSuit::suit_H));
        card.GetTransform().SetPosition(position);
        card.GetTransform().SetEulerAngles(angles);
        return card;
    }

    Ref<GameObject> Hand;
};

TEST_F(CardAnimationTest, EachKindHasItsPoseAndCallbacksAtItsTimes) {
    for (const auto& [name, record, at, expected, startAngles] : Samples) {
        SCOPED_TRACE(name);
        // Seeded for each row, so a row draws the same random numbers wherever it stands in the
        // table, and rows can be added or moved without changing others.
        Random::Seed(7);
        Card& card = CardAt(P, startAngles);
        int callbacks = 0;
        int customCallbacks = 0;
        Params started = record;
        started.Callback = [&](Card& done) { callbacks += &done == &card; };
        started.CustomCallback = [&](Card& midway) { customCallbacks += &midway == &card; };
        // Adds to the same counter as Callback, so an expected 1 means that only one of the two
        // was counted, and once. For move the comparison adds 0 and Callback alone counts.
        started.OnComplete = [&] { callbacks += record.AnimationName != CardAnimType::move; };
        card.CardAnimation->PlayAnimation(started);
        Advance(at);

        const Transform& pose = card.GetTransform();
        if (expected.Position) {
            const Vector3 off = pose.Position() - *expected.Position;
            EXPECT_LE(std::abs(off.x), expected.Tolerance.x) << testing::PrintToString(pose.Position());
            EXPECT_LE(std::abs(off.y), expected.Tolerance.y) << testing::PrintToString(pose.Position());
            EXPECT_LE(std::abs(off.z), expected.Tolerance.z) << testing::PrintToString(pose.Position());
        }
        if (expected.Scale) {
            EXPECT_NEAR(pose.LocalScale().x, *expected.Scale, 0.001f);
        }
        // The same turn can be written as 330 or -30, so the axes are compared by their gap and
        // not by plain difference.
        if (expected.Angles) {
            const Vector3 angles = pose.EulerAngles();
            EXPECT_LE(AngleGap(angles.x, expected.Angles->x), expected.AngleTolerance.x)
                << testing::PrintToString(angles);
            EXPECT_LE(AngleGap(angles.y, expected.Angles->y), expected.AngleTolerance.y)
                << testing::PrintToString(angles);
            EXPECT_LE(AngleGap(angles.z, expected.Angles->z), expected.AngleTolerance.z)
                << testing::PrintToString(angles);
        }
        if (expected.Callbacks) {
            EXPECT_EQ(callbacks, *expected.Callbacks);
        }
        if (expected.CustomCallbacks) {
            EXPECT_EQ(customCallbacks, *expected.CustomCallbacks);
        }
        if (expected.Opened) {
            EXPECT_EQ(card.IsOpened(), *expected.Opened);
        }
        if (expected.Mesh) {
            EXPECT_EQ(card.CardAnimation->CurrentMeshState(), *expected.Mesh);
        }
        // Many rows stop before the animation ends. A card left alive could go on in the next pass
        // and call lambdas whose counters no longer exist.
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardAnimationTest, AnotherAnimationOrAResetStopsADealWhereItIsAndItsCallbackNeverRuns) {
    // The first two start another animation, the third resets the card, and the last passes a kind
    // that starts no motion but still has to stop the deal.
    const std::function<void(Card&)> interrupters[] = {
        [](Card& card) { card.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::light_up_marriage}); },
        [](Card& card) {
            card.CardAnimation->PlayAnimation(
                {.AnimationName = CardAnimType::move, .DestinationPosition = {0, -300, 0}, .Duration = 1});
        },
        [](Card& card) { card.SetDefaultState(); },
        [](Card& card) { card.CardAnimation->PlayAnimation({.AnimationName = static_cast<CardAnimType>(15)}); },
    };
    for (std::size_t i = 0; i < std::size(interrupters); ++i) {
        SCOPED_TRACE(i);
        Card& card = CardAt(P);
        int callbacks = 0;
        Params deal = Kind(CardAnimType::deal);
        deal.Callback = [&](Card&) { ++callbacks; };
        card.CardAnimation->PlayAnimation(deal);
        Advance(0.3);
        const Vector3 stoppedAt = card.GetTransform().Position();
        const float stoppedScale = card.GetTransform().LocalScale().x;
        interrupters[i](card);
        // No time has passed since the interrupter ran: stopping must neither finish the deal nor
        // put the card back.
        EXPECT_EQ(card.GetTransform().Position(), stoppedAt);
        // Longer than the 0.34 s the deal had left of its 0.64, so a callback that survived would
        // have run by now.
        Advance(1);
        EXPECT_EQ(callbacks, 0);
        if (i >= 2) { // Nothing moves it on.
            EXPECT_EQ(card.GetTransform().Position(), stoppedAt);
            EXPECT_EQ(card.GetTransform().LocalScale().x, stoppedScale);
            EXPECT_FALSE(card.IsAnimated());
        }
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardAnimationTest, ALightUpShowsTheFaceAndRestoresTheFaceUpStateHoweverItEnds) {
    for (const bool startOpen : {false, true}) {
        for (const bool stopped : {false, true}) {
            SCOPED_TRACE(testing::Message() << startOpen << stopped);
            Card& card = CardAt(P);
            card.SetIsOpened(startOpen);
            card.GetTransform().SetLocalScale(Vector3::All(0.5f));
            card.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::light_up_marriage});
            Advance(0.6);
            EXPECT_TRUE(card.IsOpened());
            const float rise = card.GetTransform().Position().y - P.y;
            // The rise is 0.35 of a height of 265 at the card's scale: 265 * 0.5 * 0.35 = 46.375,
            // upwards for a card that was face up and downwards for one that was face down.
            EXPECT_NEAR(rise, (startOpen ? 1 : -1) * 265 * 0.5f * 0.35f, 0.01f);
            // The face-up state is read right after the move is started, with no time advanced, so
            // PlayAnimation itself has to restore it. The undisturbed run is followed to 1.4 s
            // instead.
            if (stopped)
                card.CardAnimation->PlayAnimation(
                    {.AnimationName = CardAnimType::move, .DestinationPosition = P, .Duration = 0.1f});
            else
                Advance(0.8);
            EXPECT_EQ(card.IsOpened(), startOpen);
            Advance(0.2);
            EXPECT_LT((card.GetTransform().Position() - P).Magnitude(), 0.01f);
            card.GetGameObject().DestroyImmediate();
        }
    }
}

TEST_F(CardAnimationTest, AnotherPlayersPlayedCardTakesEitherVariantAboutHalfTheTime) {
    // Seeded once, outside the loop: seeding before each throw would repeat the same draw and give
    // the same variant 60 times.
    Random::Seed(11);
    int firstVariant = 0;
    int secondVariant = 0;
    constexpr int Throws = 60;
    for (int i = 0; i < Throws; ++i) {
        Card& card = CardAt(P, {0, 0, 20});
        card.CardAnimation->PlayAnimation(Kind(CardAnimType::hit_card_other_player));
        Advance(0.1);
        // One variant puts the card at exactly -300 by 0.1 s, so a plain comparison tells the two
        // apart.
        const bool jumped = card.GetTransform().Position().z == -300;
        Advance(0.206);
        const Vector3 angles = card.GetTransform().EulerAngles();
        // By 0.306 s the jumping variant has tipped the card to x = -80 and kept its starting z of
        // 20. The other keeps x at 0 and turns z by 179, from 20 to -159.
        const bool turnedAboutX = AngleGap(angles.x, -80) < 0.01f && AngleGap(angles.z, 20) < 0.01f;
        const bool turnedAboutZ = AngleGap(angles.x, 0) < 0.01f && AngleGap(angles.z, 20 - 179) < 0.01f;
        EXPECT_TRUE(jumped ? turnedAboutX : turnedAboutZ) << i << " " << testing::PrintToString(angles);
        firstVariant += jumped && turnedAboutX;
        secondVariant += !jumped && turnedAboutZ;
        card.GetGameObject().DestroyImmediate();
    }
    // Holds only if each throw matched one variant in full; a jump with the other variant's turn
    // adds to neither counter.
    EXPECT_EQ(firstVariant + secondVariant, Throws);
    EXPECT_GT(firstVariant, Throws / 4);
    EXPECT_GT(secondVariant, Throws / 4);
}

TEST_F(CardAnimationTest, RebuildingTheHandFlattensOnlyABentDoubleSidedCard) {
    // Only the first case meets both conditions. An angle of 0.01 already counts as flat, and a
    // one-sided mesh keeps its bend even at 30.
    const std::tuple<float, CardAnimation::MeshState, bool> cases[] = {
        {30, MeshState::DoubleSided, true}, {0.01f, MeshState::DoubleSided, false}, {30, MeshState::OneSided, false}};
    for (const auto& [angle, mesh, flattened] : cases) {
        SCOPED_TRACE(testing::Message() << angle << static_cast<int>(mesh));
        Card& card = CardAt(P);
        CardAnimation& animation = *card.CardAnimation;
        animation.SetCurrentMeshState(mesh);
        animation.Bend->Angle = angle;
        animation.PlayAnimation(Kind(CardAnimType::rebuid_hand));
        // Read before time advances: the switch of the bend's axis from 45 to -45 belongs to the
        // start of the animation, not to its first frame.
        EXPECT_EQ(animation.Bend->GizmoRotation, (flattened ? Vector3{0, 0, -45} : Vector3{0, 0, 45}));
        Advance(0.4);
        EXPECT_EQ(animation.Bend->Angle, flattened ? 0 : angle);
        Advance(0.1);
        EXPECT_EQ(animation.Bend->GizmoRotation, (Vector3{0, 0, 45}));
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardAnimationTest, TheTrumpFlipRisesComesBackAndEndsFlat) {
    // The card starts turned by 30 about z, yet the offsets below lie along the world axes, so the
    // path of the flip does not turn with the card.
    Card& card = CardAt(P, {0, 0, 30});
    card.CardAnimation->PlaySetTrump();
    EXPECT_EQ(card.CardAnimation->CurrentMeshState(), MeshState::DoubleSided);
    Advance(0.32);
    EXPECT_LT((card.GetTransform().Position() - (P + Vector3{0, -240, -300})).Magnitude(), 0.01f);
    Advance(0.04);
    EXPECT_NEAR(card.CardAnimation->Bend->Angle, -107, 0.01f);
    EXPECT_EQ(card.CardAnimation->Bend->GizmoRotation, (Vector3{0, 0, 90}));
    Advance(0.12);
    EXPECT_LT((card.GetTransform().Position() - (P + Vector3{0, 0, -2})).Magnitude(), 0.01f);
    // One step past 0.48 s the animation is over, and the bend, its axis and its origin have to be
    // back at rest. A bend left over would count as a bent card in the next hand rebuild.
    Step();
    const BendDeformer& bend = *card.CardAnimation->Bend;
    EXPECT_EQ(bend.Angle, 0);
    EXPECT_EQ(bend.GizmoRotation, (Vector3{0, 0, 45}));
    EXPECT_EQ(bend.GizmoPosition, Vector3{});
    EXPECT_FALSE(card.IsAnimated());
}

TEST_F(CardAnimationTest, TheCustomEasesFollowTheirCurves) {
    Card& card = CardAt(P);
    CardAnimation& animation = *card.CardAnimation;
    // The first two arguments are elapsed time and duration, the result is the share of the way
    // covered. CustomEase5(1, 2) is thus read at half-time and CustomEase6(0.02f, 0.2f) after a
    // tenth.
    EXPECT_NEAR(animation.CustomEase3(0.5f, 1, 9, 9), 0.5f, 0.01f);
    EXPECT_LT(animation.CustomEase3(0.1f, 1), 0.05f);
    EXPECT_GT(animation.CustomEase4(0.2f, 1), 0.45f);
    EXPECT_LT(animation.CustomEase5(1, 2), 0.3f);
    EXPECT_GT(animation.CustomEase6(0.02f, 0.2f), 0.15f);
    // A pointer to member carries no default arguments, so the last two, left out in most calls
    // above, must be passed here.
    for (float (CardAnimation::*ease)(float, float, float, float) :
         {&CardAnimation::CustomEase3, &CardAnimation::CustomEase4, &CardAnimation::CustomEase5,
          &CardAnimation::CustomEase6}) {
        EXPECT_NEAR((animation.*ease)(0, 1, 0, 0), 0, 0.001f);
        // With a duration of 2 the end value of 1 also shows that time is taken relative to the
        // duration.
        EXPECT_NEAR((animation.*ease)(2, 2, 0, 0), 1, 0.001f);
    }
}

} // namespace
} // namespace qv::test
