/*
 * Steps the popup animations through time and checks positions, alphas and which objects are
 * switched on. The Add helpers wire an animation to hidden parts, so whatever is on afterwards was
 * switched on by Show. One test drives six variants through a Popup with interruptions, and the
 * others call an animation directly to pin down its timing. Some durations are counted in frames
 * with Step and others in seconds with Advance, and the two are not interchangeable here.
 */
#include "PopupFixture.h"
#include "core/popups/animations/BlurPopupAnim.h"
#include "core/popups/animations/BlurPopupAnim2.h"
#include "core/popups/animations/BlurWarningPopupAnim.h"
#include "core/popups/animations/FromCellPopupAnim.h"
#include "core/popups/animations/ImmediatelyPopupAnim.h"
#include "core/popups/animations/WarningPopupAnim.h"
#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/ui/ScreenSpace.h"
#include "support/Geometry.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr float Close = 1e-3f;

class PopupAnimTest : public PopupFixture {
protected:
    RectTransform* AddHiddenRect() { return AddHidden<CanvasGroup>().GetRectTransform(); }

    BlurPopupAnim& AddDrop() {
        auto& anim = Spawn<BlurPopupAnim>();
        anim.Container = AddHiddenRect();
        anim.BlurHelper = AddHidden<BlurHelper>();
        return anim;
    }

    BlurPopupAnim2& AddBlurFade() {
        auto& anim = Spawn<BlurPopupAnim2>();
        anim.Container = AddHiddenRect();
        anim.Blackout = AddHidden<Image>();
        return anim;
    }

    FromCellPopupAnim& AddFromCell() {
        auto& anim = Spawn<FromCellPopupAnim>();
        anim.Blackout = AddHidden<Image>();
        anim.FakeBackgroundGroup = AddHidden<CanvasGroup>();
        anim.FakeBackgroundRect = anim.FakeBackgroundGroup->GetRectTransform();
        // The insets leave 1034 by 650 of a 1334 by 750 screen. With 100 on the left and 200 on
        // the right, the centre lies at 617, 375.
        anim.ContainerGroup = AddHidden<CanvasGroup>(ui::Fill({100, 50, 200, 50}));
        anim.DestinationRect = anim.ContainerGroup->GetRectTransform();
        return anim;
    }

    static RectTransform& AddCell(ui::Parent parent) {
        return *ui::AddBox(parent, "Cell", ui::At({-300, 120}, {80, 60})).GetRectTransform();
    }

    // Plays one opening and one closing of a zoom. The times are the length of the opening, the
    // time until the content is transparent, and the time until both objects are switched off.
    template <class Anim>
    void ExpectZoom(double show, double contentGone, double allOff, Color blackout) {
        Anim& anim = AddZoom<Anim>();
        anim.Show();
        EXPECT_TRUE(IsOn(&anim));
        EXPECT_THAT(anim.ContentRect->LocalScale(), IsAt(0.8, 0.8));
        Advance(show / 2);
        EXPECT_NEAR(anim.ContentGroup->Alpha(), 0.5, Close);
        EXPECT_NEAR(anim.Blackout->Alpha(), blackout.a / 2, Close);
        Advance(show / 2);
        EXPECT_THAT(anim.ContentRect->LocalScale(), IsAt(1, 1));
        EXPECT_EQ(anim.Blackout->GetColor(), blackout);

        anim.Hide();
        Advance(contentGone / 2);
        EXPECT_NEAR(anim.ContentGroup->Alpha(), 0.5, Close);
        // Stops 0.01 before the end. With times of 0.1 and 0.15 the hide has run 0.05, and 0.09
        // more brings it to 0.14, when the content is already transparent but must still be
        // switched on.
        Advance(allOff - contentGone / 2 - 0.01);
        EXPECT_TRUE(IsOn(anim.ContentRect) && IsOn(anim.Blackout));
        Advance(0.01);
        EXPECT_FALSE(IsOn(anim.ContentRect) || IsOn(anim.Blackout));
    }
};

