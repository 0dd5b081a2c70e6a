/*
 * Drives small 2D scenes step by step and checks the collision callbacks their objects hear: the
 * order of enter, stay and exit, the points and speeds they carry, and who is told when objects
 * are reshaped, nested or removed. A test builds walls and balls, runs Steps, then reads the
 * outcome from the shared journal_ through Of and Count, or from the Collision2D records a probe
 * keeps. Some tests hang a react function on a probe to change the scene from inside a callback.
 * Loops that reload the scene have to set gravity and clear the journal again.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Collisions : public PhysicsTest {
protected:
    // A freshly loaded scene has zero gravity, so this pull lasts until a test sets its own or
    // calls LoadNow.
    Collisions() { Physics2D::SetGravity({0.0f, -10.0f}); }
};

TEST_F(Collisions, ABallLandingOnTheGroundEntersThenStaysEveryStepThenExits) {
    Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* ball = Ball("Ball", {0.0f, 1.0f});
    Steps(40);
    // Of returns the entries of one label with the label cut off, while Count matches whole
    // entries, label included.
    const Journal ballLog = Of("Ball");
    ASSERT_FALSE(ballLog.empty());
    EXPECT_EQ(ballLog.front(), "CollisionEnter Ground");
    EXPECT_EQ(Count("Ball CollisionEnter Ground"), 1);
    EXPECT_EQ(Of("Ground").front(), "CollisionEnter Ball");
    const int staysBefore = Count("Ball CollisionStay Ground");
    Steps(5);
    EXPECT_EQ(Count("Ball CollisionStay Ground"), staysBefore + 5);

    ball->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});  // teleports the dynamic body
    Steps(1);
    EXPECT_EQ(Of("Ball").back(), "CollisionExit Ground");
    EXPECT_EQ(Of("Ground").back(), "CollisionExit Ball");
    // Nothing touches any more when an exit is reported, so its record has no contact points.
    EXPECT_TRUE(ball->GetComponent<PhysicsProbe>()->collisions.back().contacts.empty());
}

TEST_F(Collisions, ContactPointsAndNormalsAreSeenFromTheReceivingSide) {
    Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    // Half the height is 0.5, so the bottom edge starts at -0.01, just inside the ground's top at
    // 0, and the pair touches without a fall.
    GameObject* box = Make("Box", {0.0f, 0.49f});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {2.0f, 1.0f}});
    Probe(box, "Box");
    Steps(10);
    const Collision2D& onBox = box->GetComponent<PhysicsProbe>()->collisions.back();
    ASSERT_EQ(onBox.ContactCount(), 2);
    float xs[2];
    for (int i = 0; i < 2; ++i) {
        const ContactPoint2D& contact = onBox.GetContact(i);
        EXPECT_NEAR(contact.normal.x, 0.0f, 1e-4f);
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-4f);  // the ground pushes the box up
        EXPECT_NEAR(contact.point.y, 0.0f, 0.02f);
        xs[i] = contact.point.x;
    }
    // The corners lie near x = -1 and x = 1 but may come in either order, hence the absolute
    // difference.
    EXPECT_NEAR(std::abs(xs[0] - xs[1]), 2.0f, 0.05f);  // both bottom corners
    EXPECT_EQ(onBox.Name(), "Ground");
    EXPECT_FALSE(onBox.rigidbody.IsValid());  // the ground has no body

    const Collision2D& onGround = GameObject::Find("Ground")->GetComponent<PhysicsProbe>()->collisions.back();
    ASSERT_EQ(onGround.ContactCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // A normal points from the other side towards the receiver, so the same contact reads +1
        // for the box and -1 for the ground.
        EXPECT_NEAR(onGround.GetContact(i).normal.y, -1.0f, 1e-4f);
        EXPECT_EQ(onGround.GetContact(i).point, onBox.GetContact(i).point);  // the same points, same order
    }
    EXPECT_EQ(onGround.rigidbody.Get(), box->GetComponent<Rigidbody2D>());
    EXPECT_EQ(onGround.ownCollider.Get(), GameObject::Find("Ground")->GetComponent<Collider2D>());
}

TEST_F(Collisions, ATouchingPairCarriesOnThroughAReshape) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> reshape;
    };
    const Case cases[] = {
        {"resized",
         [](GameObject* ball) {
             // A radius of 0.6 around a centre near y = 0.5 reaches below the ground's top at 0,
             // so the pair still touches afterwards.
             ball->GetComponent<CircleCollider2D>()->SetRadius(0.6f);
         }},
        {"offset",
         [](GameObject* ball) {
             ball->GetComponent<CircleCollider2D>()->SetOffset({0.0f, -0.05f});
         }},
        {"rescaled",
         [](GameObject* ball) {
             ball->GetTransform().SetLocalScale({1.1f, 1.1f, 1.0f});
         }},
        {"made static and dynamic again",
         [](GameObject* ball) {
             // Both changes fall between two steps, so no step sees the ball as static and the
             // pair has no reason to end.
             ball->GetComponent<Rigidbody2D>()->SetType(BodyType::Static);
             ball->GetComponent<Rigidbody2D>()->SetType(BodyType::Dynamic);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        // Must follow LoadNow, which sets gravity back to zero.
        Physics2D::SetGravity({0.0f, -10.0f});
        journal_.clear();
        Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
        GameObject* ball = Ball("Ball", {0.0f, 0.5f});
        Steps(3);
        test.reshape(ball);
        Steps(3);
        EXPECT_EQ(Count("Ball CollisionEnter Ground"), 1);
        EXPECT_EQ(Count("Ball CollisionExit Ground"), 0);
        // Six steps in all: the first gives the enter and the other five one stay each. A pair
        // dropped and made anew by the reshape would show up as a missing stay.
        EXPECT_EQ(Count("Ball CollisionStay Ground"), 5);
    }
}

TEST_F(Collisions, TheEnterCarriesTheSpeedOfTheImpact) {
    Physics2D::SetGravity({0.0f, 0.0f});
    Wall("Wall", {3.0f, 0.0f}, {1.0f, 10.0f});
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
    // The wall's near face is at x = 2.5. Thirty steps of 0.02 s at 6 units per second cover 3.6
    // units, enough to reach it.
    Steps(30);
    auto& collisions = ball->GetComponent<PhysicsProbe>()->collisions;
    ASSERT_FALSE(collisions.empty());
    EXPECT_NEAR(collisions.front().relativeVelocity.x, 6.0f, 1e-3f);
    // The speed is the receiver's own velocity minus the other's: 6 - 0 for the ball, 0 - 6 for
    // the wall.
    EXPECT_NEAR(GameObject::Find("Wall")->GetComponent<PhysicsProbe>()->collisions.front().relativeVelocity.x,
                -6.0f, 1e-3f);
}

TEST_F(Collisions, AChildColliderOfABodyReportsToTheChildAndToTheBody) {
    Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* body = Make("Body", {0.0f, 1.0f});
    body->AddComponent<Rigidbody2D>();
    Probe(body, "Body");
    GameObject* foot = Make("Foot", {0.0f, 0.5f}, body);
    foot->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.25f});
    Probe(foot, "Foot");
    Steps(60);
    EXPECT_EQ(Count("Foot CollisionEnter Ground"), 1);
    EXPECT_EQ(Count("Body CollisionEnter Ground"), 1);
    EXPECT_EQ(Of("Ground").front(), "CollisionEnter Foot");  // the other side names the collider's object
    // The child belongs to the body: it fell with it and rests on the ground.
    EXPECT_NEAR(foot->GetTransform().Position().y, 0.25f, 0.03f);
    // Foot and body started 0.5 apart in height and still are: the circle of radius 0.25 rests at
    // 0.25, the body at 0.75.
    EXPECT_NEAR(body->GetTransform().Position().y, 0.75f, 0.03f);
}

TEST_F(Collisions, TwoBodiesRemovedInTheSameStepBothReportTheirExit) {
    GameObject* ground = Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* left = Ball("Left", {-2.0f, 0.5f});
    GameObject* right = Ball("Right", {2.0f, 0.5f});
    Steps(5);
    ground->GetComponent<PhysicsProbe>()->react = [&](PhysicsProbe&, const std::string& kind,
                                                      const std::string&) {
        if (kind == "CollisionStay") {
            // Both balls go while the ground is still being told of its stays, so the two exits
            // fall due in the same step.
            Destroy(left);
            Destroy(right);
        }
    };
    Steps(1);
    // The function holds pointers to the two removed balls, so it must not run in later steps.
    ground->GetComponent<PhysicsProbe>()->react = nullptr;
    EXPECT_EQ(Count("Ground CollisionExit Left"), 1);
    EXPECT_EQ(Count("Ground CollisionExit Right"), 1);
    EXPECT_EQ(Count("Left CollisionExit Ground"), 0);  // the removed never hear of it
    Steps(3);
    EXPECT_EQ(Count("Ground CollisionExit Left"), 1);
    // The exits come in the order the balls were destroyed, and the three further steps add
    // nothing to the ground's entries.
    EXPECT_EQ(Of("Ground").back(), "CollisionExit Right");
}

TEST_F(Collisions, ASwitchedOffObjectGetsNoLaterCallbackInTheSameDelivery) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> remove;
    };
    const Case cases[] = {
        {"destroyed",
         [](GameObject* object) {
             Destroy(object);
         }},
        {"deactivated",
         [](GameObject* object) {
             object->SetActive(false);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine_.LoadNow(0);
        Physics2D::SetGravity({0.0f, -10.0f});
        journal_.clear();
        Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
        GameObject* a = Ball("A", {-3.0f, 0.5f});
        GameObject* b = Ball("B", {3.0f, 0.5f});
        Steps(3);
        // Whichever of the two hears first switches both off.
        auto removeBoth = [&](PhysicsProbe&, const std::string&, const std::string&) {
            // Marks the moment of removal in the journal, so that entries before it can be told
            // from those after it.
            journal_.push_back("removed");
            test.remove(a);
            test.remove(b);
        };
        // Set after three steps, when both balls already rest on the ground, so the next step has
        // a callback due for each of them.
        a->GetComponent<PhysicsProbe>()->react = removeBoth;
        b->GetComponent<PhysicsProbe>()->react = removeBoth;
        Steps(1);
        const auto removed = std::find(journal_.begin(), journal_.end(), "removed");
        ASSERT_NE(removed, journal_.end());
        for (auto entry = removed; entry != journal_.end(); ++entry) {
            // rfind with position 0 matches at the start of the text alone, so "Ground
            // CollisionStay A" is allowed while an entry that A itself wrote is not.
            EXPECT_TRUE(entry->rfind("A ", 0) != 0 && entry->rfind("B ", 0) != 0) << *entry;
        }
    }
}

}  // namespace
}  // namespace engine::testing
