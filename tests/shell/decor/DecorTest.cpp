/*
 * Runs the scenery components in small scenes built in code: sprite reflections, marker points
 * that get filled with objects, a timed spawner, a path mover and the trigger that starts it. A
 * test hands Build a function that creates the objects, and Build loads the scene and runs one
 * frame, so start-up work is done when it returns. From there the test steps frames and reads
 * transforms, sprites, flags or the log. Tests that go through a table of cases call Fresh for
 * each one, so no objects carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/decor/ActiveWaterReflection.h"
#include "shell/decor/HazardTrigger.h"
#include "shell/decor/MapConstructor.h"
#include "shell/decor/MoveOnPathScript.h"
#include "shell/decor/ReflectionScript.h"
#include "shell/decor/SpawnParticles.h"
#include "shell/decor/SpawnerScript.h"
#include "shell/decor/TransformPathScript.h"
#include "shell/pools/IPolledObject.h"
#include "shell/pools/ObjectPoller.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using engine::GameObject;

// One frame at 60 frames a second, used as the tolerance for events that can only happen on a
// frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

// Notes the game time of every hand-out.
class SpawnLog : public engine::Component, public IPolledObject {
public:
    // Static, so a test can read the times without finding the pooled objects. It outlives a scene
    // and must be cleared before use.
    static inline std::vector<double> times;
    void OnObjectSpawn() override { times.push_back(engine::Time::TimeSinceStartPrecise()); }
};

class DecorTest : public ::testing::Test {
protected:
    DecorTest() { Fresh(); }
    // Resets first so that the old harness is gone before the next is constructed. Assigning alone
    // would build the new one while the old still existed. Pointers to objects of the earlier
    // scene must not be used afterwards.
    void Fresh() {
        harness_.reset();
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
    }
    // The builder runs during Load, so locals it captures by reference are filled in when Build
    // returns. The single frame afterwards lets the components do their first work.
    void Build(const std::function<void()>& build) {
        harness_->Engine().Scenes().Register(0, "Decor", build);
        harness_->Load("Decor");
        harness_->Step(1);
    }
    // The turn of 45 degrees and the scale of 2 differ from the defaults on purpose: a copy that
    // applied them a second time, or an offset that was turned or scaled with the caster, would
    // show in the checks.
    static GameObject* Caster(const char* sprite, glm::vec3 at) {
        GameObject* caster = GameObject::Create("Fish");
        caster->GetTransform().SetPosition(at);
        caster->GetTransform().SetEulerAngles({0, 0, 45});
        caster->GetTransform().SetLocalScale({2, 2, 1});
        caster->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = sprite});
        return caster;
    }
    // The lambda captures the name by value because the template is used after this function, and
    // perhaps the caller's string, is gone.
    static engine::Template Marker(const std::string& name) {
        return engine::Template{name, [name] {
                                    return GameObject::Create(name);
                                }};
    }
    static GameObject* Point(const std::string& name, glm::vec3 at, float degrees, glm::vec3 scale) {
        GameObject* point = GameObject::Create(name);
        point->GetTransform().SetPosition(at);
        point->GetTransform().SetEulerAngles({0, 0, degrees});
        point->GetTransform().SetLocalScale(scale);
        return point;
    }
    // Looks the copy up by its object name among the caster's children; null means that no
    // reflection was made.
    static GameObject* CopyOf(GameObject* caster) {
        engine::Transform* copy = caster->GetTransform().Find("Reflection");
        return copy != nullptr ? &copy->Owner() : nullptr;
    }

    std::unique_ptr<testsupport::SceneHarness> harness_;
};

TEST_F(DecorTest, AReflectionIsAFaintCopyJustBehindItsCaster) {
    struct Case {
        const char* what;
        bool water, plane, board;
        engine::Color color;
        int order;
        // Whether the copy is already in place after the single frame that Build runs.
        bool placedAtStart;
    };
    const engine::Color tint = engine::Color::FromBytes(10, 20, 30, 40);
    // The plane flag selects MyColor over the fixed light grey, and the board flag selects
    // SortingLevel over -10. The two act independently, as the water case shows by setting both
    // and getting the tint and order 6.
    const Case cases[] = {
        {"still sprite", false, false, false, engine::Color::FromBytes(250, 250, 250, 200), -10, true},
        {"plane", false, true, false, tint, -10, true},
        {"board", false, false, true, engine::Color::FromBytes(250, 250, 250, 200), 6, true},
        {"water", true, true, true, tint, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        GameObject* caster = nullptr;
        Build([&] {
            caster = Caster("Triangle", {3, 4, 2});
            // Both branches need a common pointer type, so one is cast to the shared base and the
            // other converts to it.
            SpriteReflection* reflection =
                c.water ? static_cast<SpriteReflection*>(caster->AddComponent<ActiveWaterReflection>())
                        : caster->AddComponent<ReflectionScript>();
            reflection->IsPlane = c.plane;
            reflection->MyColor = tint;
            reflection->IsBoardGame = c.board;
            reflection->SortingLevel = 6;
            reflection->offset = {-0.5f, -0.25f};
        });
        GameObject* copy = CopyOf(caster);
        ASSERT_NE(copy, nullptr);
        // A local scale of 1 means that the size comes from the parent alone; copying the caster's
        // scale of 2 as well would draw the reflection four times as large as the sprite.
        EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(1.0f));
        EXPECT_NEAR(copy->GetTransform().EulerAngles().z, 45.0f, 1e-3f)
            << "the caster's own turn, none of its own";
        const auto* shadow = copy->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shadow->Sprite(), "Triangle");
        EXPECT_EQ(shadow->GetColor(), c.color);
        EXPECT_EQ(shadow->SortingOrder(), c.order);
        // Caster (3, 4) plus offset (-0.5, -0.25) gives (2.5, 3.75), in world units and untouched
        // by the caster's turn and scale. The depth is 0 although the caster stands at z = 2.
        const glm::vec3 placed(2.5f, 3.75f, 0.0f);
        const glm::vec3 at = copy->GetTransform().Position();
        EXPECT_EQ(glm::all(glm::epsilonEqual(at, placed, 1e-5f)), c.placedAtStart);
        // Two frames include one even and one odd frame number, so the water reflection, which is
        // placed on every second frame, has had its turn too.
        harness_->Step(2);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->GetTransform().Position(), placed, 1e-5f)));
    }
}

TEST_F(DecorTest, AMovingReflectionIsPlacedAgainOnEverySecondFrame) {
    GameObject* caster = nullptr;
    Build([&] {
        caster = Caster("Square", {0, 0, 0});
        caster->AddComponent<ActiveWaterReflection>();
    });
    GameObject* copy = CopyOf(caster);
    // Brings the frame count to an even number, so that the next step is an odd frame and the one
    // after it an even one.
    if (harness_->Engine().GetTime().frameCount % 2 != 0) {
        harness_->Step(1);
    }
    // Moves the copy far off by hand, so that the frame that places it again can be told from one
    // that leaves it alone.
    copy->GetTransform().SetPosition({9, 9, 9});
    harness_->Step(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->GetTransform().Position(), glm::vec3(9, 9, 9), 1e-4f)))
        << "an odd frame leaves it";
    harness_->Step(1);
    // The caster is at the origin and the offset was not set, so the default of -0.01 on both axes
    // is what remains.
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(copy->GetTransform().Position(), glm::vec3(-0.01f, -0.01f, 0), 1e-6f)));
}

TEST_F(DecorTest, APooledFishTakesItsSpriteOfTheMomentAtEachShowing) {
    ObjectPoller* poller = nullptr;
    Build([&] {
        poller = GameObject::Create("Main Camera")->AddComponent<ObjectPoller>();
        poller->pools = {{"Fish",
                          engine::Template{"Fish",
                                           [] {
                                               GameObject* fish = Caster("Circle", {0, 0, 0});
                                               fish->AddComponent<ReflectionScript>()->IsFishing = true;
                                               return fish;
                                           }},
                          1}};
    });
    // The pool holds a single fish, so the loop below gets this same object at each hand-out.
    GameObject* fish = poller->poolDictionary["Fish"].front().Get();
    for (const char* sprite : {"Square", "Triangle", "Knob"}) {
        // Hidden before its sprite changes, so the hand-out shows it anew and the reflection has
        // to pick up the new sprite.
        fish->SetActive(false);
        fish->GetComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        poller->SpawnFromPool("Fish", {5, 1, 0}, glm::quat(1, 0, 0, 0));
        // Read before any frame is stepped: the sprite must be refreshed by the showing itself,
        // not by a later update.
        EXPECT_EQ(CopyOf(fish)->GetComponent<engine::SpriteRenderer>()->Sprite(), sprite);
        harness_->Step(2);
        EXPECT_TRUE(glm::all(
            glm::epsilonEqual(CopyOf(fish)->GetTransform().Position(), glm::vec3(4.99f, 0.99f, 0), 1e-5f)));
    }
    EXPECT_EQ(fish->GetTransform().ChildCount(), 1) << "one copy, refreshed";
}

TEST_F(DecorTest, MarkerPointsAreFilledLikeThePointsUnderThem) {
    std::vector<GameObject*> points;
    Build([&] {
        // Unequal turns and scales, one of them uneven, so that a copy which took its placement
        // from the wrong point would fail.
        points = {Point("A", {1, 2, 0}, 30, {2, 2, 1}), Point("B", {-4, 0, 0}, -90, {1, 3, 1})};
        auto* constructor = GameObject::Create("Map")->AddComponent<MapConstructor>();
        constructor->Prefab = Marker("Tree");
        constructor->SpawnPoint = {points[0], points[1]};
    });
    for (GameObject* point : points) {
        SCOPED_TRACE(point->Name());
        ASSERT_EQ(point->GetTransform().ChildCount(), 1);
        const engine::Transform& copy = point->GetTransform().GetChild(0);
        EXPECT_EQ(copy.Owner().Name(), "Tree");
        EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.Position(), point->GetTransform().Position(), 1e-5f)));
        EXPECT_NEAR(copy.EulerAngles().z, point->GetTransform().EulerAngles().z, 1e-3f);
        // The points have no parent, so their local scale is also their world scale. The copy must
        // match it once: for point A, applying the scale twice would give (4, 4, 1) instead of (2,
        // 2, 1).
        EXPECT_TRUE(
            glm::all(glm::epsilonEqual(copy.LossyScale(), point->GetTransform().LocalScale(), 1e-5f)));
    }
}

TEST_F(DecorTest, PointsAndTemplatesOfUnequalLengthPairUpToTheShorter) {
    struct Case {
        int points, templates;
        int made;
        bool warned;
    };
    // Covers equal lists, a list that is too short on either side, and no points at all. With 3
    // points and 2 templates, 2 pairs are made and the warning names 2.
    for (const Case& c :
         {Case{3, 3, 3, false}, Case{3, 2, 2, true}, Case{2, 3, 2, true}, Case{0, 2, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.templates) + " templates");
        Fresh();
        // Capturing starts before Build because the pairs are made, and the warning is logged,
        // while the scene starts.
        engine::LogCapture log;
        std::vector<GameObject*> points;
        Build([&] {
            auto* spawner = GameObject::Create("Sparks")->AddComponent<SpawnParticles>();
            for (int i = 0; i < c.points; ++i) {
                points.push_back(Point("Point" + std::to_string(i), {float(i), 0, 0}, 0, {1, 1, 1}));
                spawner->Spawnpoints.emplace_back(points.back());
            }
            for (int i = 0; i < c.templates; ++i) {
                spawner->Prefabs.push_back(Marker("Spark" + std::to_string(i)));
            }
        });
        int made = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            // Points beyond the shorter list have no child and are not counted. Where there is
            // one, its name must carry the point's own index, which proves that the pairs keep
            // their order.
            if (points[i]->GetTransform().ChildCount() == 1) {
                EXPECT_EQ(points[i]->GetTransform().GetChild(0).Owner().Name(), "Spark" + std::to_string(i));
                ++made;
            }
        }
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(log.Contains("only the first " + std::to_string(c.made) + " pairs are made"), c.warned);
    }
}

TEST_F(DecorTest, ASpawnerHandsOutAtOnceAndThenAfterRandomPauses) {
    // Times left by an earlier run in the same process would upset the count and the pauses.
    SpawnLog::times.clear();
    Build([] {
        auto* poller = GameObject::Create("Main Camera")->AddComponent<ObjectPoller>();
        poller->pools = {{"Ball",
                          engine::Template{"Ball",
                                           [] {
                                               GameObject* ball = GameObject::Create("Ball");
                                               ball->AddComponent<SpawnLog>();
                                               return ball;
                                           }},
                          4}};
        GameObject* spawner = GameObject::Create("Spawner");
        spawner->GetTransform().SetPosition({2, 3, 0});
        auto* script = spawner->AddComponent<SpawnerScript>();
        script->MinValue = 1.0f;
        script->MaxValue = 3.0f;
        script->ObjectTag = "Ball";
    });
    ASSERT_EQ(SpawnLog::times.size(), 1u) << "the first spawn comes in the spawner's first frame";
    harness_->StepSeconds(90.0f);
    // Both starting values lie outside the 1 to 3 second range, so the first measured pause
    // replaces them.
    double shortest = 10.0;
    double longest = 0.0;
    for (size_t i = 1; i < SpawnLog::times.size(); ++i) {
        const double pause = SpawnLog::times[i] - SpawnLog::times[i - 1];
        shortest = std::min(shortest, pause);
        longest = std::max(longest, pause);
    }
    // Pauses between 1 and 3 seconds average 2, so 90 seconds give about 45 hand-outs; 40 leaves
    // room for chance.
    EXPECT_GT(SpawnLog::times.size(), 40u);
    EXPECT_GE(shortest, 1.0);
    // A pause ends on the first frame after it has run out, so it can measure up to one frame
    // longer than MaxValue.
    EXPECT_LE(longest, 3.0 + kFrame + 1e-4);
    EXPECT_LT(shortest, 1.3) << "the pauses spread over the whole range";
    EXPECT_GT(longest, 2.7);
}

TEST_F(DecorTest, APathMoverCutsTheCornersAndLoops) {
    MoveOnPathScript* mover = nullptr;
    Build([&] {
        GameObject* path = GameObject::Create("Path");
        for (glm::vec3 at : {glm::vec3(4, 0, 0), glm::vec3(4, 4, 0), glm::vec3(0, 4, 0)}) {
            GameObject::Create("Waypoint", path)->GetTransform().SetPosition(at);
        }
        auto* route = path->AddComponent<TransformPathScript>();
        // Called once the three children exist, since they are the waypoints to collect.
        route->CollectWaypoints();
        mover = GameObject::Create("Saw")->AddComponent<MoveOnPathScript>();
        mover->PathToFollow = route;
        mover->speed = 2.0f;
    });
    harness_->StepSeconds(1.0f);
    EXPECT_EQ(mover->GetTransform().Position(), glm::vec3(0.0f)) << "it waits until switched on";

    mover->IsMove = true;
    const double from = harness_->Engine().GetTime().time;
    ASSERT_TRUE(harness_->StepUntil([mover] { return mover->CurrentWayPointID == 1; }, 3.0f));
    // The corner is 4 units away and the mover turns 1 unit before it, so it covers 3 units at
    // speed 2, which takes 1.5 seconds.
    EXPECT_NEAR(harness_->Engine().GetTime().time - from, 1.5, 3 * kFrame);
    EXPECT_NEAR(mover->GetTransform().Position().x, 3.0f, 0.1f) << "switched a unit short of the corner";
    ASSERT_TRUE(harness_->StepUntil([mover] { return mover->CurrentWayPointID == 2; }, 5.0f));
    ASSERT_TRUE(harness_->StepUntil([mover] { return mover->CurrentWayPointID == 0; }, 5.0f))
        << "after the last waypoint it heads for the first again";
}

TEST_F(DecorTest, OnlyTheFirstPlayerInTheTriggerStartsTheHazard) {
    MoveOnPathScript* mover = nullptr;
    std::vector<GameObject*> walkers;
    Build([&] {
        // No path is given: the test reads just the IsMove flag that the trigger sets.
        mover = GameObject::Create("Saw")->AddComponent<MoveOnPathScript>();
        GameObject* trigger = GameObject::Create("Trigger");
        trigger->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 1.0f, .isTrigger = true});
        trigger->AddComponent<HazardTrigger>()->MS = mover;
        for (const char* tag : {"Ball", "Player", "Player"}) {
            GameObject* walker = GameObject::Create(tag);
            walker->SetTag(tag);
            // Ten units out, well clear of the trigger's radius of 1, so that nobody is inside
            // when the scene starts.
            walker->GetTransform().SetPosition({10, 0, 0});
            walker->AddComponent<engine::Rigidbody2D>(
                engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
            walker->AddComponent<engine::CircleCollider2D>();
            walkers.push_back(walker);
        }
    });
    // Puts a walker in the middle of the trigger and gives physics a few frames to report the
    // contact. Walkers are not taken out again, so earlier ones are still inside when the next
    // arrives.
    auto walkIn = [&](GameObject* walker) {
        walker->GetTransform().SetPosition({0, 0, 0});
        harness_->Step(3);
    };
    walkIn(walkers[0]);
    EXPECT_FALSE(mover->IsMove) << "only players set it off";
    walkIn(walkers[1]);
    EXPECT_TRUE(mover->IsMove);
    // Cleared by hand, so that a second start by the next player would be visible.
    mover->IsMove = false;
    walkIn(walkers[2]);
    EXPECT_FALSE(mover->IsMove) << "a later player changes nothing";
}

}  // namespace
}  // namespace shell
