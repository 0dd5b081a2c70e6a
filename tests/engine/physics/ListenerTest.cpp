/*
 * Checks that callbacks reach exactly the components that override them, and that stays begin when
 * a listener for them turns up on a pair that is already touching. The scenes use plain grounds
 * and balls without probes, so a test decides for itself who listens, on which side and from when.
 * EdgesOnly counts enters and exits, while the Hearer classes and probes write into a journal
 * whose order can be compared. Several tests first let a pair settle unheard, then add a probe or
 * move a collider to another body and count what arrives.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// Hears only enters and exits, as most game code does; the stays of its pairs are not made.
class EdgesOnly : public Component {
public:
    int collisionEnters = 0;
    int collisionExits = 0;
    int triggerEnters = 0;
    int triggerExits = 0;
    // Overriding a stay callback here as well would turn every pair with this component into one
    // that is listened to, and the tests that need a quiet pair would lose their point.
    void OnCollisionEnter2D(const Collision2D&) override { ++collisionEnters; }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExits; }
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEnters; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

// Writes the callbacks its subclass hears into a shared journal; overrides none itself.
class Hearer : public Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;

protected:
    // Label and journal have to be set before the first step that can bring a callback, because
    // the pointer is used unchecked.
    void Note(const std::string& kind) { journal->push_back(label + " " + kind); }
};

// Each hears one kind of callback; the last one only through the class it derives from.
class StayHearer : public Hearer {
public:
    void OnCollisionStay2D(const Collision2D&) override { Note("CollisionStay"); }
    void OnTriggerStay2D(Collider2D&) override { Note("TriggerStay"); }
};
class EnterHearer : public Hearer {
public:
    void OnCollisionEnter2D(const Collision2D&) override { Note("CollisionEnter"); }
    void OnTriggerEnter2D(Collider2D&) override { Note("TriggerEnter"); }
};
class ExitHearer : public Hearer {
public:
    void OnCollisionExit2D(const Collision2D&) override { Note("CollisionExit"); }
    void OnTriggerExit2D(Collider2D&) override { Note("TriggerExit"); }
};
class InheritedStayHearer : public StayHearer {};

class Listeners : public PhysicsTest {
protected:
    Listeners() { Physics2D::SetGravity({0.0f, -10.0f}); }

    // Unlike Wall, this adds no probe, so nobody on the ground's side hears anything until a test
    // adds a listener. Its top lies at y = 0.
    static GameObject* Ground() {
        GameObject* ground = Make("Ground", {0.0f, -0.5f});
        ground->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {10.0f, 1.0f}});
        return ground;
    }
    static GameObject* QuietBall(const glm::vec2& position) {
        GameObject* ball = Make("Ball", position);
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.5f});
        return ball;
    }
};

TEST_F(Listeners, AStayListenerAddedToAQuietPairHearsEveryStepFromTheNext) {
    GameObject* ground = Ground();
    GameObject* ball = QuietBall({0.0f, 1.0f});
    auto* edges = ball->AddComponent<EdgesOnly>();
    ground->AddComponent<EdgesOnly>();
    Steps(40);
    ASSERT_EQ(edges->collisionEnters, 1);

    // The pair has been touching for some time, so the new probe gets no enter, and its first
    // entry is a stay.
    Probe(ground, "Ground");
    Steps(3);
    // The probe's first stay is the step after it came; it reaches both sides' listeners alike.
    EXPECT_EQ(Count("Ground CollisionStay Ball"), 3);
    const Collision2D& stay = ground->GetComponent<PhysicsProbe>()->collisions.back();
    EXPECT_FALSE(stay.contacts.empty()) << "a stay someone hears carries its contact points";

    ball->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    // The component that heard no stays is still told when the pair ends, just like the probe that
    // came later.
    EXPECT_EQ(edges->collisionExits, 1);
    EXPECT_EQ(Of("Ground").back(), "CollisionExit Ball");
}

TEST_F(Listeners, AnEnterHeardOnOneSideOnlyStillCarriesItsPointsAndSpeed) {
    GameObject* ground = Ground();
    GameObject* ball = QuietBall({0.0f, 2.0f});
    Probe(ball, "Ball");
    // The ball's lower edge falls 1.5 units, which takes about 0.55 s or 28 steps and ends at a
    // speed near 5.5. That leaves some 30 steps for the stays counted below.
    Steps(60);
    ASSERT_EQ(Count("Ball CollisionEnter Ground"), 1);
    const Collision2D& enter = ball->GetComponent<PhysicsProbe>()->collisions.front();
    EXPECT_FALSE(enter.contacts.empty());
    EXPECT_LT(enter.relativeVelocity.y, -1.0f) << "falling onto the ground";
    EXPECT_GT(Count("Ball CollisionStay Ground"), 10);
    // Confirms that the ground had no probe, so the ball's side alone caused the points and stays
    // to be made.
    EXPECT_EQ(ground->GetComponent<PhysicsProbe>(), nullptr);
}

TEST_F(Listeners, TriggerStaysFollowAListenerOnTheBodyObjectOfAChildTrigger) {
    Physics2D::SetGravity({0.0f, 0.0f});
    GameObject* carrier = Make("Carrier", {0.0f, 0.0f});
    carrier->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    GameObject* sensor = Make("Sensor", {0.0f, 0.0f}, carrier);
    sensor->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 1.0f, .isTrigger = true});
    auto* edges = sensor->AddComponent<EdgesOnly>();
    // Without gravity the ball stays put, 0.5 from the centre of a trigger of radius 1, so the
    // overlap lasts until it is moved.
    GameObject* ball = QuietBall({0.5f, 0.0f});
    Steps(5);
    ASSERT_EQ(edges->triggerEnters, 1);

    // The probe goes on the object with the body, not on the child with the trigger. Both are told
    // of the child's overlaps, so a listener on either one must switch the stays on.
    Probe(carrier, "Carrier");
    Steps(4);
    EXPECT_EQ(Count("Carrier TriggerStay Ball"), 4);

    ball->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(edges->triggerExits, 1);
    EXPECT_EQ(Of("Carrier").back(), "TriggerExit Ball");
}

TEST_F(Listeners, ATriggerMovedUnderAnotherBodyTellsThatBodysListenersOfItsStays) {
    Physics2D::SetGravity({0.0f, 0.0f});
    GameObject* first = Make("First", {0.0f, 0.0f});
    first->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    // Placed where the first body is, so that changing the parent leaves the sensor over the ball.
    GameObject* second = Make("Second", {0.0f, 0.0f});
    second->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    Probe(second, "Second");  // listening from the start, so no listener comes later
    GameObject* sensor = Make("Sensor", {0.0f, 0.0f}, first);
    sensor->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 1.0f, .isTrigger = true});
    sensor->AddComponent<EdgesOnly>();
    QuietBall({0.5f, 0.0f});
    Steps(3);
    // While the sensor belongs to the first body, its stays must not reach the second.
    ASSERT_EQ(Count("Second TriggerStay Ball"), 0);

    sensor->GetTransform().SetParent(&second->GetTransform());
    Steps(3);
    // Two out of three steps are enough, which leaves room for one step after the move that brings
    // no stay.
    EXPECT_GE(Count("Second TriggerStay Ball"), 2) << "the sensor's stays go to its new body's object";
}

// A figure carries many components and few of them hear a given callback: each callback still
// reaches exactly the components whose class overrides it, an inherited override included, in
// the order they were added, for collisions and triggers alike.
TEST_F(Listeners, EachCallbackReachesTheComponentsThatOverrideItInTheirOrder) {
    Physics2D::SetGravity({0.0f, 0.0f});
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        journal_.clear();
        GameObject* post = Make("Post", {0.0f, 0.0f});
        post->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}, .isTrigger = trigger});
        // The post reaches to x = 0.5 and the ball to 0.4, so they overlap by 0.1 and the pair
        // begins in the first step.
        GameObject* ball = QuietBall({0.9f, 0.0f});
        const auto hear = [&](Hearer* hearer, const std::string& label) {
            hearer->label = label;
            hearer->journal = &journal_;
        };
        // Added in a different order from that of enter, stay and exit, so the journal shows the
        // order of adding only among components that hear the same callback. "q" overrides nothing
        // and must not appear at all.
        hear(ball->AddComponent<ExitHearer>(), "x");
        hear(ball->AddComponent<StayHearer>(), "s");
        hear(ball->AddComponent<Hearer>(), "q");
        hear(ball->AddComponent<InheritedStayHearer>(), "i");
        hear(ball->AddComponent<EnterHearer>(), "e");
        const std::string kind = trigger ? "Trigger" : "Collision";
        Steps(1);
        // Comparing the whole journal also proves that the other four components stayed silent.
        EXPECT_EQ(journal_, (std::vector<std::string>{"e " + kind + "Enter"}));
        journal_.clear();
        Steps(2);
        // Two steps, and in each one "s" comes before "i", as they were added.
        EXPECT_EQ(journal_, (std::vector<std::string>{"s " + kind + "Stay", "i " + kind + "Stay",
                                                      "s " + kind + "Stay", "i " + kind + "Stay"}));
        journal_.clear();
        ball->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        Steps(1);
        EXPECT_EQ(journal_, (std::vector<std::string>{"x " + kind + "Exit"}));
        // The second round builds its post and ball in the same places, so the first pair must be
        // gone by then.
        Destroy(post);
        Destroy(ball);
        Steps(1);
    }
}

}  // namespace
}  // namespace engine::testing
