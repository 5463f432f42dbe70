/*
 * Drives small feedback components through a simulated client and checks what the player would
 * see: fill amounts, alpha, angles, sizes and which objects are active. The base fixture owns a
 * canvas and helpers that put components on it, and the blur and avatar frame fixtures extend it
 * with objects already wired together. A test sets fields, moves time with Step or Advance and
 * then reads the state, so the order of these calls is part of the check.
 */
#include "core/device/QualityManager.h"
#include "core/feedback/AutoHide.h"
#include "core/feedback/BlockActivator.h"
#include "core/feedback/BlurHelper.h"
#include "core/feedback/ButtonCooldown.h"
#include "core/feedback/ButtonLocker.h"
#include "core/feedback/ConnectionIcon.h"
#include "core/feedback/DisableRaycastTarget.h"
#include "core/feedback/ImageHighlight.h"
#include "core/feedback/ListItemAlpha.h"
#include "core/feedback/RotationAnim.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/feedback/SpriteHighlight.h"
#include "core/services/ConnectionState.h"
#include "core/services/SkinCatalogue.h"
#include "platform/graphics/Screen.h"
#include "platform/input/EventTrigger.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Geometry.h"

namespace qv::test {
namespace {

using namespace platform;

constexpr float Close = 1e-3f;

class FeedbackTest : public ClientHarness {
protected:
    // The 100 by 100 size is relied on: the row fade and avatar frame tests calculate with it.
    template <class T>
    T& Add() {
        return ui::Add<T>(Root, "Widget", ui::Sized(100, 100));
    }

    // For a component that needs its fields before it wakes.
    template <class T, class SetUp>
    T& AddWith(SetUp setUp) {
        T* component = nullptr;
        // The pointer is dereferenced after Build, so Build has to run the callback before it
        // returns.
        Build([&] { setUp(*(component = &Add<T>())); });
        return *component;
    }

    static void SwitchOffAndOn(const Component& component) {
        component.GetGameObject().SetActive(false);
        component.GetGameObject().SetActive(true);
    }

    Button& AddButton() { return ui::AddButton(Root, "Button", ui::Sized(200, 60), "Send"); }

