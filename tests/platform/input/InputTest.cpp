/*
 * Plays pointer and key input against canvas graphics and colliders, and compares the events that
 * arrive with an expected line of text. `Listen` subscribes to a target and adds each event to
 * `Heard`, and `Take` hands that record over and empties it, so every comparison covers only what
 * came since the last one.
 */
#include "platform/input/Input.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventTrigger.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;

struct InputTest : CanvasHarness {
    // Writes "name:event " to `Heard`.
    EventTrigger& Listen(const Component& target, bool toDrags = false) {
        auto& trigger = target.GetGameObject().AddComponent<EventTrigger>();
        const auto note = [&](Event<const PointerEvent&>& event, const char* what) {
            // The text is put together on subscribing, so noting an event does not touch the
            // target, which a handler may have destroyed.
            event.Subscribe([this, line = target.GetGameObject().Name() + ":" + what + " "](auto&) { Heard += line; });
        };
        note(trigger.PointerDown, "down");
        note(trigger.PointerUp, "up");
        note(trigger.Clicked, "click");
        // This changes more than the record: a target without drag listeners leaves a drag to its
        // parent, and still gets its click after a long move.
        if (toDrags) {
            note(trigger.DragBegan, "begin");
            note(trigger.Dragged, "drag");
            note(trigger.DragEnded, "end");
        }
        return trigger;
    }

    Image& Patch(ui::Parent parent, std::string name) {
        return ui::AddBackdrop(parent, std::move(name), Color::Clear(), ui::Sized(100, 100));
    }

    static BoxCollider2D& Collider(std::string name, Vector3 position) {
        auto& collider = GameObject::Create(std::move(name)).AddComponent<BoxCollider2D>();
        collider.Size = {100, 20};
        collider.GetTransform().SetPosition(position);
        return collider;
    }

    std::string Take() { return std::exchange(Heard, {}); }
    static std::string NameAt(Vector2 point) {
        const GameObject* hit = PointerRouter::ObjectAt(point);
        return hit ? hit->Name() : "nothing";
    }

    std::string Heard;
};

TEST_F(InputTest, ThePointerHitsTheTopmostGraphicThenTheNearestCollider) {
    ui::AddCamera();
    BoxCollider2D& nearer = Collider("near", {0, 0, -2});
    BoxCollider2D& farther = Collider("far", {0, 0, 3});
    Image& under = Patch(Root, "under");
    Image& over = Patch(Root, "over");
    auto& group = over.GetGameObject().AddComponent<CanvasGroup>();
    ui::AddLabel(Root, "label", ui::Fill(), "text lets it through");

    // An invisible, disabled group still stops the pointer; only `BlocksRaycasts` lets it through.
    group.SetAlpha(0);
    group.Interactable = false;
    EXPECT_EQ(NameAt(Pixel(0, 0)), "over");
    group.BlocksRaycasts = false;
    EXPECT_EQ(NameAt(Pixel(0, 0)), "under");
    under.RaycastTarget = false;
    EXPECT_EQ(NameAt(Pixel(0, 0)), "near");
    nearer.SetEnabled(false);
    EXPECT_EQ(NameAt(Pixel(30, 0)), "far");
    // The collider is now 20 wide and 100 high and seen from behind, so it misses the point 30 to
    // the side and catches the one 30 above.
    farther.GetTransform().SetEulerAngles({0, 180, 90});
    EXPECT_EQ(NameAt(Pixel(30, 0)), "nothing");
    EXPECT_EQ(NameAt(Pixel(0, 30)), "far");

    Listen(farther);
    Click("far");
    EXPECT_EQ(Take(), "far:down far:up far:click ");
}

