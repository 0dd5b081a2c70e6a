/*
 * Runs the 3D physics inside a real engine and checks what game code would see of it: positions,
 * velocities, callbacks and query results. A test builds its objects with the fixture's helpers,
 * advances the world in frames of 0.02 seconds, then reads components directly or counts lines in
 * the journal. The listeners share that one journal, so both sides of a contact can be compared in
 * one place. Objects have to be built and listened to before the steps whose callbacks are to be
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/CollisionListener3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Writes the 3D callbacks it gets as "label Kind other".
class Listener3D : public Component, public CollisionListener3D {
public:
    std::string label;
    Journal* journal = nullptr;
    // Copies, in order of arrival, so contacts can still be examined after the steps are over.
    std::vector<Collision3D> collisions;

    void OnCollisionEnter3D(const Collision3D& c) override { Collided("CollisionEnter", c); }
    void OnCollisionStay3D(const Collision3D& c) override { Collided("CollisionStay", c); }
    void OnCollisionExit3D(const Collision3D& c) override { Collided("CollisionExit", c); }
    void OnTriggerEnter3D(Collider3D& other) override { Note("TriggerEnter", other.Name()); }
    void OnTriggerStay3D(Collider3D& other) override { Note("TriggerStay", other.Name()); }
    void OnTriggerExit3D(Collider3D& other) override { Note("TriggerExit", other.Name()); }

private:
    // Collisions are noted as name and tag, as in "Ball CollisionEnter Ground/Floor"; triggers
    // give the collider's name alone.
    void Collided(const char* kind, const Collision3D& collision) {
        collisions.push_back(collision);
        Note(kind, collision.Name() + "/" + collision.Tag());
    }
    void Note(const char* kind, const std::string& other) {
        // The journal pointer must be set before the first callback arrives; Listen does so as it
        // adds the component.
        journal->push_back(label + " " + kind + " " + other);
    }
};

class Physics3DTest : public ::testing::Test {
protected:
    Physics3DTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.LoadNow(0);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // The expected speeds count on each of these frames being one physics step, as in
            // ForcesGoThroughTheMass, where a force acts for exactly 0.02 seconds.
            engine_.RunFrame(0.02f);
        }
    }

    // The place is set before a caller adds colliders or a body, so these start out where the test
    // wants them.
    GameObject* Make(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        return object;
    }

    Listener3D* Listen(GameObject* object, const std::string& label) {
        auto* listener = object->AddComponent<Listener3D>();
        listener->label = label;
        listener->journal = &journal_;
        return listener;
    }

    // Centred at -0.5 and 1 thick, so its top face lies at y = 0. It has no rigidbody.
    GameObject* Ground() {
        GameObject* ground = Make("Ground", {0.0f, -0.5f, 0.0f});
        ground->SetTag("Floor");
        ground->AddComponent<BoxCollider3D>(BoxCollider3DDef{.size = {20.0f, 1.0f, 20.0f}});
        return ground;
    }

    GameObject* Ball(const std::string& name, const glm::vec3& position, const Rigidbody3DDef& def = {}) {
        GameObject* ball = Make(name, position);
        ball->AddComponent<Rigidbody3D>(def);
        ball->AddComponent<SphereCollider3D>();
        Listen(ball, name);
        return ball;
    }

    // Compares whole entries, so label, kind, name and tag must all match.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), entry));
    }

    // Declared before the engine and so destroyed after it: callbacks sent during shutdown still
    // have a journal to write into.
    Journal journal_;
    Engine engine_;
};

TEST_F(Physics3DTest, ABodyFallsOntoTheGroundAndRestsThere) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    // Three seconds. Falling the 2.5 units to contact takes about 0.7, which leaves the rest for
    // settling.
    Steps(150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
    // One step of gravity adds about 0.196 of speed, so the tolerance leaves room for a single
    // step's worth.
    EXPECT_NEAR(ball->GetComponent<Rigidbody3D>()->Velocity().y, 0.0f, 0.25f);
    EXPECT_EQ(Count("Ball CollisionEnter Ground/Floor"), 1);
    EXPECT_EQ(Count("Ball CollisionExit Ground/Floor"), 0);
    // With no exit in the journal, the latest record is one of the ball touching the ground.
    const Collision3D& resting = ball->GetComponent<Listener3D>()->collisions.back();
    ASSERT_EQ(resting.contacts.size(), 1u);
    // The normal points up, from the ground toward the ball that receives the callback.
    EXPECT_NEAR(resting.contacts[0].normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(resting.contacts[0].point.y, 0.0f, 0.02f);
    // The ground is a collider without a body, so there is no rigidbody to refer to.
    EXPECT_FALSE(resting.rigidbody.IsValid());
}

TEST_F(Physics3DTest, GravityCanBeSwitchedOffPerBody) {
    GameObject* ball = Ball("Ball", {0.0f, 3.0f, 0.0f}, Rigidbody3DDef{.useGravity = false});
    Steps(10);
    // Compared exactly: without gravity nothing may move the ball, not even by rounding.
    EXPECT_EQ(ball->GetTransform().Position().y, 3.0f);
    ball->GetComponent<Rigidbody3D>()->SetUseGravity(true);
    Steps(10);
    // Ten steps make 0.2 seconds, so the speed is -1.962. Nothing lies below to stop the fall.
    EXPECT_NEAR(ball->GetComponent<Rigidbody3D>()->Velocity().y, -9.81f * 0.2f, 1e-3f);
    Physics3D::SetGravity({0.0f, 0.0f, 0.0f});
    Steps(5);
    // Zero gravity stops the acceleration but not the motion: the speed already gained stays.
    EXPECT_NEAR(ball->GetComponent<Rigidbody3D>()->Velocity().y, -9.81f * 0.2f, 1e-3f);
    // Loading a scene puts gravity back to its default, so a change made in one scene does not
    // carry over to the next.
    engine_.LoadNow(0);
    EXPECT_EQ(Physics3D::Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
}

TEST_F(Physics3DTest, ForcesGoThroughTheMass) {
    struct Case {
        ForceMode3D mode;
        float expected;  // speed after one step, for a push of 4 on a mass of 2
    };
    // Force is divided by mass and spread over the step (0.04), Impulse is divided by mass only
    // (2), and VelocityChange ignores mass (4).
    for (const Case& test : {Case{ForceMode3D::Force, 4.0f / 2.0f * 0.02f}, Case{ForceMode3D::Impulse, 2.0f},
                             Case{ForceMode3D::VelocityChange, 4.0f}}) {
        GameObject* ball =
            Ball("Ball", {0.0f, 0.0f, 0.0f}, Rigidbody3DDef{.mass = 2.0f, .useGravity = false});
        ball->GetComponent<Rigidbody3D>()->AddForce({4.0f, 0.0f, 0.0f}, test.mode);
        Steps(1);
        EXPECT_NEAR(ball->GetComponent<Rigidbody3D>()->Velocity().x, test.expected, 1e-5f);
        Destroy(ball);
        // Destruction takes effect at the end of a frame. Without this step the next ball would be
        // created on top of the old one.
        Steps(1);
    }
}

TEST_F(Physics3DTest, BodiesPushEachOtherButNotTheKinematicOrTheStatic) {
    Physics3D::SetGravity({0.0f, 0.0f, 0.0f});
    GameObject* mover = Ball("Mover", {-2.0f, 0.0f, 0.0f}, Rigidbody3DDef{.velocity = {4.0f, 0.0f, 0.0f}});
    GameObject* target = Ball("Target", {0.0f, 0.0f, 0.0f});
    GameObject* post = Ball("Post", {3.0f, 0.0f, 0.0f}, Rigidbody3DDef{.isKinematic = true});
    // Two seconds. The mover touches the target after 1 unit of travel, at about 0.25 seconds, and
    // the target then has 2 units to go to the post.
    Steps(100);
    EXPECT_EQ(post->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 0.0f));
    // The order along x must hold: no ball may pass through the next.
    EXPECT_LT(mover->GetTransform().Position().x, target->GetTransform().Position().x);
    EXPECT_LT(target->GetTransform().Position().x, 3.0f);
    // At least one, since balls may part and touch again.
    EXPECT_GE(Count("Mover CollisionEnter Target/Untagged"), 1);
    EXPECT_GE(Count("Target CollisionEnter Post/Untagged"), 1);
    // Each time the pair meets, both sides must hear of it, however often that happens.
    EXPECT_EQ(Count("Post CollisionEnter Target/Untagged"), Count("Target CollisionEnter Post/Untagged"));
}

TEST_F(Physics3DTest, TriggersReportToTheColliderAndItsBody) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    zone->AddComponent<BoxCollider3D>(BoxCollider3DDef{.size = {2.0f, 2.0f, 2.0f}, .isTrigger = true});
    Listen(zone, "Zone");
    GameObject* fighter = Make("Fighter", {-4.0f, 0.0f, 0.0f});
    // The body sits on the parent and the collider on the child, so the zone meets the hand while
    // the fighter is told as owner of the body.
    fighter->AddComponent<Rigidbody3D>(Rigidbody3DDef{.useGravity = false, .velocity = {10.0f, 0.0f, 0.0f}});
    Listen(fighter, "Fighter");
    GameObject* hand = Make("Hand", {-4.0f, 0.0f, 0.0f}, fighter);
    hand->AddComponent<SphereCollider3D>(SphereCollider3DDef{.radius = 0.25f});
    Listen(hand, "Hand");
    // The zone spans x from -1 to 1, so a hand of radius 0.25 is inside between -1.25 and 1.25. At
    // 0.2 units a step it crosses that in about a dozen steps, and 60 steps carry it well past.
    Steps(60);
    for (const char* entry :
         {"Zone TriggerEnter Hand", "Zone TriggerExit Hand", "Hand TriggerEnter Zone",
          "Hand TriggerExit Zone", "Fighter TriggerEnter Zone", "Fighter TriggerExit Zone"}) {
        EXPECT_EQ(Count(entry), 1) << entry;
    }
    EXPECT_GT(Count("Zone TriggerStay Hand"), 0);
}

TEST_F(Physics3DTest, AColliderThatGoesReportsItsExitsAndGetsNoMore) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    zone->AddComponent<BoxCollider3D>(BoxCollider3DDef{.size = {4.0f, 4.0f, 4.0f}, .isTrigger = true});
    Listen(zone, "Zone");
    GameObject* first = Ball("First", {0.0f, 0.0f, 0.0f}, Rigidbody3DDef{.useGravity = false});
    GameObject* second = Ball("Second", {1.0f, 0.0f, 0.0f}, Rigidbody3DDef{.useGravity = false});
    // Both balls must be inside the zone and known to it before they go, or there would be no exit
    // to report.
    Steps(2);
    first->SetActive(false);
    Destroy(second);
    Steps(1);  // the destroyed one reports as it goes, at the end of that frame
    EXPECT_EQ(Count("Zone TriggerExit Second"), 1);
    EXPECT_EQ(Count("Zone TriggerExit First"), 1);
    // Only the side that remains is told; the listeners on the ball switched off and the ball
    // destroyed hear nothing.
    EXPECT_EQ(Count("First TriggerExit Zone"), 0);
    EXPECT_EQ(Count("Second TriggerExit Zone"), 0);
    Steps(2);
    // Still one: the exit is not repeated on later steps.
    EXPECT_EQ(Count("Zone TriggerExit First"), 1);
}

TEST_F(Physics3DTest, OverlapSphereFindsNearestFirstOnItsLayers) {
    Ground();
    GameObject* near = Make("Near", {1.0f, 1.0f, 0.0f});
    near->AddComponent<SphereCollider3D>();
    // Its centre is 2.5 away, beyond the 2.2 searched, so it is found only because its near side
    // reaches in. It is also a trigger, which the query must not skip.
    GameObject* far = Make("Far", {0.0f, 1.0f, 2.5f});
    far->AddComponent<BoxCollider3D>(BoxCollider3DDef{.isTrigger = true});
    far->SetLayer(3);
    GameObject* off = Make("Off", {0.5f, 1.0f, 0.0f});
    // Nearer than anything else, so it would head the list if disabled colliders were searched.
    off->AddComponent<SphereCollider3D>()->SetEnabled(false);
    auto names = [](const std::vector<Collider3D*>& found) {
        std::vector<std::string> out;
        for (const Collider3D* collider : found) {
            out.push_back(collider->Name());
        }
        return out;
    };
    // The ground counts by its top face, 1 below the centre, and comes after Near, whose surface
    // is closer.
    EXPECT_EQ(names(Physics3D::OverlapSphere({0.0f, 1.0f, 0.0f}, 2.2f)), (Journal{"Near", "Ground", "Far"}));
    // The mask has one bit per layer, so 1u << 3 admits layer 3 alone.
    EXPECT_EQ(names(Physics3D::OverlapSphere({0.0f, 1.0f, 0.0f}, 2.2f, 1u << 3)), Journal{"Far"});
    EXPECT_TRUE(Physics3D::OverlapSphere({0.0f, 9.0f, 0.0f}, 1.0f).empty());
}

}  // namespace
}  // namespace engine::testing