    Canvas& Root = ui::AddCanvas("Canvas");
};

TEST_F(FeedbackTest, ACooldownRestartsOnEachRunAndStoppingFreesTheButton) {
    auto& cooldown = Add<ButtonCooldown>();
    Button& button = *(cooldown.RelatedButton = AddButton());
    cooldown.CooldownImage = Add<Image>();
    cooldown.ButtonImage = Add<Image>();
    const auto isReady = [&] {
        return button.Interactable() && cooldown.ButtonImage->FillAmount() == 1 &&
               !cooldown.CooldownImage->GetGameObject().ActiveSelf();
    };
    Step();
    EXPECT_TRUE(isReady());

    cooldown.Run();
    Advance(0.9);
    // The second run starts 0.9 s into the first. Had the first gone on, the button would be free
    // by the checks below; instead 0.25 s of the new one-second run leaves fills of 0.75 and 0.25.
    cooldown.Run();
    Advance(0.25);
    EXPECT_FALSE(button.Interactable());
    EXPECT_NEAR(cooldown.CooldownImage->FillAmount(), 0.75, Close);
    EXPECT_NEAR(cooldown.ButtonImage->FillAmount(), 0.25, Close);
    Advance(0.75);
    EXPECT_TRUE(isReady());

    cooldown.Run();
    Advance(0.25);
    cooldown.Stop();
    Step();
    EXPECT_TRUE(isReady());
    // With no cooldown running, Stop must leave the button alone, so one that was switched off for
    // another reason stays off.
    button.SetInteractable(false);
    cooldown.Stop();
    EXPECT_FALSE(button.Interactable());
}

TEST_F(FeedbackTest, ALockerLetsOneClickThroughUntilItsTimeIsUpOrItIsShownAgain) {
    Button& button = AddButton();
    button.GetGameObject().AddComponent<ButtonLocker>();
    int clicks = 0;
    button.Clicked.Subscribe([&] { ++clicks; });
    Press(button);
    Advance(1);
    // This click is swallowed and must not prolong the lock: counted from the first press, the
    // button is still locked at 2.4 s and free at 2.5 s.
    Click(button.GetGameObject());
    Advance(1.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Interactable());
    Advance(0.1);
    Press(button);
    SwitchOffAndOn(button);
    Press(button);
    EXPECT_EQ(clicks, 3);
}

TEST_F(FeedbackTest, HighlightsFadeAtTheirSpeedAndGoOffAFrameAfterReachingNothing) {
    auto& ofImage = Spawn<ImageHighlight>();
    auto& ofSprite = Spawn<SpriteHighlight>();
    ofImage.Image = Add<Image>();
    ofSprite.Sprite = Spawn<SpriteRenderer>();
    const std::pair<Highlight*, Visual*> cases[] = {{&ofImage, ofImage.Image}, {&ofSprite, ofSprite.Sprite}};
    for (const auto& [highlight, target] : cases) {
        Step();
        EXPECT_FALSE(target->Enabled());
        highlight->SetActive(true);
        // The fade gains 3 per second, so 0.1 s gives 0.3. Three more such frames would reach 1.2,
        // but the alpha stops at 0.4.
        Step(1, 0.1);
        EXPECT_NEAR(target->Alpha(), 0.3, Close);
        Step(3, 0.1);
        EXPECT_NEAR(target->Alpha(), 0.4, Close);

        highlight->SetActive(false);
        // From 0.4 down by 0.3 a frame takes two frames, the second clamped at 0. The target is
        // still enabled then and goes off on the following frame.
        Step(2, 0.1);
        EXPECT_EQ(target->Alpha(), 0);
        EXPECT_TRUE(target->Enabled());
        Step();
        EXPECT_FALSE(target->Enabled());

        highlight->SetActive(true);
        Step(1, 0.1);
        // The target goes off at once but keeps its alpha of 0.3, so the next fade continues from
        // there and one default step adds the remaining 0.05.
        highlight->SetDefaultState();
        EXPECT_FALSE(target->Enabled());
        highlight->SetActive(true);
        Step();
        EXPECT_NEAR(target->Alpha(), 0.35, Close);
    }
}

TEST_F(FeedbackTest, ASpinnerTurnsEvenlyThroughItsLoopAndRestsWhileOff) {
    for (const bool clockwise : {true, false}) {
        auto& spinner = AddWith<RotationAnim>([&](RotationAnim& anim) {
            anim.Rect = anim.GetRectTransform();
            anim.Rect->SetLocalEulerAngles({0, 0, -30});
            anim.Clockwise = clockwise;
            anim.Duration = 2;
        });
        // A turn of 2 s makes 90 degrees per 0.5 s. Six quarters run past the end of the loop, so
        // a jump at the seam would show: clockwise, the fifth gives -480, the same angle as -120.
        for (int quarter = 1; quarter <= 6; ++quarter) {
            Advance(0.5);
            EXPECT_NEAR(spinner.Rect->LocalEulerAngles().z, NormalizeAngle(quarter * (clockwise ? -90 : 90) - 30), 0.1);
            // Time spent disabled must not count: 0.1 s would add 18 degrees, far beyond the
            // tolerance.
            spinner.SetEnabled(false);
            Advance(0.1);
            spinner.SetEnabled(true);
        }
    }
}

class BlurTest : public FeedbackTest {
protected:
    // Blur and Glass already exist here, because member initialisers run before the constructor
    // body. The Step comes last so that the helper has its fields when its first frame runs.
    BlurTest() {
        Blur.TranslucentImageSource = Spawn<TranslucentImageSource>();
        Blur.BlurConfig = Blur.TranslucentImageSource->Config;
        Blur.BlurGO = Glass.GetGameObject();
        Blur.BlackoutImage = Add<Image>();
        Step();
    }

    // If both were shown the names would be joined, so a match with one of them also proves that
    // the other is off.
    std::string Showing() const {
        return std::string(Blur.BlurGO->ActiveSelf() ? "blur" : "") +
               (Blur.BlackoutImage->GetGameObject().ActiveSelf() ? "dimming" : "");
    }

