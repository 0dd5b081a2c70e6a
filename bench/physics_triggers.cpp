// Cost of a physics step through the engine against bare Box2D on the same scene, at several
// sizes: N bodies (four in five dynamic circles, one in five kinematic triggers) in a walled box
// that grows with N, 3000 steps of 0.02 s. The engine's run includes its frame, transform sync,
// trigger pass, layer filter and callbacks; the bare run has a listener that counts Box2D's own
// begin and end calls. Both scenes are built alike (masses, friction, bounciness, one fixture per
// wall, triggers that ignore each other), so both move the same to the last bit and report the
// same events. The engine should
// cost at most 1.25 times as much at every size. Build with Release flags and run by hand:
//   physics_triggers [SIZE ...]    (default: 50 100 200 400 800)

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kSteps = 3000;
constexpr int kChunk = 50;  // steps of one run before the other takes its turn
constexpr int kRounds = 5;
constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.35f;
constexpr float kTriggerRadius = 1.0f;
constexpr float kFriction = 0.4f;  // the engine's default material, on the walls too
constexpr float kBounciness = 0.9f;
constexpr int kTriggerLayer = 3;
constexpr int kWallLayer = 4;
constexpr double kTarget = 1.25;

struct Placement {
    float x, y, vx, vy;
};

// The same scene for both runs, from a fixed seed; 250 bodies fill a box of half side 15 as
// densely as any other size fills its own.
struct Layout {
    float halfSide = 15.0f;
    std::vector<Placement> balls;
    std::vector<Placement> triggers;

    explicit Layout(int bodies) : halfSide(15.0f * std::sqrt(static_cast<float>(bodies) / 250.0f)) {
        uint32_t state = 12345u;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        auto place = [&](float speed) {
            const float reach = halfSide - 1.0f;
            return Placement{(next() * 2.0f - 1.0f) * reach, (next() * 2.0f - 1.0f) * reach,
                             (next() * 2.0f - 1.0f) * speed, (next() * 2.0f - 1.0f) * speed};
        };
        const int triggerCount = bodies / 5;
        for (int i = 0; i < bodies - triggerCount; ++i) {
            balls.push_back(place(6.0f));
        }
        for (int i = 0; i < triggerCount; ++i) {
            triggers.push_back(place(3.0f));
        }
    }

    std::vector<b2Vec2> Corners() const {
        return {{-halfSide, -halfSide}, {halfSide, -halfSide}, {halfSide, halfSide}, {-halfSide, halfSide}};
    }
};

// Triggers turn back at the walls: the same rule in both runs.
void Bounce(float limit, float& position, float& velocity) {
    if ((position > limit && velocity > 0.0f) || (position < -limit && velocity < 0.0f)) {
        velocity = -velocity;
    }
}

struct Events {
    long collisions = 0;
    long triggers = 0;
};

class CountingListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Count(*contact); }
    void EndContact(b2Contact* contact) override { Count(*contact); }
    Events events;

private:
    void Count(const b2Contact& contact) {
        if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) {
            ++events.triggers;
        } else {
            ++events.collisions;
        }
    }
};

class BareRun {
public:
    explicit BareRun(const Layout& layout)
        : world_(b2Vec2(0.0f, 0.0f)), limit_(layout.halfSide - kTriggerRadius) {
        world_.SetContactListener(&listener_);
        b2BodyDef wallDef;
        b2Body* walls = world_.CreateBody(&wallDef);
        const std::vector<b2Vec2> corners = layout.Corners();
        for (size_t i = 0; i < corners.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[(i + 1) % corners.size()]);
            b2FixtureDef fixture;
            fixture.shape = &edge;
            fixture.friction = kFriction;
            walls->CreateFixture(&fixture);
        }
        for (const Placement& p : layout.balls) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(p.vx, p.vy);
            def.allowSleep = false;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kBallRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.friction = kFriction;
            fixture.restitution = kBounciness;
            body->CreateFixture(&fixture);
            // A mass of 1, reached as the engine reaches it (to the last bit: a rounding apart in
            // the inertia, and the two runs part ways after a few steps).
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
        for (const Placement& p : layout.triggers) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(p.vx, p.vy);
            def.allowSleep = false;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kTriggerRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            triggers_.push_back(body);
        }
    }

    void Step() {
        for (b2Body* trigger : triggers_) {
            b2Vec2 position = trigger->GetPosition();
            b2Vec2 velocity = trigger->GetLinearVelocity();
            Bounce(limit_, position.x, velocity.x);
            Bounce(limit_, position.y, velocity.y);
            trigger->SetLinearVelocity(velocity);
        }
        world_.Step(kStep, 8, 3);
    }

    Events Counted() const { return listener_.events; }

private:
    b2World world_;
    CountingListener listener_;
    std::vector<b2Body*> triggers_;
    float limit_;
};

Events engineEvents;

class TriggerMover final : public engine::Component {
public:
    void FixedUpdate() override {
        glm::vec2 velocity = body->Velocity();
        glm::vec2 position = body->Position();
        Bounce(limit, position.x, velocity.x);
        Bounce(limit, position.y, velocity.y);
        body->SetVelocity(velocity);
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++engineEvents.triggers; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++engineEvents.triggers; }
    engine::Rigidbody2D* body = nullptr;
    float limit = 0.0f;
};

// Both balls of a pair hear of it; it counts once, as Box2D's one call does.
class BallCounter final : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Count(collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { Count(collision); }

private:
    void Count(const engine::Collision2D& collision) {
        const engine::GameObject* other = collision.gameObject.Get();
        if (other->GetComponent<BallCounter>() == nullptr || &GetGameObject() < other) {
            ++engineEvents.collisions;
        }
    }
};

