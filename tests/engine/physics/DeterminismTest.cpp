/*
 * Runs one crowded physics scene twice, each time in an engine of its own, and expects the same
 * record from both runs. The scene's builder gives probes the address of a local journal, 150
 * frames fill it with callbacks, and the final ball positions are added as text. Comparing the two
 * journals covers the order of the callbacks as well as the places.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

namespace engine::testing {
namespace {

// A busy little scene run in a fresh engine: balls bouncing in a box, kinematic triggers sweeping
// through, a zone and a ledge. Returns everything the callbacks saw and where the balls ended.
std::vector<std::string> RunScene() {
    std::vector<std::string> journal;
    auto engine = std::make_unique<Engine>();
    engine->Scenes().Register(0, "Busy", [&journal] {
        // Set inside the builder, because loading a scene starts it with zero gravity.
        Physics2D::SetGravity({0.0f, -5.0f});
        GameObject* box = GameObject::Create("Box");
        box->AddComponent<EdgeCollider2D>(EdgeColliderDef{
            .points = {{-5.0f, -5.0f}, {5.0f, -5.0f}, {5.0f, 5.0f}, {-5.0f, 5.0f}}, .loop = true});
        auto probe = [&journal](GameObject* object) {
            auto* p = object->AddComponent<PhysicsProbe>();
            p->label = object->Name();
            p->journal = &journal;
        };
        for (int i = 0; i < 12; ++i) {
            GameObject* ball = GameObject::Create("Ball" + std::to_string(i));
            // Balls start 0.7 apart with a diameter of 0.6, so none overlap. Speeds run from 3 for
            // ball 0 through 0 for ball 6 to -2.5 for ball 11, which drives the two halves into
            // each other.
            ball->GetTransform().SetPosition(
                {-4.0f + 0.7f * static_cast<float>(i), 3.0f - 0.3f * static_cast<float>(i % 3), 0.0f});
            ball->AddComponent<Rigidbody2D>(
                Rigidbody2DDef{.velocity = {3.0f - 0.5f * static_cast<float>(i), 0.0f}});
            ball->AddComponent<CircleCollider2D>(
                CircleColliderDef{.radius = 0.3f, .material = {.bounciness = 0.8f}});
            probe(ball);
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* sweeper = GameObject::Create("Sweeper" + std::to_string(i));
            sweeper->GetTransform().SetPosition({-4.0f, -3.0f + 3.0f * static_cast<float>(i), 0.0f});
            sweeper->AddComponent<Rigidbody2D>(
                Rigidbody2DDef{.type = BodyType::Kinematic, .velocity = {2.0f, 0.0f}});
            sweeper->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.8f, .isTrigger = true});
            probe(sweeper);
        }
        GameObject* zone = GameObject::Create("Zone");
        zone->GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
        zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {10.0f, 2.0f}, .isTrigger = true});
        probe(zone);
        GameObject* ledge = GameObject::Create("Ledge");
        ledge->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        ledge->GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
        ledge->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {4.0f, 0.3f}});
        probe(ledge);
    });
    engine->LoadNow(0);
    // 150 frames of 0.02 s make 3 s, in which a sweeper moves 6 units, from x = -4 to 2.
    for (int i = 0; i < 150; ++i) {
        engine->RunFrame(0.02f);
    }
    for (int i = 0; i < 12; ++i) {
        const glm::vec3 p = GameObject::Find("Ball" + std::to_string(i))->GetTransform().Position();
        // to_string keeps six decimals, so a smaller difference between the runs would not show.
        journal.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
    }
    // The probes hold the journal's address, so the engine goes before the journal is handed to
    // the caller.
    engine.reset();
    return journal;
}

TEST(PhysicsDeterminism, TheSameSceneRunTwiceGivesTheSameCallbacksAndPlaces) {
    const auto first = RunScene();
    // Two empty journals would be equal too. This shows that the scene was busy, as the positions
    // make up just 12 entries.
    EXPECT_GT(first.size(), 200u);
    const auto second = RunScene();
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace engine::testing