// Runs 6 variants with 3 ways to show and 2 ways to hide, 36 rounds in all. Each round cuts a show
// short, then cuts the hide short, and must still settle in the last state requested.
TEST_F(PopupAnimTest, EveryVariantEndsInTheStateLastAskedForWhateverItInterrupts) {
    auto& drop = AddDrop();
    auto& fade = AddBlurFade();
    auto& warning = AddZoom<WarningPopupAnimation>();
    auto& blurWarning = AddZoom<BlurWarningPopupAnim>();
    auto& fromCell = AddFromCell();
    fromCell.DefaultSourceRect = AddCell(Root);
    auto& instant = Spawn<ImmediatelyPopupAnim>();
    instant.Content = AddHiddenRect()->GetGameObject();
    instant.Blackout = AddHiddenRect()->GetGameObject();

    // The animation, its content and its blackout.
    const std::tuple<PopupAnim*, Component*, Component*> variants[] = {
        {&drop, drop.Container, drop.Container},
        {&fade, fade.Container, fade.Blackout},
        {&warning, warning.ContentRect, warning.Blackout},
        {&blurWarning, blurWarning.ContentRect, blurWarning.Blackout},
        {&fromCell, fromCell.ContainerGroup, fromCell.Blackout},
        {&instant, instant.Content->GetRectTransform(), instant.Blackout->GetRectTransform()}};
    Popup& popup = AddPopup(PopupType::Shop);
    const std::function<void()> shows[] = {[&] { popup.Show(nullptr); }, [&] { popup.ShowImmediately(nullptr); },
                                           [&] { popup.Show(nullptr, *fromCell.DefaultSourceRect); }};

    for (const auto& [anim, content, blackout] : variants) {
        SCOPED_TRACE(TypeName(typeid(*anim)));
        // Swapping the animation is possible here because every round ends with the popup hidden.
        popup.Animation = anim;
        for (const auto& show : shows) {
            for (const auto hide : {&Popup::Hide, &Popup::HideImmediately}) {
                show();
                // Two frames leave a gradual animation unfinished, so the next call meets it
                // halfway.
                Step(2);
                (popup.*hide)();
                Step(2);
                show();
                Advance(0.7);
                EXPECT_TRUE(anim->IsOpened() && IsOn(content) && IsOn(blackout));
                // Being switched on is not enough: a fade left over from the interrupted hide
                // would show up as an alpha below 1.
                EXPECT_EQ(content->GetComponent<CanvasGroup>()->Alpha(), 1);
                (popup.*hide)();
                Advance(0.2);
                EXPECT_FALSE(anim->IsOpened() || IsOn(content) || IsOn(blackout));
            }
        }
    }
}

TEST_F(PopupAnimTest, TheThreeZoomsHaveTheirOwnTimesAndBlackouts) {
    ExpectZoom<WarningPopupAnimation>(0.15, 0.1, 0.1, Color::Black().WithAlpha(0.5f));
    ExpectZoom<WarningPopupAnim>(0.25, 0.2, 0.2, Color::Black().WithAlpha(0.33f));
    ExpectZoom<BlurWarningPopupAnim>(0.15, 0.1, 0.15, Color::White());
}

TEST_F(PopupAnimTest, AnOpenWarningDoesNotZoomAgainAndItsHideMayWait) {
    auto& anim = AddZoom<WarningPopupAnimation>();
    // The zoom has to work without a blackout as well.
    anim.Blackout = nullptr;
    anim.SetDelayHide(0.5f);
    anim.Show();
    Advance(0.1);
    // The opening takes 0.15. Had this second call restarted it, the alpha would be far from 1
    // only 0.05 later.
    anim.Show();
    Advance(0.05);
    EXPECT_EQ(anim.ContentGroup->Alpha(), 1);

    anim.Hide();
    // The delay of 0.5 passes with the content still opaque, and only then does the fade of 0.1
    // begin.
    Advance(0.5);
    EXPECT_NEAR(anim.ContentGroup->Alpha(), 1, Close);
    Advance(0.1);
    EXPECT_FALSE(IsOn(anim.ContentRect));
}

TEST_F(PopupAnimTest, TheDropOvershootsAndAnEarlyHideUnblursFromWhereItWas) {
    auto& anim = AddDrop();
    const BlurHelper& blur = *anim.BlurHelper;
    const auto values = [&] { return Vector3{blur.IterationValue, blur.SizeValue, blur.BlackoutValue}; };
    anim.Show();
    EXPECT_THAT(anim.Container->AnchoredPosition, IsAt(0, 640));
    // The container starts 640 above its place, is 50 below it after ten frames and settles after
    // fifteen.
    Step(10);
    EXPECT_THAT(anim.Container->AnchoredPosition, IsAt(0, -50));
    EXPECT_THAT(values(), IsAt3(1, 0.5, 0.5));
    Step(5);
    EXPECT_THAT(anim.Container->AnchoredPosition, IsAt(0, 0));
    anim.HideImmediately();
    EXPECT_THAT(values(), IsAt3(0, 0, 0));
    EXPECT_THAT(Sounds(), ElementsAre("popup click"));

    anim.Show();
    Step(3);
    // The blur is only partly built up after three frames. The hide must start from this value,
    // since starting from the full 1 would make the blur jump up before it fades.
    const float reached = blur.IterationValue;
    anim.Hide();
    // The container disappears at once, while the blur needs five frames to clear.
    EXPECT_FALSE(IsOn(anim.Container));
    Step();
    EXPECT_GT(blur.IterationValue, 0);
    EXPECT_LT(blur.IterationValue, reached);
    Step(4);
    EXPECT_THAT(values(), IsAt3(0, 0, 0));
}