class EngineRun {
public:
    explicit EngineRun(const Layout& layout) {
        using namespace engine;
        game_.GetTime().fixedDeltaTime = kStep;
        game_.Scenes().Register(0, "Bench", [&layout] {
            // Box2D never pairs a kinematic sensor with another or with a static wall; the engine's
            // trigger pass would, so the layers keep them apart.
            Physics2D::IgnoreLayerCollision(kTriggerLayer, kTriggerLayer);
            Physics2D::IgnoreLayerCollision(kTriggerLayer, kWallLayer);
            const std::vector<b2Vec2> corners = layout.Corners();
            for (size_t i = 0; i < corners.size(); ++i) {
                const b2Vec2 from = corners[i];
                const b2Vec2 to = corners[(i + 1) % corners.size()];
                GameObject* wall = GameObject::Create("Wall");
                wall->SetLayer(kWallLayer);
                wall->AddComponent<EdgeCollider2D>(EdgeColliderDef{.points = {{from.x, from.y}, {to.x, to.y}},
                                                                   .material = {.friction = kFriction}});
            }
            for (const Placement& p : layout.balls) {
                GameObject* ball = GameObject::Create("Ball");
                ball->GetTransform().SetPosition({p.x, p.y, 0.0f});
                ball->AddComponent<Rigidbody2D>(
                    Rigidbody2DDef{.angularDrag = 0.0f, .velocity = {p.vx, p.vy}});
                ball->AddComponent<CircleCollider2D>(CircleColliderDef{
                    .radius = kBallRadius, .material = {.friction = kFriction, .bounciness = kBounciness}});
                ball->AddComponent<BallCounter>();
            }
            for (const Placement& p : layout.triggers) {
                GameObject* trigger = GameObject::Create("Trigger");
                trigger->SetLayer(kTriggerLayer);
                trigger->GetTransform().SetPosition({p.x, p.y, 0.0f});
                auto* body = trigger->AddComponent<Rigidbody2D>(Rigidbody2DDef{
                    .type = BodyType::Kinematic, .angularDrag = 0.0f, .velocity = {p.vx, p.vy}});
                trigger->AddComponent<CircleCollider2D>(
                    CircleColliderDef{.radius = kTriggerRadius, .isTrigger = true});
                auto* mover = trigger->AddComponent<TriggerMover>();
                mover->body = body;
                mover->limit = layout.halfSide - kTriggerRadius;
            }
        });
        game_.LoadNow(0);
        game_.RunFrame(0.0f);  // the pending Start calls
    }

    // One frame of one fixed step.
    void Step() { game_.RunFrame(kStep); }

private:
    engine::Engine game_;
};

struct Round {
    double bare = 0.0;  // microseconds per step
    double engine = 0.0;
    Events bareEvents;
    Events engineEvents;
    double Ratio() const { return engine / bare; }
};

// The processor time this thread has used, so time spent waiting for the processor while other
// programs run is not counted against either side.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Both runs live side by side and take turns every few steps, so that whatever else the machine
// does slows them alike.
Round Race(const Layout& layout) {
    BareRun bare(layout);
    EngineRun wrapped(layout);
    engineEvents = {};
    double bareTime = 0.0;
    double engineTime = 0.0;
    for (int done = 0; done < kSteps; done += kChunk) {
        const double start = ThreadMicroseconds();
        for (int i = 0; i < kChunk; ++i) {
            bare.Step();
        }
        const double middle = ThreadMicroseconds();
        for (int i = 0; i < kChunk; ++i) {
            wrapped.Step();
        }
        bareTime += middle - start;
        engineTime += ThreadMicroseconds() - middle;
    }
    return {bareTime / kSteps, engineTime / kSteps, bare.Counted(), engineEvents};
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 10 || size > 5000) {
            std::fprintf(stderr,
                         "physics_triggers: a size is a number of bodies from 10 to 5000, not \"%s\"\n",
                         argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        sizes = {50, 100, 200, 400, 800};
    }
    std::printf("engine against bare Box2D: %d steps of %.2f s, middle of %d rounds, thread CPU time\n",
                kSteps, kStep, kRounds);
    std::printf("%6s %10s %10s %7s %12s %22s %22s\n", "bodies", "bare us", "engine us", "ratio", "range",
                "bare begin/end", "engine enter/exit");
    std::printf("%6s %10s %10s %7s %12s %22s %22s\n", "", "per step", "per step", "", "", "(solid, sensor)",
                "(collision, trigger)");
    bool met = true;
    for (int size : sizes) {
        const Layout layout(size);
        std::vector<Round> rounds;
        for (int round = 0; round < kRounds; ++round) {
            rounds.push_back(Race(layout));
        }
        std::sort(rounds.begin(), rounds.end(),
                  [](const Round& a, const Round& b) { return a.Ratio() < b.Ratio(); });
        const Round& middle = rounds[rounds.size() / 2];
        met = met && middle.Ratio() <= kTarget;
        const std::string range = std::to_string(rounds.front().Ratio()).substr(0, 4) + "-" +
                                  std::to_string(rounds.back().Ratio()).substr(0, 4);
        const std::string bareEvents =
            std::to_string(middle.bareEvents.collisions) + ", " + std::to_string(middle.bareEvents.triggers);
        const std::string ownEvents = std::to_string(middle.engineEvents.collisions) + ", " +
                                      std::to_string(middle.engineEvents.triggers);
        std::printf("%6d %10.1f %10.1f %7.2f %12s %22s %22s\n", size, middle.bare, middle.engine,
                    middle.Ratio(), range.c_str(), bareEvents.c_str(), ownEvents.c_str());
        std::fflush(stdout);
    }
    std::printf("target: at most %.2f at every size: %s\n", kTarget, met ? "met" : "NOT met");
    return 0;
}