    BlurHelper& Blur = Add<BlurHelper>();
    TranslucentImage& Glass = Add<TranslucentImage>();
};

TEST_F(BlurTest, FollowsItsAnimatedValues) {
    EXPECT_EQ(Showing(), "");
    Blur.BlackoutValue = 0.25f;
    // Strength is value times max, rounded to the nearest whole number with halves going to the
    // even one: 2.025 gives 2, 4.05 gives 4, 2.5 gives 2 and 3.5 gives 4.
    const std::tuple<float, float, int> cases[] = {{0.5f, 4.05f, 2}, {1, 4.05f, 4}, {0.5f, 5, 2}, {0.25f, 14, 4}};
    for (const auto& [value, max, strength] : cases) {
        Blur.IterationValue = value;
        Blur.IterationMax = max;
        Step();
        EXPECT_EQ(Blur.BlurConfig->Strength, strength);
    }
    EXPECT_EQ(Showing(), "blur");
    EXPECT_EQ(Glass.Alpha(), 0.5f);
    Blur.IterationValue = 0;
    Step();
    EXPECT_EQ(Showing(), "");
}

TEST_F(BlurTest, HandsOverToTheDimmingBelowFullQualityAndBack) {
    Blur.EnableBlur();
    Registry().Quality()->RiseQualityChangedEvent();
    EXPECT_EQ(Showing(), "blur");

    // The listeners are handed 1 directly. The dimming replaces the blur without waiting for a
    // frame.
    Registry().Quality()->QualityChanged.Raise(1);
    EXPECT_EQ(Showing(), "dimming");
    EXPECT_FALSE(Blur.TranslucentImageSource->Enabled());
    Blur.DisableBlur();
    EXPECT_EQ(Showing(), "");
    Blur.IterationValue = Blur.BlackoutValue = 0.5f;
    Step();
    EXPECT_EQ(Showing(), "dimming");
    EXPECT_EQ(Blur.BlackoutImage->Alpha(), 0.5f);

    Registry().Quality()->RiseQualityChangedEvent();
    EXPECT_EQ(Showing(), "blur");
    EXPECT_TRUE(Blur.TranslucentImageSource->Enabled());
}

TEST_F(FeedbackTest, TheConnectionIconLooksOnlyWhenItIsEnabled) {
    struct Socket : Manager, ConnectionState {
        bool Open = false;
        bool IsConnectionOpen() const override { return Open; }
    };
    UseManager<Socket>(ManagerId::WS);
    auto& icon = AddWith<ConnectionIcon>([](ConnectionIcon& self) {
        self.OnlineLabel = ui::AddBox(self, "Online");
        self.OfflineLabel = ui::AddBox(self, "Offline");
    });
    Registry().WS<Socket>()->Open = true;
    // The connection opened after the icon was enabled, so it still shows offline a frame later.
    Step();
    EXPECT_TRUE(icon.OfflineLabel->ActiveSelf() && !icon.OnlineLabel->ActiveSelf());
    SwitchOffAndOn(icon);
    EXPECT_TRUE(icon.OnlineLabel->ActiveSelf() && !icon.OfflineLabel->ActiveSelf());
}

TEST_F(FeedbackTest, AnObjectHidesItselfOnceAndItsFollowerGoesWithIt) {
    GameObject& follower = GameObject::Create("Follower");
    GameObject& object = AddWith<BlockActivator>([&](auto& self) { self.Target = follower; }).GetGameObject();
    object.AddComponent<AutoHide>();
    Advance(0.95);
    EXPECT_TRUE(follower.ActiveSelf());
    Advance(0.1);
    EXPECT_FALSE(follower.ActiveSelf());
    // Showing the object brings the follower back. It is still there 2 s later because AutoHide
    // does not start over.
    object.SetActive(true);
    Advance(2);
    EXPECT_TRUE(follower.ActiveSelf());

    follower.DestroyImmediate(); // As when a scene unloads.
    // The activator's Target now refers to a destroyed object, which it has to notice before using
    // it.
    EXPECT_NO_THROW(object.SetActive(false));
}

TEST_F(FeedbackTest, ARowFadesByHowFarItIsOverTheLineOnAnyScreen) {
    auto& row = Add<ListItemAlpha>();
    row.ThisRect = row.GetRectTransform();
    // With the pivot a quarter of the way up, the top edge of the 100 high row is 75 above its
    // anchored position, hence the 75 taken off below.
    row.ThisRect->Pivot.y = 0.25f;
    row.CanvasGroup = row.GetGameObject().AddComponent<CanvasGroup>();
    row.CanvasGroup->SetAlpha(0.25f);
    Step();
    EXPECT_EQ(row.CanvasGroup->Alpha(), 0.25f) << "without a line";
    row.TopLine = ui::AddBox(Root, "Line", ui::Sized(100, 0)).GetRectTransform();
    for (const int zoom : {1, 2}) {
        Service<Screen>().SetSize(1334 * zoom, 750 * zoom);
        // Alpha is 1 - over / 100, kept between 0 and 1, so 30 gives 0.7 and 250 gives 0. The
        // larger screen must give the same values, so the distance cannot be measured in pixels.
        for (const auto& [over, alpha] : {std::pair(-40, 1.0), {0, 1}, {30, 0.7}, {100, 0}, {250, 0}}) {
            row.ThisRect->AnchoredPosition.y = over - 75;
            Step();
            EXPECT_NEAR(row.CanvasGroup->Alpha(), alpha, Close) << over;
        }
    }
}

TEST_F(FeedbackTest, TidyingLeavesOnlyControlsCatchingThePointer) {
    Image& plain = Add<Image>();
    plain.GetGameObject().SetActive(false);
    Text& text = Add<Text>();
    text.RaycastTarget = true;
    Image& trigger = Add<Image>();
    trigger.GetGameObject().AddComponent<EventTrigger>();
    Image& scroll = Add<Image>();
    scroll.GetGameObject().AddComponent<ScrollView>();
    Button& button = AddButton();
    Image& face = ui::AddImage(button, "Face", ui::Fill());
    // A button has two images that count as controls, its target graphic and its own, and both
    // must end up catching the pointer.
    button.TargetGraphic = face;
    Image& own = *button.GetComponent<Image>();

    face.RaycastTarget = own.RaycastTarget = trigger.RaycastTarget = false;
    Root.GetGameObject().AddComponent<DisableRaycastTarget>().Enable();
    EXPECT_TRUE(face.RaycastTarget && own.RaycastTarget && plain.RaycastTarget && !trigger.RaycastTarget);
    // A new component is added because each one removes itself after its work, as the last check
    // shows. Unlike Enable, Disable switches the event trigger's image on.
    Root.GetGameObject().AddComponent<DisableRaycastTarget>().Disable();
    EXPECT_TRUE(face.RaycastTarget && own.RaycastTarget && trigger.RaycastTarget && scroll.RaycastTarget);
    EXPECT_FALSE(plain.RaycastTarget || text.RaycastTarget);
    EXPECT_EQ(Root.GetComponent<DisableRaycastTarget>(), nullptr);
}

class AvatarFrameTest : public FeedbackTest {
protected:
    AvatarFrameTest() {
        const auto atlas = std::make_shared<SpriteAtlas>("frames");
        for (const char* name : {"league frame gold", "league mark gold"})
            atlas->Add(std::make_shared<Sprite>(Sprite{.Name = name, .Region = {0, 0, 80, 80}}));
        atlas->Add(
            std::make_shared<Sprite>(Sprite{.Name = "crown", .Region = {0, 0, 200, 400}, .Pivot = {0.6f, 0.25f}}));
        Frames.LeagueAtlas = Frames.CustomAvatarFramesAtlas = atlas;
    }

