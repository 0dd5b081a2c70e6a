/*
 * Checks that SteeringBody gives the same interface over a 2D body, a 3D body or a bare transform.
 * The physics body is added before the wrapper, then velocity and rotation are written through the
 * wrapper and read back, with engine steps between where movement matters. The kind of body
 * decides which axis ConvertVector drops: z in 2D or with no body, y for a 3D body that cannot
 * fly.
 */
#include <gtest/gtest.h>

#include "SteeringFixture.h"
#include "engine/physics/Rigidbody3D.h"

namespace engine::testing {
namespace {

class SteeringBodies : public SteeringTest {};

TEST_F(SteeringBodies, WrapsWhicheverBodyTheObjectHas) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> equip;
        bool is3D;
        glm::vec3 flattened;  // of (1, 2, 3)
    };
    const Case cases[] = {
        {"2D body",
         [](GameObject* o) { o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f}); },
         false,
         {1.0f, 2.0f, 0.0f}},
        {"3D body",
         [](GameObject* o) { o->AddComponent<Rigidbody3D>(Rigidbody3DDef{.useGravity = false}); },
         true,
         {1.0f, 0.0f, 3.0f}},
        {"no body", [](GameObject*) {}, false, {1.0f, 2.0f, 0.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* bot = GameObject::Create(test.name);
        test.equip(bot);
        auto* body = bot->AddComponent<SteeringBody>();
        EXPECT_EQ(body->Is3D(), test.is3D);
        EXPECT_EQ(body->ConvertVector({1.0f, 2.0f, 3.0f}), test.flattened);
        // Ten steps are 0.2 s, so (2, 1) moves the object by (0.4, 0.2). The 3D case keeps its y
        // velocity too: SetVelocity does not flatten as ConvertVector does.
        body->SetVelocity({2.0f, 1.0f, test.is3D ? 1.0f : 0.0f});
        Steps(10);
        EXPECT_NEAR(body->Position().x, 0.4f, 1e-4f);
        EXPECT_NEAR(body->Position().y, 0.2f, 1e-4f);
        EXPECT_EQ(body->Velocity().x, 2.0f);
        body->SetRotationAngle(270.0f);
        EXPECT_NEAR(body->RotationAngle(), 270.0f, 1e-3f);
        Destroy(bot);
        Steps(1);
    }
}

TEST_F(SteeringBodies, AFlyingBodyKeepsItsHeight) {
    GameObject* bot = GameObject::Create("Flyer");
    bot->AddComponent<Rigidbody3D>(Rigidbody3DDef{.useGravity = false});
    auto* body = bot->AddComponent<SteeringBody>();
    // Without this flag a 3D body would give (1, 0, 3), as in the table above.
    body->canFly = true;
    EXPECT_EQ(body->ConvertVector({1.0f, 2.0f, 3.0f}), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(SteeringBodies, ARotationWriteTurnsA2DBodyAboutZ) {
    GameObject* bot = Bot("Bot", {0.0f, 0.0f});
    auto* body = bot->GetComponent<SteeringBody>();
    body->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_NEAR(bot->GetComponent<Rigidbody2D>()->Rotation(), 90.0f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(body->RotationAngle(), 90.0f, 1e-3f);
    // A quarter turn about z carries the right vector from (1, 0, 0) to (0, 1, 0), so the turn has
    // reached the transform.
    EXPECT_NEAR(bot->GetTransform().Right().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
