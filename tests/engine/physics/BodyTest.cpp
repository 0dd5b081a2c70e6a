/*
 * Checks that rigid bodies, the colliders attached to them and the transforms that show them stay
 * in step. A test builds objects with the fixture's helpers, changes one side, runs physics steps
 * of 0.02 seconds and compares the other side, often with a point query or the journal of
 * contacts. Writes to a transform are checked after a step, writes to a body's position or
 * rotation at once, and move calls after the one step they need. Tests that loop over cases
 * destroy their objects and step once more before the next case.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Bodies : public PhysicsTest {};

TEST_F(Bodies, TheTransformFollowsTheBodyAndKeepsItsDepth) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    ball->GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    auto* body =
        ball->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {2.0f, 1.0f}, .angularVelocity = 90.0f});
    ball->AddComponent<CircleCollider2D>();
    Steps(10);
    const glm::vec3 position = ball->GetTransform().Position();
    // Ten steps are 0.2 seconds, so a velocity of (2, 1) covers (0.4, 0.2).
    EXPECT_NEAR(position.x, 0.4f, 1e-4f);
    EXPECT_NEAR(position.y, 0.2f, 1e-4f);
    EXPECT_EQ(position.z, -3.0f);
    EXPECT_NEAR(ball->GetTransform().EulerAngles().z, 18.0f * 0.95f, 1.0f);  // angular drag 0.05
    EXPECT_NEAR(body->Rotation(), ball->GetTransform().EulerAngles().z, 1e-3f);
    // A body that only turns still turns its transform.
    body->SetVelocity({0.0f, 0.0f});
    Steps(5);
    EXPECT_EQ(ball->GetTransform().Position(), position);
    EXPECT_NEAR(ball->GetTransform().EulerAngles().z, body->Rotation(), 1e-3f);
    // Without drag the 15 steps would give 0.3 * 90 = 27 degrees; 22 leaves room for the drag and
    // still proves that the turning went on after the first ten.
    EXPECT_GT(body->Rotation(), 22.0f);
}

// A collider that moves every step under a holder finds the body it hangs on afresh after every
// change of the tree or of a component on the way up: a body added to the holder or removed
// again, the holder taken out from under the body, or put back.
TEST_F(Bodies, AMovingChildColliderFollowsEveryChangeOfTheBodyAboveIt) {
    Physics2D::SetGravity({0.0f, 0.0f});
    GameObject* root = Make("Root", {0.0f, 0.0f});
    auto* rootBody = root->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    GameObject* holder = Make("Holder", {0.0f, 0.0f}, root);
    GameObject* part = Make("Part", {0.0f, 0.0f}, holder);
    auto* collider = part->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.2f});
    float x = 0.0f;
    // x keeps growing from one call to the next, so each step sees a new local position and the
    // collider has to be placed against its body again.
    const auto wiggle = [&] {
        for (int step = 0; step < 3; ++step) {
            x += 0.01f;
            part->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
            Steps(1);
        }
    };
    wiggle();
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    // The holder sits between the part and the root, so its body is the nearer one and takes the
    // collider over from rootBody.
    auto* holderBody = holder->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    wiggle();
    EXPECT_EQ(collider->AttachedRigidbody(), holderBody) << "a body added on the way up";
    Destroy(holderBody);
    wiggle();
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody) << "that body gone again";
    // The holder's own body is already gone, so once it leaves the root there is no body left
    // above the part.
    holder->GetTransform().SetParent(nullptr);
    wiggle();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr) << "the holder taken from under the body";
    holder->GetTransform().SetParent(&root->GetTransform());
    wiggle();
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody) << "and put back";
}

TEST_F(Bodies, ABodyUnderAHolderShowsItsWorldPoseWhateverTheHolder) {
    struct Case {
        const char* what;
        glm::vec3 at;
        float turn;  // degrees about z
        float scale;
        bool nested;  // the holder itself held by a plain one
    };
    const Case cases[] = {{"plain", {3.0f, -2.0f, -1.0f}, 0.0f, 1.0f, false},
                          {"turned", {3.0f, -2.0f, -1.0f}, 30.0f, 1.0f, false},
                          {"scaled", {3.0f, -2.0f, -1.0f}, 0.0f, 2.0f, false},
                          {"nested", {1.0f, 1.0f, -1.0f}, 0.0f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = Make("Holder", {0.0f, 0.0f}, c.nested ? Make("Outer", {2.0f, -3.0f}) : nullptr);
        holder->GetTransform().SetLocalPosition(c.at);
        holder->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.turn});
        holder->GetTransform().SetLocalScale(glm::vec3(c.scale));
        GameObject* part = Make("Part", {0.0f, 0.0f}, holder);
        // Set in world space after the holder has its pose, so the part starts at the same world
        // point under all four holders.
        part->GetTransform().SetPosition({4.0f, -1.0f, -2.5f});
        auto* body = part->AddComponent<Rigidbody2D>(
            Rigidbody2DDef{.velocity = {2.0f, 1.0f}, .angularVelocity = 90.0f});
        part->AddComponent<CircleCollider2D>();
        Steps(10);
        const glm::vec3 shown = part->GetTransform().Position();
        EXPECT_NEAR(shown.x, body->Position().x, 1e-4f);
        EXPECT_NEAR(shown.y, body->Position().y, 1e-4f);
        // The velocity counts in world units: 0.2 seconds at 2 units per second takes x from 4.0
        // to 4.4, whether the holder is turned, scaled or nested.
        EXPECT_NEAR(shown.x, 4.4f, 1e-4f);
        // The body works in two dimensions, so the depth has to survive the way back through the
        // holder's transform.
        EXPECT_NEAR(shown.z, -2.5f, 1e-4f);
        EXPECT_NEAR(part->GetTransform().EulerAngles().z, body->Rotation(), 1e-3f);
        // In the nested case the plain outer object is the top of the tree; destroying it takes
        // the holder and the part along.
        Destroy(c.nested ? &holder->GetTransform().Parent()->Owner() : holder);
        Steps(1);
    }
}

TEST_F(Bodies, WritingTheTransformTeleportsDynamicAndStaticBodies) {
    for (BodyType type : {BodyType::Dynamic, BodyType::Static}) {
        GameObject* object = Make("Body", {0.0f, 0.0f});
        auto* body = object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = type});
        object->AddComponent<BoxCollider2D>();
        Steps(1);
        object->GetTransform().SetPosition({7.0f, 2.0f, 0.0f});
        object->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
        Steps(1);
        EXPECT_EQ(body->Position(), glm::vec2(7.0f, 2.0f));
        EXPECT_NEAR(body->Rotation(), 30.0f, 1e-3f);
        // The query shows that the shape itself has moved, not just the position that the body
        // reports.
        EXPECT_EQ(Physics2D::OverlapPoint({7.0f, 2.0f}), object->GetComponent<Collider2D>());
        Destroy(object);
        Steps(1);
    }
}

// Game code often writes a figure's transform back unchanged (a stick at rest, a heading kept):
// the body carries on exactly as its untouched twin does. A write of any other pose, the one it
// had a step ago or a turn, still places it there.
TEST_F(Bodies, AWriteOfThePoseABodyHasLeavesItAsItsTwinAndAnyOtherPoseTeleports) {
    Physics2D::IgnoreLayerCollision(1, 2);  // the twins share their path without touching
    enum class Write { Same, LastStep, Turned };
    for (const Write write : {Write::Same, Write::LastStep, Write::Turned}) {
        SCOPED_TRACE(static_cast<int>(write));
        auto make = [](const std::string& name, int layer) {
            GameObject* object = Make(name, {0.0f, 0.0f});
            object->SetLayer(layer);
            // No angular velocity is given, so any angle seen at the end comes from the write.
            auto* body = object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {3.0f, 0.5f}});
            object->AddComponent<CircleCollider2D>();
            return body;
        };
        Rigidbody2D* written = make("Written", 1);
        Rigidbody2D* twin = make("Twin", 2);
        Steps(1);
        // The two saved positions are one step apart: at 3 units per second x is about 0.06 here
        // and about 0.12 in twinNow.
        const glm::vec2 lastStep = written->Position();
        Steps(1);
        const glm::vec2 twinNow = twin->Position();
        Transform& transform = written->GetTransform();
        switch (write) {
            case Write::Same:
                transform.SetPosition(transform.Position());
                transform.SetRotation(transform.Rotation());
                break;
            case Write::LastStep:
                transform.SetPosition({lastStep, 0.0f});
                break;
            case Write::Turned:
                transform.SetEulerAngles({0.0f, 0.0f, 30.0f});
                break;
        }
        Steps(1);
        // Put back by one step, the written body moves from about 0.06 to 0.12 and so lands where
        // its twin was a step earlier. In the other two cases the position was not changed, so it
        // must match the twin exactly.
        EXPECT_EQ(written->Position(), write == Write::LastStep ? twinNow : twin->Position());
        // Holds for all three writes: placing a body somewhere else does not take its speed away.
        EXPECT_EQ(written->Velocity(), twin->Velocity());
        EXPECT_NEAR(written->Rotation(), write == Write::Turned ? 30.0f : 0.0f, 1e-3f);
        Destroy(&written->GetGameObject());
        Destroy(&twin->GetGameObject());
        Steps(1);
    }
}

TEST_F(Bodies, AKinematicBodyMovedByItsTransformIsSweptAndPushesWhatIsInTheWay) {
    GameObject* paddle = Make("Paddle", {0.1f, 0.0f});
    auto* body = paddle->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    paddle->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {0.5f, 3.0f}});
    GameObject* ball = Ball("Ball", {1.0f, 0.0f});
    Steps(1);
    // The paddle moves 0.67 in one step and its right side goes from 0.35 to 1.02, past the ball's
    // centre at 1.0. Merely placed there, it would end up overlapping the ball without having hit
    // it.
    paddle->GetTransform().SetPosition({0.77f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(paddle->GetTransform().Position().x, 0.77f);             // lands exactly, no drift
    EXPECT_EQ(body->Velocity(), glm::vec2(0.0f));                      // and does not keep the sweep's speed
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Velocity().x, 1.0f);  // hit at 25 units per second
    // One entry means that the sweep and the landing make a single contact and are not reported as
    // two.
    EXPECT_EQ(Count("Ball CollisionEnter Paddle"), 1);
}

TEST_F(Bodies, MovePositionGetsThereOverOneStepAndKeepsTheBodysOwnVelocity) {
    struct Case {
        BodyType type;
        glm::vec2 ownVelocity;
    };
    // The kinematic case has a velocity of its own across the direction of the move; the dynamic
    // one starts at rest.
    for (const Case& test :
         {Case{BodyType::Kinematic, {0.0f, 1.0f}}, Case{BodyType::Dynamic, {0.0f, 0.0f}}}) {
        GameObject* object = Make("Mover", {0.0f, 0.0f});
        auto* body = object->AddComponent<Rigidbody2D>(
            Rigidbody2DDef{.type = test.type, .velocity = test.ownVelocity});
        object->AddComponent<CircleCollider2D>();
        body->MovePosition({1.0f, 0.0f});
        body->MoveRotation(90.0f);
        EXPECT_EQ(body->Position(), glm::vec2(0.0f));  // nothing happens before the step
        Steps(1);
        EXPECT_NEAR(body->Position().x, 1.0f, 1e-5f);
        EXPECT_NEAR(body->Rotation(), 90.0f, 1e-3f);
        EXPECT_NEAR(object->GetTransform().Position().x, 1.0f, 1e-5f);
        // Covering 1.0 in one step takes 50 units per second. That speed belongs to the move
        // alone, and afterwards the body must have its own velocity back.
        EXPECT_EQ(body->Velocity(), test.ownVelocity);
        Destroy(object);
        Steps(1);
    }
}

TEST_F(Bodies, PositionAndRotationWritesTeleportAtOnce) {
    GameObject* object = Make("Body", {0.0f, 0.0f});
    auto* body = object->AddComponent<Rigidbody2D>();
    object->AddComponent<CircleCollider2D>();
    body->SetPosition({3.0f, 4.0f});
    body->SetRotation(45.0f);
    // No step has run yet: the transform and the point query must both know the new pose straight
    // after the writes.
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(3.0f, 4.0f, 0.0f));
    EXPECT_NEAR(object->GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 4.0f}), object->GetComponent<Collider2D>());
    Steps(1);
    // The step that follows must keep the pose and not pull the body back to where it was.
    EXPECT_EQ(body->Position(), glm::vec2(3.0f, 4.0f));
}

TEST_F(Bodies, ForcesImpulsesAndTorqueActThroughTheMass) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D&)> push;
        glm::vec2 velocity;
        // Only the sign is used: above zero the body must be turning, at zero it must not turn at
        // all.
        float angularVelocity;
    };
    const Case cases[] = {
        // Mass 2: an impulse of 4 gives 2 units per second at once; a force of 100 for one step 1.
        {"impulse",
         [](Rigidbody2D& b) {
             b.AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
         },
         {2.0f, 0.0f},
         0.0f},
        {"force",
         [](Rigidbody2D& b) {
             b.AddForce({0.0f, 100.0f});
         },
         {0.0f, 1.0f},
         0.0f},
        {"force off centre",
         [](Rigidbody2D& b) {
             // An upward push half a unit to the right of the centre turns the body anticlockwise,
             // which is a positive angular velocity. The linear speed is the same as for the
             // central push.
             b.AddForceAtPosition({0.0f, 100.0f}, b.Position() + glm::vec2(0.5f, 0.0f));
         },
         {0.0f, 1.0f},
         1.0f},
        {"torque", [](Rigidbody2D& b) { b.AddTorque(10.0f, ForceMode2D::Impulse); }, {0.0f, 0.0f}, 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* object = Make("Body", {0.0f, 0.0f});
        // With a mass of 2, a force of 100 accelerates by 50, which over one step of 0.02 seconds
        // gives 1 unit per second.
        auto* body = object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 2.0f, .angularDrag = 0.0f});
        object->AddComponent<CircleCollider2D>();
        // The push comes before the step because a force needs a step to become speed.
        test.push(*body);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, test.velocity.x, 1e-4f);
        EXPECT_NEAR(body->Velocity().y, test.velocity.y, 1e-4f);
        if (test.angularVelocity > 0.0f) {
            EXPECT_GT(body->AngularVelocity(), 0.0f);
        } else {
            EXPECT_EQ(body->AngularVelocity(), 0.0f);
        }
        Destroy(object);
        Steps(1);
    }
}

TEST_F(Bodies, GravityScaleDragAndFrozenRotation) {
    Physics2D::SetGravity({0.0f, -10.0f});
    GameObject* floating = Make("Floating", {0.0f, 0.0f});
    auto* noGravity = floating->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
    GameObject* heavy = Make("Heavy", {5.0f, 0.0f});
    auto* doubled = heavy->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 2.0f});
    GameObject* braked = Make("Braked", {10.0f, 0.0f});
    auto* dragged = braked->AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.linearDrag = 5.0f, .gravityScale = 0.0f, .velocity = {10.0f, 0.0f}});
    GameObject* spinner = Make("Spinner", {15.0f, 0.0f});
    auto* frozen =
        spinner->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .freezeRotation = true});
    spinner->AddComponent<CircleCollider2D>();
    frozen->AddTorque(50.0f, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_EQ(noGravity->Velocity(), glm::vec2(0.0f));
    // Gravity of -10, doubled, over 0.2 seconds gives -4.
    EXPECT_NEAR(doubled->Velocity().y, -4.0f, 1e-3f);
    // A drag of 5 over 0.2 seconds leaves about 10 / e, or 3.7, of the starting speed of 10.
    EXPECT_LT(dragged->Velocity().x, 5.0f);
    EXPECT_EQ(frozen->AngularVelocity(), 0.0f);
    // The same torque that did nothing while the rotation was frozen must work as soon as it is
    // free again.
    frozen->SetFreezeRotation(false);
    frozen->AddTorque(50.0f, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_GT(frozen->AngularVelocity(), 0.0f);
}

TEST_F(Bodies, ABodyAddedLaterTakesTheCollidersBelowItAndGivesThemBack) {
    Physics2D::SetGravity({0.0f, -10.0f});
    GameObject* crate = Make("Crate", {0.0f, 5.0f});
    auto* shape = crate->AddComponent<BoxCollider2D>();
    Steps(5);
    // Five steps under gravity have passed, but a collider without a body above it has nothing
    // that could make it fall.
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
    EXPECT_EQ(crate->GetTransform().Position().y, 5.0f);  // a lone collider stands still
    auto* body = crate->AddComponent<Rigidbody2D>();
    // Checked before any step: adding the body attaches a collider that was there first.
    EXPECT_EQ(shape->AttachedRigidbody(), body);
    Steps(5);
    const float fallen = crate->GetTransform().Position().y;
    EXPECT_LT(fallen, 5.0f);
    // Destroys the component and not the crate, so the collider stays behind on its own.
    Destroy(body);
    Steps(1);
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
    const float standing = crate->GetTransform().Position().y;
    // The crate has been falling for 0.1 seconds and is at about 1 unit per second, so even one
    // more step of falling would move it by only about 0.02.
    EXPECT_NEAR(standing, fallen, 0.1f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, standing}), shape);
    Steps(3);
    // Exact equality over three more steps shows that neither gravity nor leftover speed still
    // acts on the crate.
    EXPECT_EQ(crate->GetTransform().Position().y, standing);
}

TEST_F(Bodies, AChildColliderMovedAgainstItsBodyIsRebuiltThere) {
    GameObject* body = Make("Body", {0.0f, 0.0f});
    body->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
    GameObject* arm = Make("Arm", {1.0f, 0.0f}, body);
    auto* hand = arm->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.25f});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), hand);
    arm->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    Steps(1);
    // The old place must be empty too; otherwise the shape would have been added a second time and
    // not moved.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.0f}), hand);
    body->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});  // the arm turns with the body
    Steps(1);
    // A quarter turn anticlockwise takes the arm's offset from (0, 2) to (-2, 0).
    EXPECT_EQ(Physics2D::OverlapPoint({-2.0f, 0.0f}), hand);
    body->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});  // and grows with it
    Steps(1);
    // At scale 2 the offset becomes (-4, 0) and the radius 0.5. The point lies 0.4 from the
    // centre, so it is inside the grown circle but would miss one still at 0.25.
    EXPECT_EQ(Physics2D::OverlapPoint({-4.0f, 0.4f}), hand);
}

TEST_F(Bodies, ChangingTheBodyTypeKeepsWhatTouches) {
    Physics2D::SetGravity({0.0f, -10.0f});
    // Centred at -0.5 with a height of 1, the ground has its top at y 0, right below the ball.
    Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    Steps(2);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetType(BodyType::Kinematic);
    // A kinematic body keeps whatever velocity it has, so it is stopped here to stay in place for
    // the change back.
    body->SetVelocity({0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(Count("Ball CollisionExit Ground"), 1);  // a kinematic body does not touch static shapes
    body->SetType(BodyType::Dynamic);
    Steps(1);
    // The first contact and the one after the change back make two.
    EXPECT_EQ(Count("Ball CollisionEnter Ground"), 2);
    EXPECT_EQ(body->Mass(), 1.0f);
    body->SetMass(3.0f);
    body->AddForce({3.0f, 0.0f}, ForceMode2D::Impulse);
    // An impulse of 3 on a mass of 3 adds 1 unit per second at once, so no step is needed before
    // the check.
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, BadSceneDataIsLoggedAndReplaced) {
    LogCapture log;
    // These components are built without a game object, which shows that the values are already
    // repaired in the constructors.
    Rigidbody2D body(Rigidbody2DDef{.mass = -1.0f, .linearDrag = NAN});
    EXPECT_GT(body.Mass(), 0.0f);
    EXPECT_EQ(body.LinearDrag(), 0.0f);
    CircleCollider2D circle(CircleColliderDef{.radius = -2.0f});
    EXPECT_GT(circle.Radius(), 0.0f);
    BoxCollider2D box(BoxColliderDef{.size = {NAN, 1.0f}});
    EXPECT_EQ(box.Size(), glm::vec2(1.0f, 1.0f));
    // One line for each bad value: mass, drag, radius and box size.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Rigidbody2D mass"));
    EXPECT_TRUE(log.Contains("CircleCollider2D radius"));
}

TEST_F(Bodies, NumbersThatAreNotNumbersFromGameCodeAreProgrammerErrors) {
    GameObject* object = Make("Body", {0.0f, 0.0f});
    auto* body = object->AddComponent<Rigidbody2D>();
    // Unlike bad values in the definitions, which are logged and replaced, bad arguments to these
    // calls throw. Infinity is refused as well as NaN.
    EXPECT_THROW(body->SetVelocity({NAN, 0.0f}), std::logic_error);
    EXPECT_THROW(body->AddForce({0.0f, INFINITY}), std::logic_error);
    EXPECT_THROW(body->MovePosition({NAN, NAN}), std::logic_error);
}

TEST_F(Bodies, APersistentBodyCarriesOnInTheNextScene) {
    Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    DontDestroyOnLoad(ball);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    Steps(2);
    // Drops the contact with the first ground, so that whatever stands here later comes from the
    // scene change or from the steps after it.
    journal_.clear();
    // The new ground takes the place of the old one, so the ball touches it in the very next step
    // without having to fall.
    engine_.Scenes().Register(1, "Next", [this] { Wall("NewGround", {0.0f, -0.5f}, {10.0f, 1.0f}); });
    engine_.LoadNow(1);
    EXPECT_TRUE(journal_.empty());  // no exit from the old ground while it unloaded
    Steps(1);
    // The whole list is compared, so a late exit from the old ground would fail the test as well.
    EXPECT_EQ(Of("Ball"), std::vector<std::string>{"CollisionEnter NewGround"});
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, 1.0f, 0.05f);
}

TEST_F(Bodies, ABodyAsleepInTheAirFallsOnceItsGravityIsSwitchedOn) {
    Physics2D::SetGravity({0.0f, -10.0f});
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    auto* body = ball->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .canSleep = true});
    ball->AddComponent<CircleCollider2D>();
    Steps(60);  // over a second at rest: Box2D lets it sleep
    // A sleeping body is left out of the simulation, so changing the gravity scale has to wake it
    // or it would hang in the air.
    body->SetGravityScale(1.0f);
    Steps(10);
    // Ten steps at -10 make a fall of about 0.2, so -0.1 is passed clearly once the body is awake.
    EXPECT_LT(body->Position().y, -0.1f);
}

}  // namespace
}  // namespace engine::testing