TEST_F(PopupAnimTest, TheBlurImageFadesInOverTenFramesAndOutOverFive) {
    auto& anim = AddBlurFade();
    anim.Show();
    Step(5);
    EXPECT_NEAR(anim.Blackout->Alpha(), 0.5, Close);
    anim.Hide();
    EXPECT_FALSE(IsOn(anim.Container));
    // The hide starts at 0.5 and loses 0.1 a frame, so 0.1 is left after four frames and the fifth
    // switches the image off.
    Step(4);
    EXPECT_NEAR(anim.Blackout->Alpha(), 0.1, Close);
    Step();
    EXPECT_FALSE(IsOn(anim.Blackout));
}

TEST_F(PopupAnimTest, GrowsFromTheCellToTheDestinationOnItsTimeScale) {
    auto& anim = AddFromCell();
    // With neither a cell nor a default source there is nowhere to grow from, so nothing is
    // switched on.
    anim.Show();
    EXPECT_FALSE(IsOn(anim.Blackout) || IsOn(anim.ContainerGroup) || IsOn(anim.FakeBackgroundRect));

    const RectTransform& cell = AddCell(Root);
    for (const float speed : {1, 2}) {
        anim.SetTimeScale(speed);
        anim.Show(cell);
        EXPECT_EQ(ScreenSpace::Bounds(*anim.FakeBackgroundRect), ScreenSpace::Bounds(cell));
        Advance(0.3 / speed);
        EXPECT_THAT(anim.FakeBackgroundRect->Position(), IsAt(617, 375));
        EXPECT_THAT(anim.FakeBackgroundRect->Size(), IsAt(1034, 650));
        EXPECT_NEAR(anim.Blackout->Alpha(), 0.4, Close);
        EXPECT_NEAR(anim.ContainerGroup->Alpha(), 0, Close);
        Advance(0.1 / speed);
        EXPECT_NEAR(anim.ContainerGroup->Alpha(), 1, Close);
        EXPECT_TRUE(IsOn(anim.FakeBackgroundRect));
        Advance(0.21 / speed);
        EXPECT_FALSE(IsOn(anim.FakeBackgroundRect));
    }
}

TEST_F(PopupAnimTest, StartsOverACellOnACanvasOfTheOtherKind) {
    ui::AddCamera();
    Canvas& other = ui::AddCanvas("Other");
    const RectTransform& cell = AddCell(other);
    auto& anim = AddFromCell();
    for (const bool cellInWorld : {true, false}) {
        // The two canvases always use opposite modes, so the cell's rectangle has to be converted
        // through screen space.
        other.Mode = cellInWorld ? RenderMode::Camera : RenderMode::Overlay;
        Root.Mode = cellInWorld ? RenderMode::Overlay : RenderMode::Camera;
        Step();
        anim.Show(cell);
        // The screen centre is 667, 375, and the cell's offset of -300, 120 gives 367, 495.
        EXPECT_THAT(ScreenSpace::Bounds(*anim.FakeBackgroundRect).Center(), IsAt(367, 495)) << cellInWorld;
    }
}

TEST_F(PopupAnimTest, ABlackoutShownAgainDuringItsFadeStaysOn) {
    BlackoutAnimator& animator = *Controller.black1Animator;
    animator.Show();
    Advance(0.2);
    animator.Hide();
    Advance(0.1);
    // This show arrives while the fade is running. The hide's pending switch-off must be dropped,
    // or it would strike during the next 0.5 seconds.
    animator.Show();
    Advance(0.5);
    EXPECT_TRUE(IsOn(animator.Blackout));
    EXPECT_EQ(animator.Blackout->GetColor(), Color::Black().WithAlpha(0.5f));
}

} // namespace
} // namespace qv::test
