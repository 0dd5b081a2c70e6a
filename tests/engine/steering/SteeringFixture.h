/*
 * Supplies the world that steering tests run in: an engine with an empty scene, a fixed-step clock
 * and ready-made 2D bots. Units on a bot ask TestSteering for an acceleration through Seek, Arrive
 * or Interpose and hand one back through Steer, which turns it into velocity on the SteeringBody.
 * The counters record those calls so that tests can check them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine::testing {

// A bare steering component for the tests: velocity += acceleration x step, capped; Seek and Arrive
// in their plainest form. It counts what the units ask of it.
class TestSteering : public Component, public SteeringReceiver {
public:
    float maxVelocity = 3.5f;
    float maxAcceleration = 10.0f;
    float slowRadius = 1.0f;
    float stopRadius = 0.01f;
    int steers = 0;
    int looks = 0;
    int interposes = 0;

    // At 10 units of acceleration a 0.02 s step adds 0.2, so a bot at rest reaches the 3.5 cap in
    // 18 steps. The cap shortens the vector and keeps its direction.
    void Steer(const glm::vec3& acceleration) override {
        ++steers;
        SteeringBody& body = Body();
        glm::vec3 velocity = body.Velocity() + acceleration * Time::DeltaTime();
        if (glm::length(velocity) > maxVelocity) {
            velocity = glm::normalize(velocity) * maxVelocity;
        }
        body.SetVelocity(velocity);
    }
    void LookWhereYoureGoing() override { ++looks; }
    glm::vec3 Seek(const glm::vec3& target) override {
        const glm::vec3 d = Body().ConvertVector(target - Body().Position());
        // Full acceleration at any distance, so a seeker does not brake at its target. The length
        // check avoids normalizing a zero vector, which would give NaN.
        return glm::length(d) > 1e-6f ? glm::normalize(d) * maxAcceleration : glm::vec3(0.0f);
    }
    glm::vec3 Arrive(const glm::vec3& target) override {
        SteeringBody& body = Body();
        const glm::vec3 d = body.ConvertVector(target - body.Position());
        const float distance = glm::length(d);
        // Inside the stop radius the body is halted directly. Returning here also keeps the
        // division by distance below away from zero.
        if (distance < stopRadius) {
            body.SetVelocity(glm::vec3(0.0f));
            return glm::vec3(0.0f);
        }
        const float speed = distance > slowRadius ? maxVelocity : maxVelocity * distance / slowRadius;
        // The acceleration that would reach the wanted velocity in 0.1 s. At distance 0.5 the
        // wanted speed is 1.75; a body closing at 2 gets -2.5, while one at rest would need 17.5
        // and is held to 10.
        glm::vec3 wanted = (d / distance * speed - body.Velocity()) / 0.1f;
        if (glm::length(wanted) > maxAcceleration) {
            wanted = glm::normalize(wanted) * maxAcceleration;
        }
        return wanted;
    }
    glm::vec3 Interpose(SteeringBody& a, SteeringBody& b) override {
        ++interposes;
        return Seek(0.5f * (a.Position() + b.Position()));
    }

private:
    // The object must carry a SteeringBody, since the result is dereferenced unchecked.
    SteeringBody& Body() { return *GetComponent<SteeringBody>(); }
};

class SteeringTest : public ::testing::Test {
protected:
    SteeringTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.LoadNow(0);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(0.02f);
        }
    }

    // A 2D bot: a dynamic body without gravity, its wrapper and the test steering component.
    GameObject* Bot(const std::string& name, const glm::vec2& position) {
        GameObject* bot = GameObject::Create(name);
        bot->GetTransform().SetPosition({position.x, position.y, 0.0f});
        bot->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        // A trigger reports overlaps without pushing, so bots are moved apart by steering and not
        // by contacts.
        bot->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.2f, .isTrigger = true});
        bot->AddComponent<SteeringBody>();
        bot->AddComponent<TestSteering>();
        return bot;
    }

    static glm::vec2 Where(GameObject* object) {
        const glm::vec3 p = object->GetTransform().Position();
        return {p.x, p.y};
    }

    // The test framework builds a new fixture for each test, so each one gets its own engine.
    Engine engine_;
};

}  // namespace engine::testing