TEST_F(InputTest, AClickNeedsBothEndsOnTheSameTarget) {
    Image& target = Patch(Root, "a");
    Patch(target, "child");
    Listen(target);

    // The child lies on top but has no trigger, so the press goes to its parent.
    PointerDown(Pixel(-40, 0));
    PointerUp(Pixel(40, 0));
    EXPECT_EQ(Take(), "a:down a:up a:click ");

    PointerDown(Pixel(0, 0));
    PointerUp(Pixel(60, 0));
    EXPECT_EQ(Take(), "a:down a:up ");

    PointerDown(Pixel(0, 0));
    // The press is already held by "a", which therefore still hears the release, but no click, as
    // the pointer is now over the blocker.
    Patch(Root, "blocker");
    PointerUp(Pixel(0, 0));
    // This click lands on the blocker and adds nothing to the record.
    Click("Canvas/a");
    EXPECT_EQ(Take(), "a:down a:up ");
    EXPECT_THROW(Press("Canvas/a"), std::runtime_error);
}

TEST_F(InputTest, ADragEndsOnceWhereverThePointerIsLifted) {
    Image& target = Patch(Root, "a");
    Vector2 moved;
    Listen(target, true).Dragged.Subscribe([&](const PointerEvent& event) { moved += event.Delta; });

    // A move this short stays a click, even for a target that listens to drags.
    Drag(target.GetGameObject(), {4, 4});
    EXPECT_EQ(Take(), "a:down a:up a:click ");

    Drag(target.GetGameObject(), {-3000, 20}, 2);
    // Nothing is held any more, so this second release must not end the drag again.
    PointerUp({});
    EXPECT_EQ(Take(), "a:down a:begin a:drag a:drag a:up a:end ");
    // The two moves add up to the whole way, including the part before the drag began.
    EXPECT_THAT(moved, IsAt(-3000, 20));

    PointerDown(Pixel(0, 0));
    PointerMove(Pixel(20, 0));
    // An object switched off in mid-drag still hears the end, so that it can tidy up.
    target.GetGameObject().SetActive(false);
    PointerUp(Pixel(30, 0));
    EXPECT_EQ(Take(), "a:down a:begin a:drag a:up a:end ");
}

TEST_F(InputTest, AParentsDragCancelsThePressOfItsChild) {
    Image& parent = Patch(Root, "parent");
    Image& child = Patch(parent, "child");
    Listen(parent, true);
    Listen(child);
    // The child is released without a click before the parent's drag begins.
    Drag(child.GetGameObject(), {30, 0}, 1);
    EXPECT_EQ(Take(), "child:down child:up parent:begin parent:drag parent:end ");
}

TEST_F(InputTest, AHandlerMayDestroyItsObject) {
    Image& target = Patch(Root, "a");
    // Subscribed after the listener, which has thus noted "down" before the object goes.
    Listen(target, true).PointerDown.Subscribe([&](auto&) { target.GetGameObject().DestroyImmediate(); });
    Drag(target.GetGameObject(), {50, 0});
    EXPECT_EQ(Take(), "a:down ");
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    Listen(Patch(Root, "a"));
    auto& input = Service<Input>();
    input.FeedKey(Key::S);
    // Both taps are queued before the first frame. Each press and each release then takes a frame
    // of its own: down and up in the first two steps, the second tap in the last two.
    for (const Vector2 point : {Pixel(0, 0), Pixel(9, 0)}) {
        input.FeedPointerDown(point);
        input.FeedPointerUp(point);
    }
    Step();
    EXPECT_TRUE(input.WasPressed(Key::S));
    EXPECT_TRUE(input.Pointer().PressedThisFrame && input.Pointer().IsPressed);
    EXPECT_EQ(input.Pointer().Position, Pixel(0, 0));
    Step();
    EXPECT_FALSE(input.WasPressed(Key::S));
    EXPECT_TRUE(input.Pointer().ReleasedThisFrame && !input.Pointer().PressedThisFrame);
    Step(2);
    EXPECT_EQ(Take(), "a:down a:up a:click a:down a:up a:click ");
}

} // namespace
} // namespace qv::test
