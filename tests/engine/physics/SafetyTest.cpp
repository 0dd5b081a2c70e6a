/*
 * Checks that physics survives being changed at awkward moments. One test lets probes act on the
 * world from inside collision and trigger callbacks. Another wraps the engine's contact listener
 * to act in the middle of a Box2D step, where the attempt must be refused with an exception. The
 * last reloads the scene while contacts are open and expects no callback, neither then nor in
 * later steps.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "PhysicsFixture.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::testing {
namespace {

class Safety : public PhysicsTest {
protected:
    // A ball resting on the ground inside a trigger zone: every step brings collision and trigger
    // callbacks of each kind to both sides.
    void Stage() {
        Physics2D::SetGravity({0.0f, -10.0f});
        Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
        GameObject* zone = Make("Zone", {0.0f, 1.0f});
        // The zone covers x from -10 to 10 and y from 0 to 2, and the ground's top is at y = 0, so
        // the shuttle that a test adds at x = 5 meets both, just as the ball does.
        zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {20.0f, 2.0f}, .isTrigger = true});
        Probe(zone, "Zone");
        Ball("Ball", {0.0f, 0.5f});
    }
};

// Nine actions, six kinds and two actors make 108 runs. A run passes when no step crashes or
// throws and the wanted callback came at least once.
TEST_F(Safety, CallbacksMayChangeTheWorldInEveryWay) {
    struct Action {
        const char* name;
        std::function<void(GameObject& self)> run;
    };
    const Action actions[] = {
        {"create a body",
         [this](GameObject& self) {
             Ball("Made", {self.GetTransform().Position().x, 3.0f});
         }},
        {"destroy itself",
         [](GameObject& self) {
             Destroy(&self);
         }},
        {"switch itself off and on",
         [](GameObject& self) {
             self.SetActive(false);
             self.SetActive(true);
         }},
        {"switch its collider off",
         [](GameObject& self) {
             self.GetComponent<Collider2D>()->SetEnabled(false);
         }},
        {"change layer",
         [](GameObject& self) {
             self.SetLayer(self.Layer() == 0 ? 5 : 0);
         }},
        {"ignore layers",
         [](GameObject&) {
             Physics2D::IgnoreLayerCollision(0, 5);
         }},
        {"teleport",
         [](GameObject& self) {
             self.GetTransform().SetPosition({1.0f, 0.4f, 0.0f});
         }},
        {"resize and retype",
         [](GameObject& self) {
             // The zone has neither a circle nor a body, so with it as the actor both lookups give
             // null and nothing changes.
             if (auto* circle = self.GetComponent<CircleCollider2D>()) {
                 circle->SetRadius(circle->Radius() * 1.1f);
                 circle->SetTrigger(!circle->IsTrigger());
             }
             if (auto* body = self.GetComponent<Rigidbody2D>()) {
                 body->SetType(body->Type() == BodyType::Dynamic ? BodyType::Kinematic : BodyType::Dynamic);
             }
         }},
        {"remove the body",
         [](GameObject& self) {
             Destroy(self.GetComponent<Rigidbody2D>());
         }},
    };
    const std::string kinds[] = {"CollisionEnter", "CollisionStay", "CollisionExit",
                                 "TriggerEnter",   "TriggerStay",   "TriggerExit"};
    for (const Action& action : actions) {
        for (const std::string& kind : kinds) {
            // The ground only touches, the zone only holds, the shuttle does both.
            const bool collision = kind.rfind("Collision", 0) == 0;
            for (const char* actor : {"Shuttle", collision ? "Ground" : "Zone"}) {
                SCOPED_TRACE(std::string(action.name) + " in " + kind + " of " + actor);
                engine_.LoadNow(0);
                journal_.clear();
                Stage();
                // The shuttle's collider comes and goes, so every kind of callback happens.
                Ref<GameObject> shuttle = Ball("Shuttle", {5.0f, 0.5f});
                int acted = 0;
                for (const char* name : {"Ball", "Zone", "Ground", "Shuttle"}) {
                    auto* probe = GameObject::Find(name)->GetComponent<PhysicsProbe>();
                    // The reaction refers to locals of this run, acted among them, so it may fire
                    // only during the steps below and not while the next run reloads the scene.
                    probe->react = [&, actor](PhysicsProbe& self, const std::string& k, const std::string&) {
                        // Matching callbacks are all counted, but only the first three run the
                        // action, which bounds actions that bring on further callbacks.
                        if (k == kind && self.label == actor && acted++ < 3) {
                            action.run(self.GetGameObject());
                        }
                    };
                }
                for (int step = 0; step < 12; ++step) {
                    // Unless an action interferes, the collider goes off at step 3, on at step 7
                    // and off at step 11, giving exits and fresh enters. An action may have
                    // destroyed the shuttle, hence the check.
                    if (step % 4 == 3 && shuttle.IsValid()) {
                        auto* collider = shuttle->GetComponent<Collider2D>();
                        collider->SetEnabled(!collider->Enabled());
                    }
                    Steps(1);
                }
                EXPECT_GT(acted, 0);
            }
        }
    }
}

// Forwards to the engine's listener and, in the middle of Box2D's step, tries to change the world.
class MeddlingListener final : public b2ContactListener {
public:
    MeddlingListener(b2ContactListener& engine, std::function<void()> meddle)
        : engine_(engine), meddle_(std::move(meddle)) {}
    void BeginContact(b2Contact* contact) override {
        engine_.BeginContact(contact);
        // Box2D has its world locked here. Only a logic_error counts as a refusal; any other
        // exception would escape through the step and fail the test.
        try {
            meddle_();
        } catch (const std::logic_error&) {
            ++refused;
        }
    }
    void EndContact(b2Contact* contact) override { engine_.EndContact(contact); }
    int refused = 0;

private:
    b2ContactListener& engine_;
    std::function<void()> meddle_;
};

TEST_F(Safety, NothingChangesTheBox2DWorldWhileItSteps) {
    Physics2D::SetGravity({0.0f, -10.0f});
    Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    GameObject* ball = Ball("Ball", {0.0f, 3.0f});
    auto* body = ball->GetComponent<Rigidbody2D>();
    auto& world = physics2d::PhysicsWorld2D::Get();
    const std::function<void()> meddles[] = {
        [&] {
            body->SetVelocity({1.0f, 0.0f});
        },
        [&] {
            body->AddForce({1.0f, 0.0f});
        },
        [&] { ball->AddComponent<CircleCollider2D>(); },
        [&] { ball->GetComponent<CircleCollider2D>()->SetEnabled(false); },
        [&] {
            // A query moves nothing, yet in mid-step it has to be refused like the rest.
            Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f);
        },
        [&] {
            Ball("Made", {4.0f, 4.0f});
        },
    };
    for (size_t i = 0; i < std::size(meddles); ++i) {
        SCOPED_TRACE(i);
        const auto& meddle = meddles[i];
        ball->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        Steps(1);  // apart, so the next step begins a contact
        ball->GetTransform().SetPosition({0.0f, 0.45f, 0.0f});
        MeddlingListener listener(world.Contacts(), meddle);
        world.Box2D().SetContactListener(&listener);
        Steps(1);
        // Box2D keeps a bare pointer to its listener, so the engine's own must be back before this
        // round's local one dies.
        world.Box2D().SetContactListener(&world.Contacts());
        EXPECT_EQ(listener.refused, 1);
    }
}

TEST_F(Safety, NoCallbackRunsWhileASceneUnloads) {
    Physics2D::SetGravity({0.0f, -10.0f});
    Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    Ball("Ball", {0.0f, 0.5f});
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    zone->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 3.0f, .isTrigger = true});
    Probe(zone, "Zone");
    // Opens the pairs that unloading could end: ball with ground and ball with zone.
    Steps(2);
    journal_.clear();
    engine_.LoadNow(0);
    EXPECT_TRUE(journal_.empty());
    // Catches exits that were merely put off until the next scene steps.
    Steps(2);
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
}  // namespace engine::testing
