/*
 * Checks when components hear their callbacks and how a scene tree behaves when it is edited,
 * cloned, destroyed or replaced by a scene load. A `Probe` writes each callback it gets as
 * "object.call" into the shared list `calls`, so a test compares plain lists to verify order. The
 * fixture builds "p" with a child "c", and `SetUp` moves their wake-up calls into `woken`, so a
 * test body starts from an empty list. `Step` runs the frames in which starts, updates and delayed
 * destruction take place.
 */
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the fixture, so whatever a test leaves here would show up in the next one's `woken`.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Empties the list as it is read, so two checks in a row see separate stretches of calls.
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    // A hook that a test may set. It gets the bare call, such as "Update", without the object's
    // name.
    std::function<void(Probe&, const std::string&)> React;

    void Note(const std::string& call) {
        // The name is read at the time of the call, so a renamed object logs under its new name.
        calls.push_back(GetGameObject().Name() + "." + call);
        // Comes last: the call is already logged when the hook runs, and the hook may destroy the
        // tree this probe is in.
        if (React)
            React(*this, call);
    }

protected:
    // Lets `SendMessage` reach `Note` by name. The message's argument becomes the call, so "Note"
    // with "TabOpened" sent to "p" logs "p.TabOpened".
    void DeclareMethods(MethodTable& methods) const override { methods.Add("Note", &Probe::Note); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class SceneTest : public Harness {
protected:
    SceneTest() {
        Build([&] {
            parent = Spawn<Probe>("p");
            child = GameObject::Create("c", &parent->GetGameObject()).AddComponent<Probe>();
        });
    }
    void SetUp() override { woken = TakeCalls(); }
    void TearDown() override {
        // Restarting sends quit, disable and destroy calls to probes that still live, so the list
        // is cleared after it, not before.
        Restart();
        calls.clear();
    }

    Ref<Probe> parent;
    Ref<Probe> child;
    std::vector<std::string> woken;
};

TEST_F(SceneTest, LifeCycleOrder) {
    EXPECT_THAT(woken, ElementsAre("p.Awake", "p.Enable", "c.Awake", "c.Enable"));

    // The steps build on each other and can't be reordered. "p" is not started again after being
    // switched back on, because its one start came in the first frame. It hears the pause and the
    // blur although its component is off by then, and the last frame still updates although the
    // engine was left paused.
    const struct {
        const char* What;
        std::function<void()> Do;
        std::vector<std::string> Calls;
    } steps[] = {
        {"first frame", [&] { Step(); }, {"p.Start", "c.Start", "p.Update", "c.Update", "p.Late", "c.Late"}},
        {"parent off", [&] { Find("p").SetActive(false); }, {"p.Disable", "c.Disable"}},
        {"frame while off", [&] { Step(); }, {}},
        {"parent on", [&] { Find("p").SetActive(true); }, {"p.Enable", "c.Enable"}},
        {"component off", [&] { parent->SetEnabled(false); }, {"p.Disable"}},
        {"no second start", [&] { Step(); }, {"c.Update", "c.Late"}},
        {"pause", [&] { Engine::Current().SetPaused(true); }, {"p.Pause", "c.Pause"}},
        {"focus", [&] { Engine::Current().SetFocused(false); }, {"p.Blur", "c.Blur"}},
        {"component on", [&] { parent->SetEnabled(true); }, {"p.Enable"}},
        {"destroy waits", [&] { Find("p").Destroy(); }, {}},
        {"for the frame's end",
         [&] { Step(); },
         {"p.Update", "c.Update", "p.Late", "c.Late", "p.Disable", "c.Disable", "p.Destroy", "c.Destroy"}},
    };
    for (const auto& step : steps) {
        step.Do();
        // Taking the calls even when they differ keeps one failed step from spilling into the
        // next.
        EXPECT_EQ(TakeCalls(), step.Calls) << step.What;
    }
    // A `Ref` turns false once its component is destroyed, even though the fixture still holds it.
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, QuitDestroysKeptObjectsLast) {
    // Moved out first, since a child of a kept object is kept and destroyed along with it. Now "c"
    // goes with the scene and "p" after it, though both hear the quit before either is destroyed.
    Find("p/c").SetParent(nullptr);
    Find("p").KeepAcrossScenes();
    Restart();
    EXPECT_THAT(calls, ElementsAre("p.Quit", "c.Quit", "c.Disable", "c.Destroy", "p.Disable", "p.Destroy"));
}

TEST_F(SceneTest, ComponentThatNeverWokeHearsNothing) {
    GameObject& off = GameObject::Create("off");
    // Must come before the component is added, or the probe would wake at once.
    off.SetActive(false);
    const Ref<Probe> probe = off.AddComponent<Probe>();
    off.SendMessage("Note", "message");
    off.DestroyImmediate();
    EXPECT_FALSE(probe);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, ComponentIsDestroyedAlone) {
    // `parent` refers to the component, not to its object, so "p" stays in the tree with its child
    // and just loses its probe.
    parent->DestroyImmediate();
    EXPECT_THAT(calls, ElementsAre("p.Disable", "p.Destroy"));
    EXPECT_FALSE(parent);
    EXPECT_EQ(Dump(), "p\n  c [Probe]\n");
}

TEST_F(SceneTest, CallbacksMayTearDownTheTreeTheyRunIn) {
    for (const std::string trigger : {"Start", "Update", "Disable", "Destroy"}) {
        GameObject& root = GameObject::Create("root");
        const Ref<Probe> probe = GameObject::Create("x", &root).AddComponent<Probe>();
        // The hook destroys the root from inside the probe's own callback. With "Start" and
        // "Update" this happens before the delayed destruction of "x", with "Disable" and
        // "Destroy" in the middle of it.
        probe->React = [&](Probe&, const std::string& call) {
            if (call == trigger)
                root.DestroyImmediate();
        };
        probe->GetGameObject().Destroy();
        Step(2);
        EXPECT_FALSE(probe) << trigger;
        // Just "x" was asked to go, so a missing root proves that the hook ran.
        EXPECT_FALSE(GameObject::FindInScene("root")) << trigger;
        // Two destructions overlap here, yet the callback must come once. Taking the calls also
        // clears them for the next trigger.
        EXPECT_EQ(std::ranges::count(TakeCalls(), "x.Destroy"), 1) << trigger;
    }
}

TEST_F(SceneTest, PathsSiblingsAndMessages) {
    // A second child named "c". The first has no "2-sided" below it, so the path search has to go
    // on to this one.
    GameObject& twin = GameObject::Create("c", &Find("p"));
    GameObject& leaf = GameObject::Create("2-sided", &twin);
    EXPECT_EQ(Find("p").Find("c/2-sided"), &leaf);
    EXPECT_EQ(Find("p").Find("c/none"), nullptr);

    child->GetGameObject().SetAsLastSibling();
    EXPECT_EQ(Find("p").GetChild(0), &twin);
    EXPECT_EQ(child->GetGameObject().SiblingIndex(), 1);

    // The leaf lies below "p", so this would close a loop. The move is refused and "p" stays at
    // the root.
    Find("p").SetParent(&leaf);
    EXPECT_EQ(Find("p").Parent(), nullptr);

    // A message that no component declares is passed over without a trace.
    Find("p").SendMessage("Unknown");
    Find("p").SendMessage("Note", "TabOpened");
    EXPECT_THAT(calls, ElementsAre("p.TabOpened"));
}

struct Panel : Component {
    int Value = 0;
    Ref<Probe> Inside;
    Ref<Probe> Outside;
    Event<const std::string&> Clicked;
    Transient<int> Presses;
    // Tells whether a clone's references were already set when its `Awake` ran.
    bool WasWiredAtAwake = false;

    void Awake() override { WasWiredAtAwake = Inside != nullptr; }
};

TEST_F(SceneTest, CloneFollowsReferencesIntoItself) {
    int sourceListeners = 0;
    Service<Templates>().Register("Panel", [&](GameObject& under) -> GameObject& {
        GameObject& root = GameObject::Create("Panel", &under);
        auto& panel = root.AddComponent<Panel>();
        panel.Value = 7;
        panel.Presses = 3;
        panel.Inside = GameObject::Create("Label", &root).AddComponent<Probe>();
        panel.Outside = parent;
        // A wired listener names a component and a method, so the clone can point it at its own
        // label. The function subscribed below belongs to the source alone and isn't carried over.
        panel.Clicked.Wire(panel.Inside.Get(), &Probe::Note);
        panel.Clicked.Subscribe([&](const std::string&) { ++sourceListeners; });
        return root;
    });
    EXPECT_EQ(Service<Templates>().Instantiate("Other"), nullptr);

    auto& copy = *Service<Templates>().Instantiate("Panel")->GetComponent<Panel>();
    // One pair of calls, not two: the copy's label woke and the source's did not.
    EXPECT_THAT(TakeCalls(), ElementsAre("Label.Awake", "Label.Enable"));
    EXPECT_EQ(copy.Value, 7);
    EXPECT_EQ(*copy.Presses, 0);
    EXPECT_TRUE(copy.WasWiredAtAwake);
    EXPECT_EQ(&copy.Inside->GetGameObject(), &Find("Panel/Label"));
    EXPECT_EQ(copy.Outside.Get(), parent.Get());

    // Tells the two labels apart: a listener still bound to the source would log "Label.Click".
    Find("Panel/Label").SetName("Copy");
    copy.Clicked.Raise("Click");
    EXPECT_THAT(calls, ElementsAre("Copy.Click"));
    EXPECT_EQ(sourceListeners, 0);
}

TEST_F(SceneTest, LoadReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    auto& scenes = Service<SceneManager>();
    // Takes build index 0, which puts "menu" at 1.
    scenes.Register("first", [] {});
    scenes.Register("menu", [&] { Spawn<Probe>("m"); });
    scenes.SceneLoaded.Subscribe([](const std::string& name) { calls.push_back("loaded " + name); });
    GameObject::Create("kept").KeepAcrossScenes();
    GameObject::Create("child", &Find("kept"));
    // Gets the disable calls over with before the list is cleared, so the load below shows destroy
    // calls alone.
    Find("p").SetActive(false);
    calls.clear();

    EXPECT_FALSE(scenes.Load("nowhere"));
    EXPECT_TRUE(scenes.Load("menu"));
    // The old scene stays alive until the frame ends.
    EXPECT_TRUE(parent);
    Step();
    // The old objects are gone before the new ones wake, and the event comes after both.
    EXPECT_THAT(calls, ElementsAre("p.Destroy", "c.Destroy", "m.Awake", "m.Enable", "loaded menu"));
    EXPECT_EQ(Dump(), "kept\n  child\nm [Probe]\n");
    EXPECT_EQ(scenes.CurrentName(), "menu");
    EXPECT_EQ(scenes.CurrentBuildIndex(), 1);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
    Service<SceneManager>().Register("table", [] {});
    const auto load = Service<SceneManager>().LoadAsync("table");
    load->AllowSceneActivation = false;
    Step(5);
    // However many frames pass, progress stops here until activation is allowed, and the old scene
    // lives on.
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(parent);

    load->AllowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(parent);
}

} // namespace
} // namespace qv::test