    void Draw(const char* skinId, float scale) {
        Frames.SetAvatarFrame(skinId, QLeague::gold, &FrameImage, &FrameRect, &Mark, &Shadow, scale);
    }

    void ExpectLeagueFrame() {
        EXPECT_EQ(FrameImage.GetSprite()->Name, "league frame gold");
        EXPECT_EQ(Mark.GetSprite()->Name, "league mark gold");
        EXPECT_TRUE(Mark.GetGameObject().ActiveSelf() && Shadow.ActiveSelf());
        EXPECT_THAT(FrameRect.AnchoredPosition, IsAt(0, 0));
    }

    SceneDLCManager& Frames = Spawn<SceneDLCManager>();
    Image& FrameImage = Add<Image>();
    // Taken from FrameImage, so it must stay declared after it: members are initialised in
    // declaration order.
    RectTransform& FrameRect = *FrameImage.GetRectTransform();
    Image& Mark = Add<Image>();
    GameObject& Shadow = GameObject::Create("Shadow");
};

TEST_F(AvatarFrameTest, WithoutACatalogueTheLeagueFrameIsDrawn) {
    Draw("7", -1);
    ExpectLeagueFrame();
    // A scale of -1 leaves the size alone; the sprite's own size would be 80 by 80.
    EXPECT_THAT(FrameRect.Size(), IsAt(100, 100));
}

TEST_F(AvatarFrameTest, ASkinReplacesFrameAndMarkAndAnUnknownOneBringsThemBack) {
    struct Catalogue : Manager, SkinCatalogue {
        ServerProductList List{R"({"skins": [{"id": "7", "codename": "crown"}, {"id": "8", "codename": "undrawn"}]})"};
        const std::vector<ProductDescription>* Skins() const override { return &List.SkinList; }
    };
    UseManager<Catalogue>(ManagerId::Products);
    // The two ids fail differently: 8 is in the catalogue but the atlas has no sprite for its
    // codename, while 9 is not in the catalogue.
    for (const char* unknown : {"8", "9"}) {
        Draw("7", 0.75f);
        EXPECT_EQ(FrameImage.GetSprite()->Name, "crown");
        // 200 by 400 at 0.75 gives 150 by 300. The shift makes up for the pivot: (0.5 - 0.6) * 150
        // = -15 and (0.5 - 0.25) * 300 = 75.
        EXPECT_THAT(FrameRect.Size(), IsAt(150, 300));
        EXPECT_THAT(FrameRect.AnchoredPosition, IsAt(-15, 75));
        EXPECT_FALSE(Mark.GetGameObject().ActiveSelf() || Shadow.ActiveSelf());

        Draw(unknown, 0.5f);
        ExpectLeagueFrame();
        EXPECT_THAT(FrameRect.Size(), IsAt(40, 40));
    }
}

TEST_F(AvatarFrameTest, ASecondPainterDestroysItself) {
    // A Ref compares equal to null once its object is destroyed, where a plain reference would
    // dangle.
    const Ref<GameObject> second = Spawn<SceneDLCManager>().GetGameObject();
    Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(SceneDLCManager::Instance, &Frames);
    EXPECT_TRUE(Logs.Contains("One SceneDLCManager Destroyed"));
}

} // namespace
} // namespace qv::test
