/*
 * Checks the field that pushes bodies away from a point or pulls them toward it. The bodies have
 * no gravity and start at rest, so any speed they have after a few steps comes from the effector.
 * One test varies force, distance, layer and body type; the other covers bodies with several
 * colliders, the body carrying the effector, and switching it off.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/PointEffector2D.h"

namespace engine::testing {
namespace {

class PointEffector : public PhysicsTest {
protected:
    Rigidbody2D* Body(const std::string& name, const glm::vec2& at, int layer = 0,
                      BodyType type = BodyType::Dynamic) {
        GameObject* object = Make(name, at);
        object->SetLayer(layer);
        auto* body = object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = type, .gravityScale = 0.0f});
        object->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.25f});
        return body;
    }
    // The settings are written after the component is added, so they must be in place before the
    // next step. Layers is a bit mask: 1u << 3 reaches bodies on layer 3.
    PointEffector2D* Effector(const glm::vec2& at, float force, float radius, uint32_t layers) {
        auto* effector = Make("Effector", at)->AddComponent<PointEffector2D>();
        effector->forceMagnitude = force;
        effector->radius = radius;
        effector->layers = layers;
        return effector;
    }
};

TEST_F(PointEffector, PushesOrPullsTheDynamicBodiesOfItsLayersWithinItsRadius) {
    struct Case {
        float force;
        glm::vec2 at;
        int layer;
        BodyType type;
        float expectedSign;  // of the velocity along +x after the steps: + away, - toward, 0 untouched
    };
    // Each later case changes one thing from the first. At x = 3 a circle of radius 0.25 begins at
    // 2.75, clear of the field's radius of 2.
    for (const Case& c : {Case{5.0f, {1.5f, 0.0f}, 3, BodyType::Dynamic, 1.0f},
                          Case{-5.0f, {1.5f, 0.0f}, 3, BodyType::Dynamic, -1.0f},
                          Case{5.0f, {3.0f, 0.0f}, 3, BodyType::Dynamic, 0.0f},  // beyond the radius
                          Case{5.0f, {1.5f, 0.0f}, 4, BodyType::Dynamic, 0.0f},  // another layer
                          Case{5.0f, {1.5f, 0.0f}, 3, BodyType::Kinematic, 0.0f}}) {
        SCOPED_TRACE(c.force + 10.0f * c.at.x + 100.0f * static_cast<float>(c.layer));
        // Starts each case from an empty scene, as an effector left from the case before would
        // push this body too.
        engine_.LoadNow(0);
        PointEffector2D* effector = Effector({0.0f, 0.0f}, c.force, 2.0f, 1u << 3);
        Rigidbody2D* body = Body("Body", c.at, c.layer, c.type);
        Steps(10);
        const float vx = body->Velocity().x;
        if (c.expectedSign == 0.0f) {
            EXPECT_FLOAT_EQ(vx, 0.0f);
        } else {
            // Multiplying by the sign lets one comparison serve both directions: a pull giving
            // -0.3 becomes 0.3.
            EXPECT_GT(vx * c.expectedSign, 0.05f);
        }
        EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-4f) << "along the line from the effector";
        (void)effector;
    }
}

TEST_F(PointEffector, PushesEachBodyOnceAndSparesItsOwnAndWorksOnlyWhileOn) {
    // On the effector's layer and at its very centre, so only the rule about its own body can
    // spare it.
    Rigidbody2D* carrier = Body("Carrier", {0.0f, 0.0f}, 3);
    auto* effector = carrier->GetGameObject().AddComponent<PointEffector2D>();
    effector->forceMagnitude = 4.0f;
    effector->radius = 3.0f;
    effector->layers = 1u << 3;
    // One body with three colliders inside, one with one: both move alike.
    Rigidbody2D* many = Body("Many", {1.0f, 0.0f}, 3);
    // The parts lie evenly above and below the axis and are on the affected layer, so each would
    // qualify for a push of its own.
    for (float dy : {0.1f, -0.1f}) {
        GameObject* part = Make("Part", {1.0f, dy}, &many->GetGameObject());
        part->SetLayer(3);
        part->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.1f});
    }
    Rigidbody2D* one = Body("One", {-1.0f, 0.0f}, 3);
    Steps(10);
    EXPECT_NEAR(carrier->Velocity().x, 0.0f, 1e-4f) << "the carrier is not pushed by its own field";
    // Mass times speed is compared because the two bodies may differ in mass. Both start 1 unit
    // away on opposite sides, hence the minus sign.
    EXPECT_NEAR(many->Velocity().x * many->Mass(), -one->Velocity().x * one->Mass(), 1e-3f)
        << "a body is pushed once, whatever number of its colliders is inside";
    effector->SetEnabled(false);
    const glm::vec2 before = one->Velocity();
    Steps(10);
    // Switching the field off ends the push but does not brake: the body keeps the speed it had.
    EXPECT_NEAR(one->Velocity().x, before.x, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
