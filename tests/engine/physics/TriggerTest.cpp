/*
 * Checks when trigger callbacks come, who gets them and what ends them. The tests set up overlaps
 * between bodies, bare colliders and child objects, advance the world by a set number of steps and
 * compare the journal that the probes fill. The first step of an overlap reports an enter, each
 * further one a stay, and the first step apart a single exit. Changes made between steps are
 * reported by the next step, not at the moment of the change.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Triggers : public PhysicsTest {
protected:
    // A kinematic trigger that the test moves by writing its transform, as game code does.
    GameObject* Sweeper(const glm::vec2& position) {
        // The body is kinematic, so neither gravity nor contacts move it, and its place depends on
        // MoveTo alone.
        GameObject* sweeper = Make("Sweeper", position);
        sweeper->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
        sweeper->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.5f, .isTrigger = true});
        Probe(sweeper, "Sweeper");
        return sweeper;
    }

    // Jumps straight to x and sets y and z to 0; the body gets no velocity from the test.
    void MoveTo(GameObject* object, float x) { object->GetTransform().SetPosition({x, 0.0f, 0.0f}); }
};

// None of these pairs has a dynamic body, and Box2D by itself begins no contact between two such
// bodies. The sweeper goes from x = -3 to -0.5, 0.5 and 3, that is outside, inside, still inside
// and outside again.
TEST_F(Triggers, AKinematicTriggerMovedByPositionEntersStaysAndExits) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> equip;
    };
    const Case cases[] = {
        {"static collider",
         [](GameObject* target) {
             target->AddComponent<BoxCollider2D>();
         }},
        {"kinematic body",
         [](GameObject* target) {
             target->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
             target->AddComponent<CircleCollider2D>();
         }},
        {"kinematic trigger",
         [](GameObject* target) {
             target->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
             target->AddComponent<CircleCollider2D>(CircleColliderDef{.isTrigger = true});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        journal_.clear();
        GameObject* target = Make("Target", {0.0f, 0.0f});
        test.equip(target);
        Probe(target, "Target");
        GameObject* sweeper = Sweeper({-3.0f, 0.0f});
        Steps(1);
        // Shows that the sweeper starts clear of the target, so the enter below is due to the
        // move.
        EXPECT_TRUE(journal_.empty());
        MoveTo(sweeper, -0.5f);
        Steps(1);
        EXPECT_EQ(Of("Sweeper"), Journal{"TriggerEnter Target"});
        EXPECT_EQ(Of("Target"), Journal{"TriggerEnter Sweeper"});
        MoveTo(sweeper, 0.5f);
        Steps(2);
        // The jump across the target's centre does not break the pair: no second enter appears,
        // just one stay for each of the two steps.
        EXPECT_EQ(Of("Sweeper"),
                  (Journal{"TriggerEnter Target", "TriggerStay Target", "TriggerStay Target"}));
        MoveTo(sweeper, 3.0f);
        Steps(1);
        EXPECT_EQ(Of("Sweeper").back(), "TriggerExit Target");
        EXPECT_EQ(Of("Target").back(), "TriggerExit Sweeper");
        Steps(2);
        // One enter, two stays and one exit make four; a repeated exit or a stay after it would
        // add to that.
        EXPECT_EQ(Of("Sweeper").size(), 4u);
    }
}

// The carrier flies through the target. Its only shape is a trigger, which Box2D never pushes
// against, so even a solid target cannot stop it.
TEST_F(Triggers, ATriggerOnAMovingDynamicBodyMeetsEveryKind) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> equip;
    };
    const Case cases[] = {
        {"static collider",
         [](GameObject* target) {
             target->AddComponent<BoxCollider2D>();
         }},
        {"static trigger",
         [](GameObject* target) {
             target->AddComponent<BoxCollider2D>(BoxColliderDef{.isTrigger = true});
         }},
        {"kinematic body",
         [](GameObject* target) {
             target->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
             target->AddComponent<CircleCollider2D>();
         }},
        {"dynamic body",
         [](GameObject* target) {
             target->AddComponent<Rigidbody2D>();
             target->AddComponent<CircleCollider2D>();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        journal_.clear();
        GameObject* target = Make("Target", {0.0f, 0.0f});
        test.equip(target);
        Probe(target, "Target");
        GameObject* carrier = Make("Carrier", {-3.0f, 0.0f});
        carrier->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {10.0f, 0.0f}});
        GameObject* reach = Make("Reach", {-3.0f, 0.0f}, carrier);  // the carrier's only shape
        reach->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.5f, .isTrigger = true});
        Probe(reach, "Reach");
        // At fifty steps a second this is 1.2 seconds, or about 12 units at speed 10, enough to
        // enter the target and leave it on the far side.
        Steps(60);
        // Stays are left uncounted because their number depends on the width of the target; what
        // matters is one enter and one exit for each side.
        EXPECT_EQ(Count("Reach TriggerEnter Target"), 1);
        EXPECT_EQ(Count("Reach TriggerExit Target"), 1);
        EXPECT_EQ(Count("Target TriggerEnter Reach"), 1);
        EXPECT_EQ(Count("Target TriggerExit Reach"), 1);
    }
}

// Both ways of switching off look alike to the zone, but not to the ball: an inactive object
// receives no callback, while one with only its collider disabled still does.
TEST_F(Triggers, SwitchingAColliderOffInsideATriggerReportsExitAfterTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> switchOff;
        std::function<void(GameObject*)> switchOn;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* o) { o->GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject* o) {
             o->GetComponent<Collider2D>()->SetEnabled(true);
         }},
        {"object deactivated", [](GameObject* o) { o->SetActive(false); },
         [](GameObject* o) {
             o->SetActive(true);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        journal_.clear();
        GameObject* zone = Make("Zone", {0.0f, 0.0f});
        zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {4.0f, 4.0f}, .isTrigger = true});
        Probe(zone, "Zone");
        GameObject* ball = Ball("Ball", {0.0f, 0.0f});
        Steps(2);
        EXPECT_EQ(Of("Zone"), (Journal{"TriggerEnter Ball", "TriggerStay Ball"}));
        test.switchOff(ball);
        EXPECT_EQ(Of("Zone").size(), 2u);  // nothing before the step
        Steps(1);
        EXPECT_EQ(Of("Zone").back(), "TriggerExit Ball");
        Steps(1);
        // Enter, stay and exit: the exit must not be repeated while the ball is off.
        EXPECT_EQ(Of("Zone").size(), 3u);
        test.switchOn(ball);
        Steps(1);
        // Switching back on in the same place counts as a new overlap, so it reports an enter and
        // not a stay.
        EXPECT_EQ(Of("Zone").back(), "TriggerEnter Ball");
        // The name is turned into a std::string so that the text is compared rather than two
        // pointers. The ball hears of its exit once in the first case and not at all in the
        // second.
        EXPECT_EQ(Count("Ball TriggerExit Zone"), test.name == std::string("collider disabled") ? 1 : 0);
    }
}

TEST_F(Triggers, TheTriggerSwitchedOffReportsExitToWhatItHeld) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    auto* trigger =
        zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {4.0f, 4.0f}, .isTrigger = true});
    Probe(zone, "Zone");
    Ball("Ball", {0.0f, 0.0f});
    Steps(1);
    // Comes straight after the enter step, so both lists hold an enter and an exit with no stay
    // between them.
    trigger->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Of("Ball"), (Journal{"TriggerEnter Zone", "TriggerExit Zone"}));
    EXPECT_EQ(Of("Zone"), (Journal{"TriggerEnter Ball", "TriggerExit Ball"}));  // its object is still on
}

// Covers a wall that overlaps the zone from the start and a collider that comes in later. The zone
// reaches to x = 2, so the second one begins outside at x = 5 and is then moved to the centre.
TEST_F(Triggers, PairsWithoutABodyOnEitherSideNeverReport) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {4.0f, 4.0f}, .isTrigger = true});
    Probe(zone, "Zone");
    Wall("Wall", {0.5f, 0.0f}, {1.0f, 1.0f});
    GameObject* moved = Make("Moved", {5.0f, 0.0f});
    moved->AddComponent<CircleCollider2D>();
    Steps(1);
    moved->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(journal_.empty());
}

// Zone and sensor name each other, not the body, because an event names the other collider's
// object. The body has no collider of its own but is told as well, since the sensor belongs to it.
TEST_F(Triggers, EventsAreOnePerColliderPairAndReachTheBodyToo) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {6.0f, 6.0f}, .isTrigger = true});
    Probe(zone, "Zone");
    GameObject* body = Make("Body", {0.0f, 0.0f});
    body->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    Probe(body, "Body");
    GameObject* sensor = Make("Sensor", {1.0f, 0.0f}, body);
    // A capsule is three Box2D chunks; it still reports as one collider.
    sensor->AddComponent<CapsuleCollider2D>(CapsuleColliderDef{.size = {0.5f, 2.0f}, .isTrigger = true});
    Probe(sensor, "Sensor");
    // A single step leaves no room for stays, so a second entry in a list could only be a
    // duplicate enter.
    Steps(1);
    EXPECT_EQ(Of("Zone"), Journal{"TriggerEnter Sensor"});
    EXPECT_EQ(Of("Sensor"), Journal{"TriggerEnter Zone"});
    EXPECT_EQ(Of("Body"), Journal{"TriggerEnter Zone"});
}

TEST_F(Triggers, ATriggerIgnoresItsOwnBodysColliders) {
    GameObject* body = Make("Body", {0.0f, 0.0f});
    body->AddComponent<Rigidbody2D>();
    body->AddComponent<CircleCollider2D>();
    GameObject* reach = Make("Reach", {0.0f, 0.0f}, body);
    // With a radius of 2 around the same centre, the trigger holds the body's own circle
    // completely, so only the shared body can keep the pair silent.
    reach->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 2.0f, .isTrigger = true});
    Probe(reach, "Reach");
    Steps(2);
    EXPECT_TRUE(journal_.empty());
}

// Two bodies at rest keep their overlap from step to step without a new test; anything that could
// end it still does, in the step it happens. The ball sits on the zone's diagonal, so every change
// parts the shapes while their boxes still meet.
TEST_F(Triggers, APairAtRestEndsWhenEitherSideIsMovedReshapedOrFilteredOut) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* ball)> change;
    };
    // The radii add up to 1.2 and the centres start 0.85 apart. Moving the ball makes the distance
    // 1.27; shrinking or scaling the zone to 0.6 makes the sum 0.8. Either way the circles part
    // while their bounding boxes still overlap, so a test of boxes alone would miss the exit.
    const Case cases[] = {
        {"ball moved",
         [](GameObject*, GameObject* ball) {
             ball->GetTransform().SetPosition({0.9f, 0.9f, 0.0f});
         }},
        {"zone shrunk",
         [](GameObject* zone, GameObject*) {
             zone->GetComponent<CircleCollider2D>()->SetRadius(0.6f);
         }},
        {"zone scaled",
         [](GameObject* zone, GameObject*) {
             zone->GetTransform().SetLocalScale(glm::vec3(0.6f));
         }},
        {"layers apart",
         [](GameObject*, GameObject* ball) {
             // The zone stays on layer 0, so ignoring the pair 0 and 5 ends the overlap without
             // moving or reshaping anything.
             ball->SetLayer(5);
             Physics2D::IgnoreLayerCollision(0, 5);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        journal_.clear();
        GameObject* zone = Make("Zone", {0.0f, 0.0f});
        zone->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Static});
        zone->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 1.0f, .isTrigger = true});
        Probe(zone, "Zone");
        GameObject* ball = Make("Ball", {0.6f, 0.6f});
        // Without gravity the ball stays where it is put, which the count of stays relies on.
        ball->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        ball->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.2f});
        Steps(6);
        ASSERT_EQ(Of("Zone").front(), "TriggerEnter Ball");
        // Six steps give one enter and five stays, so a pair at rest must go on reporting.
        EXPECT_EQ(Count("Zone TriggerStay Ball"), 5);

        test.change(zone, ball);
        Steps(1);
        EXPECT_EQ(Of("Zone").back(), "TriggerExit Ball");
        Steps(3);
        EXPECT_EQ(Of("Zone").back(), "TriggerExit Ball") << "and it stays apart";
        // Runs after every case, whatever it changed, so that no ignored layer pair is left behind
        // for what follows.
        Physics2D::IgnoreLayerCollision(0, 5, false);
    }
}

}  // namespace
}  // namespace engine::testing
