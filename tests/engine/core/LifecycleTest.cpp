/*
 * Pins down the order in which components get their callbacks, from Awake to OnDestroy. Probes
 * write "label.Hook" entries into the fixture's journal, and the tests step frames and compare the
 * journal, whole or filtered through Only. Many tests clear the journal after setup so that only
 * the calls under test remain. The later ones check which components take part in the per-frame
 * walks, and in what order, as objects are switched, destroyed and added.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreFixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public CoreTest {};

TEST_F(Lifecycle, SceneLoadRunsEveryAwakeAndOnEnableBeforeAnyStart) {
    // Register only stores the builder; LoadNow runs it. Label and journal are set after
    // AddComponent, yet Awake is still journaled, so the load has to hold Awake back until the
    // builder has returned. An Awake at AddComponent would find no journal to write to.
    engine_.Scenes().Register(1, "Two", [this] {
        for (const char* label : {"a", "b"}) {
            Probe* probe = GameObject::Create(label)->AddComponent<Probe>();
            probe->label = label;
            probe->journal = &journal_;
        }
    });
    engine_.LoadNow(1);
    Frames(1);
    const Journal expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"};
    // The frame also appends its update calls after the two Starts, so only the first six entries
    // are compared.
    EXPECT_EQ(Journal(journal_.begin(), journal_.begin() + 6), expected);
}

TEST_F(Lifecycle, StartIsDeferredSoTheCreatorCanSetFieldsFirst) {
    Template tpl{"Probe", [this] {
                     Probe* probe = GameObject::Create("made")->AddComponent<Probe>();
                     probe->label = "made";
                     probe->journal = &journal_;
                     return &probe->GetGameObject();
                 }};
    GameObject* made = Instantiate(tpl);
    // Awake and OnEnable ran inside Instantiate; Start waits for the next frame.
    EXPECT_EQ(journal_, (Journal{"made.Awake", "made.OnEnable"}));
    // Set between Instantiate and the first frame. Start copies what it finds, so 42 shows up only
    // if Start had not yet run here.
    made->GetComponent<Probe>()->value = 42;
    Frames(1);
    EXPECT_EQ(made->GetComponent<Probe>()->valueSeenInStart, 42);
}

TEST_F(Lifecycle, StartComesBeforeTheFirstFixedUpdateAndUpdate) {
    MakeProbe("p");
    Frames(2, 0.025f);  // enough for a fixed step in the first frame
    // Entries 0 and 1 are Awake and OnEnable from creation. The indexing below needs entries 2 to
    // 4, hence at least five.
    ASSERT_GE(journal_.size(), 5u);
    EXPECT_EQ(journal_[2], "p.Start");
    EXPECT_EQ(journal_[3], "p.FixedUpdate");
    EXPECT_EQ(journal_[4], "p.Update");
}

TEST_F(Lifecycle, OnEnableAndOnDisableRunInsideSetActive) {
    Probe* probe = MakeProbe("p");
    // Drops the Awake and OnEnable of creation, leaving only what SetActive causes. No frame runs
    // in this test, so the callbacks must come from inside the call.
    journal_.clear();
    probe->GetGameObject().SetActive(false);
    EXPECT_EQ(journal_, (Journal{"p.OnDisable"}));
    probe->GetGameObject().SetActive(true);
    EXPECT_EQ(journal_, (Journal{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(Lifecycle, AnInactiveObjectIsAwokenByItsFirstActivation) {
    // Created inactive and without a parent, so three whole frames pass without even an Awake.
    Probe* probe = MakeProbe("p", nullptr, false);
    Frames(3);
    EXPECT_TRUE(journal_.empty());
    probe->GetGameObject().SetActive(true);
    EXPECT_EQ(journal_, (Journal{"p.Awake", "p.OnEnable"}));
    Frames(1);
    // `at` throws when the entry is missing, so an absent Start fails the test instead of reading
    // past the end.
    EXPECT_EQ(journal_.at(2), "p.Start");
}

TEST_F(Lifecycle, AChildOfAnInactiveParentIsInactiveAndFollowsItsParent) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", &parent->GetGameObject());
    Frames(1);
    journal_.clear();
    parent->GetGameObject().SetActive(false);
    EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
    // The child's own flag is untouched; only the combined state changes. That is how the child
    // can come back with its parent without being switched on itself.
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());
    EXPECT_EQ(journal_, (Journal{"parent.OnDisable", "child.OnDisable"}));
    Frames(1);
    // The dot belongs to the pattern: in FixedUpdate and LateUpdate no dot stands directly before
    // Update, so they do not match.
    EXPECT_TRUE(Only(".Update").empty());
    parent->GetGameObject().SetActive(true);
    EXPECT_TRUE(child->GetGameObject().ActiveInHierarchy());
}

TEST_F(Lifecycle, ADisabledComponentIsAwokenButNotEnabledOrStarted) {
    Probe* probe = nullptr;
    BuildBatch([&] {
        probe = GameObject::Create("p")->AddComponent<Probe>();
        probe->label = "p";
        probe->journal = &journal_;
        // Switched off inside the batch, before Awake is due. Awake depends on the object being
        // active, OnEnable and Start on the component being enabled too.
        probe->SetEnabled(false);
    });
    Frames(2);
    EXPECT_EQ(journal_, (Journal{"p.Awake"}));
    probe->SetEnabled(true);
    Frames(1);
    // How many fixed steps fall into a frame depends on accumulated time, so those entries are
    // removed before the exact comparison.
    std::erase(journal_, "p.FixedUpdate");
    EXPECT_EQ(journal_, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, AddComponentOutsideABatchAwakesAtOnce) {
    GameObject* object = GameObject::Create("plain");
    Probe* probe = object->AddComponent<Probe>();
    // Neither a batch end nor a frame lies between AddComponent and this check.
    EXPECT_TRUE(probe->IsActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", &parent->GetGameObject());
    Ref<Probe> parentRef(parent);
    ObjectRef childRef(&child->GetGameObject());
    Frames(1);
    // The parent's Update comes before the child's, so the mark set here already costs the child
    // its Update in this same frame, and both lose their LateUpdate.
    parent->onUpdate = [](Probe& self) {
        Destroy(&self.GetGameObject());
    };
    journal_.clear();
    Frames(1);
    // Marked objects get no further per-frame calls; they go at the end of the frame, with callbacks.
    EXPECT_EQ(Only(".Update"), (Journal{"parent.Update"}));
    EXPECT_TRUE(Only(".LateUpdate").empty());
    EXPECT_EQ(Only(".OnDisable"), (Journal{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_EQ(Only(".OnDestroy"), (Journal{"parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(parentRef.IsValid());
    EXPECT_FALSE(childRef.IsValid());
}

TEST_F(Lifecycle, DestroyOfAComponentLeavesItsObject) {
    Probe* probe = MakeProbe("p");
    GameObject& object = probe->GetGameObject();
    Destroy(probe);
    // The component stays attached until the frame ends. Afterwards the question goes to the
    // object, as the probe itself is gone.
    EXPECT_EQ(object.GetComponent<Probe>(), probe);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Only(".OnDestroy"), (Journal{"p.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyFromOnDestroyIsCarriedOutInTheSameFrame) {
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second");
    ObjectRef secondRef(&second->GetGameObject());
    // The second object is marked while the end-of-frame destruction is already under way. That
    // pass has to pick up marks added during its own callbacks, or the handle would still be valid
    // after the frame.
    first->onDestroy = [&](Probe&) {
        Destroy(secondRef.Get());
    };
    Destroy(&first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(secondRef.IsValid());
    EXPECT_EQ(Only(".OnDestroy"), (Journal{"first.OnDestroy", "second.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForItsTime) {
    Probe* probe = MakeProbe("p");
    ObjectRef ref(&probe->GetGameObject());
    Destroy(&probe->GetGameObject(), 0.5f);
    // At the default step 0.5 s is about thirty frames: 29 fall short and 31 are past it. The
    // thirtieth is left unchecked, so rounding at the boundary cannot decide the result.
    Frames(29);
    EXPECT_TRUE(ref.IsValid());
    Frames(2);
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(Lifecycle, AComponentMadeDuringUpdateStartsNextFrame) {
    Probe* maker = MakeProbe("maker");
    Frames(1);
    journal_.clear();
    maker->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        MakeProbe("late");
    };
    Frames(1);
    // The new probe exists from the middle of this frame on, but the walk in progress must not
    // reach it. The next frame brings its Start and its Update, once each.
    EXPECT_TRUE(Only("late.Update").empty());
    Frames(1);
    EXPECT_EQ(Only("late.Start").size(), 1u);
    EXPECT_EQ(Only("late.Update").size(), 1u);
}

// Only the per-frame hooks a component overrides are called, and a component switched off and on
// again between frames is back in every walk it belongs to.
TEST_F(Lifecycle, PerFrameWalksFollowSwitchingOffAndOn) {
    class OnlyUpdate : public Component {
    public:
        int updates = 0;
        void Update() override { ++updates; }
    };
    OnlyUpdate* counter = GameObject::Create("counter")->AddComponent<OnlyUpdate>();
    Probe* probe = MakeProbe("probe");
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
    counter->GetGameObject().SetActive(false);
    probe->GetGameObject().SetActive(false);
    // Both objects are off for these three frames, so the counter has to stand still at 2.
    Frames(3);
    EXPECT_EQ(counter->updates, 2);
    counter->GetGameObject().SetActive(true);
    probe->GetGameObject().SetActive(true);
    journal_.clear();
    // A step of 0.02 s makes one fixed step due. Sizes of exactly 1 show that the probe came back
    // into each walk once, neither missing nor entered twice; the counter goes from 2 to 3.
    Frames(1, 0.02f);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(Only(".FixedUpdate").size(), 1u);
    EXPECT_EQ(Only(".LateUpdate").size(), 1u);
}

// What goes leaves the per-frame walks at once, and what stays keeps its turn, whatever else comes,
// goes or is switched off and on between frames (a drawing without frame hooks among them).
TEST_F(Lifecycle, PerFrameWalksKeepTheirOrderAsOthersComeAndGo) {
    class Plain : public Component {};
    MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    Probe* e = MakeProbe("e");
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Plain>();
    Frames(1);
    // Two ways of leaving: b goes with its whole object, while e loses only its component and its
    // object stays.
    Destroy(&b->GetGameObject());
    Destroy(e);
    Frames(1);
    // Toggled on either side of d's arrival, so a component without frame hooks changes state just
    // as the walk grows. Neither may disturb the order a, c, d.
    plain->SetActive(false);
    MakeProbe("d");
    plain->SetActive(true);
    journal_.clear();
    Frames(1);
    EXPECT_EQ(Only(".Update"), (Journal{"a.Update", "c.Update", "d.Update"}));
    c->GetGameObject().SetActive(false);
    plain->SetActive(false);
    journal_.clear();
    Frames(1);
    EXPECT_EQ(Only(".Update"), (Journal{"a.Update", "d.Update"}));
    // c returns to its place between a and d. Appending it on activation would give a, d, c.
    c->GetGameObject().SetActive(true);
    journal_.clear();
    Frames(1);
    EXPECT_EQ(Only(".Update"), (Journal{"a.Update", "c.Update", "d.Update"}));
}

// An override that also calls its base class's hook (a game's Update on top of a round shape's,
// or a stray call of Component's own) keeps getting its calls every frame; a class that
// overrides nothing is in no walk at all.
TEST_F(Lifecycle, AnOverrideThatCallsItsBaseHookStaysInTheWalk) {
    class Shape : public Component {
    public:
        int shapeUpdates = 0;
        void Update() override { ++shapeUpdates; }
    };
    class Game : public Shape {
    public:
        int gameUpdates = 0;
        void Update() override {
            Shape::Update();
            ++gameUpdates;
        }
    };
    class CallsComponent : public Component {
    public:
        int fixedSteps = 0;
        void FixedUpdate() override {
            Component::FixedUpdate();
            ++fixedSteps;
        }
    };
    class Plain : public Component {};
    // Worked out at compile time, so a wrong hook set breaks the build. Plain has no hook bit, and
    // Game has just the Update bit although its override sits two levels below Component.
    static_assert(detail::FrameHooksOf<Plain>() == 0);
    static_assert(detail::FrameHooksOf<Game>() == detail::kUpdateHook);
    Game* game = GameObject::Create("game")->AddComponent<Game>();
    CallsComponent* stepper = GameObject::Create("stepper")->AddComponent<CallsComponent>();
    // Each 0.02 s frame carries one fixed step, so three frames give three of each count. A
    // component dropped after its first call to the base hook would stop at 1.
    Frames(3, 0.02f);
    EXPECT_EQ(game->gameUpdates, 3);
    EXPECT_EQ(game->shapeUpdates, 3);
    EXPECT_EQ(stepper->fixedSteps, 3);
}

}  // namespace
}  // namespace engine::testing
