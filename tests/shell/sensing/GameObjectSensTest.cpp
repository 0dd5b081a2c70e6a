/*
 * Runs a sensor in small scenes of circle targets and checks which target it holds after a scan:
 * the nearest one on its layer mask within its radius, or none. The fixture shares one scene of
 * four targets, while the near-circle cases build a fresh harness for each table row. Both step
 * the engine until the frame number is a multiple of the sensor's interval, since the held target
 * changes only in such a frame. The tie case calls the selection directly on a list of colliders
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/sensing/GameObjectSens.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

constexpr int kTargetLayer = 8;

// A kinematic body is not pulled by gravity and a trigger does not push, so a target stays where
// the test puts it.
engine::GameObject* Target(const std::string& name, glm::vec2 at, int layer = kTargetLayer,
                           float radius = 0.2f) {
    engine::GameObject* target = engine::GameObject::Create(name);
    target->SetLayer(layer);
    target->GetTransform().SetPosition({at, 0});
    target->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    target->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = radius, .isTrigger = true});
    return target;
}

class SensorTest : public ::testing::Test {
protected:
    SensorTest() {
        // The builder fills sensor_ and near_, so both are null until the scene has been loaded.
        harness_.Engine().Scenes().Register(0, "Sensing", [this] {
            sensor_ = engine::GameObject::Create("Bot")->AddComponent<GameObjectSens>();
            sensor_->checkRadius = 3.0f;
            // The mask has one bit per layer: layer 8 gives 256. The target on layer 9 has bit 512
            // and is ignored, although at 0.5 it stands nearest.
            sensor_->CheckLayers = 1u << kTargetLayer;
            near_ = Target("Near", {1, 0});
            Target("Far", {2.5f, 0});
            Target("OtherLayer", {0.5f, 0}, 9);
            Target("OutOfRange", {4, 0});
        });
        harness_.Load("Sensing");
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // Frames until the next one whose number the interval divides, with a physics step in it.
    void ToScanFrame() {
        // At least one step runs even when the current frame is already a scan frame, so a second
        // call moves on to the next scan.
        do {
            harness_.Step(1, 0.02f);
        } while (engine::Time::FrameCount() % sensor_->interval != 0);
    }
    testsupport::SceneHarness harness_{Options()};
    GameObjectSens* sensor_ = nullptr;
    engine::GameObject* near_ = nullptr;
};

TEST_F(SensorTest, TakesTheNearestTargetOnItsLayersWithinItsRadius) {
    ToScanFrame();
    ASSERT_TRUE(sensor_->Puck.IsValid());
    EXPECT_EQ(sensor_->Puck->Name(), "Near");
    // Near and Far. OutOfRange begins at 4 - 0.2 = 3.8, beyond the radius of 3.
    EXPECT_EQ(sensor_->Colliders.size(), 2u);
}

TEST_F(SensorTest, ScansOnlyInEveryIntervalthFrame) {
    ToScanFrame();
    near_->GetTransform().SetPosition({10, 0, 0});  // leaves the circle between scans
    harness_.Step(1, 0.02f);
    EXPECT_EQ(sensor_->Puck->Name(), "Near") << "kept until the next scan frame";
    ToScanFrame();
    EXPECT_EQ(sensor_->Puck->Name(), "Far");
}

TEST_F(SensorTest, NothingInRangeLeavesNoTarget) {
    // The closest edge on the sensed layer is Near's at 1 - 0.2 = 0.8, so a circle of 0.1 touches
    // nothing.
    sensor_->checkRadius = 0.1f;
    ToScanFrame();
    EXPECT_FALSE(sensor_->Puck.IsValid());
}

// A first look over a smaller circle must never pick another target than the whole circle would.
TEST(GameObjectSens, ANearLookFirstPicksWhatTheWholeCircleWould) {
    struct Placed {
        const char* name;
        float x;
        float radius;
    };
    struct Case {
        const char* what;
        float nearRadius;
        std::vector<Placed> targets;
        // Null when the sensor must end up without a target.
        const char* expected;
    };
    // In the wide case, Wide spans 0.8 to 2.4 and touches the near circle of 1.0, while Small
    // spans 1.2 to 1.4 and does not. By centre Small wins, 1.3 against 1.6, so accepting the near
    // circle's only hit would give the wrong target.
    const Case cases[] = {
        {"the nearest lies in the near circle", 1.5f, {{"Near", 1.0f, 0.2f}, {"Far", 2.5f, 0.2f}}, "Near"},
        {"nothing in the near circle", 0.5f, {{"Near", 1.0f, 0.2f}, {"Far", 2.5f, 0.2f}}, "Near"},
        {"only a wide target reaches into the near circle, its centre beyond a nearer one",
         1.0f,
         {{"Wide", 1.6f, 0.8f}, {"Small", 1.3f, 0.1f}},
         "Small"},
        {"the near circle as wide as the whole one", 3.0f, {{"Far", 2.5f, 0.2f}}, "Far"},
        {"nothing anywhere in range", 1.0f, {{"Away", 4.0f, 0.2f}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        testsupport::SceneHarness harness(options);
        GameObjectSens* sensor = nullptr;
        harness.Engine().Scenes().Register(0, "Near", [&] {
            sensor = engine::GameObject::Create("Bot")->AddComponent<GameObjectSens>();
            sensor->checkRadius = 3.0f;
            sensor->nearRadius = c.nearRadius;
            sensor->CheckLayers = 1u << kTargetLayer;
            for (const Placed& placed : c.targets) {
                Target(placed.name, {placed.x, 0}, kTargetLayer, placed.radius);
            }
        });
        harness.Load("Near");
        do {
            harness.Step(1, 0.02f);
        } while (engine::Time::FrameCount() % sensor->interval != 0);
        if (c.expected == nullptr) {
            EXPECT_FALSE(sensor->Puck.IsValid());
        } else {
            ASSERT_TRUE(sensor->Puck.IsValid());
            EXPECT_EQ(sensor->Puck->Name(), c.expected);
        }
    }
}

TEST(GameObjectSens, OfEqualDistancesTheFirstIsKept) {
    testsupport::SceneHarness::Options options;
    options.gameScenes = false;
    testsupport::SceneHarness harness(options);
    harness.Engine().Scenes().Register(0, "Ties", [] {});
    harness.Load("Ties");
    engine::GameObject* from = engine::GameObject::Create("From");
    engine::GameObject* a = Target("A", {1, 0});
    engine::GameObject* b = Target("B", {-1, 0});
    harness.Step(1);
    // B goes first although A was created first, so the result shows that list order settles a
    // tie, not creation order.
    std::vector<engine::Collider2D*> colliders = {b->GetComponent<engine::Collider2D>(),
                                                  a->GetComponent<engine::Collider2D>()};
    EXPECT_EQ(GameObjectSens::GetClosestEnemy(colliders, from->GetTransform()), b);
    DistanceComparer compare(from->GetTransform());
    EXPECT_EQ(compare.Compare(*colliders[0], *colliders[1]), 0);
    // The first argument is read back as Up and the third as Left. All four values differ, so
    // neither check can pass on another argument's value.
    const Boundary bounds(1, -1, -2, 2);
    EXPECT_EQ(bounds.Up, 1);
    EXPECT_EQ(bounds.Left, -2);
}

}  // namespace
}  // namespace shell
