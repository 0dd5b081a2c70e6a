// Cost of a physics step through the engine against bare Box2D on the same scene: 200 dynamic
// circles and 50 kinematic triggers in a walled box, 3000 steps of 0.02 s. The engine's run
// includes its frame, transform sync, trigger pass, layer filter and callbacks; the bare run has a
// listener that counts Box2D's own begin and end calls. The engine should cost at most 1.3 times
// as much. Build with Release flags and run by hand.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kBalls = 200;
constexpr int kTriggers = 50;
constexpr int kSteps = 3000;
constexpr int kChunk = 50;  // steps of one run before the other takes its turn
constexpr int kRounds = 5;
constexpr float kStep = 0.02f;
constexpr float kHalfSide = 15.0f;
constexpr float kBallRadius = 0.35f;
constexpr float kTriggerRadius = 1.0f;

struct Placement {
    float x, y, vx, vy;
};

// The same scene for both runs, from a fixed seed.
struct Layout {
    std::vector<Placement> balls;
    std::vector<Placement> triggers;

    Layout() {
        uint32_t state = 12345u;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        auto place = [&](float speed) {
            const float reach = kHalfSide - 1.0f;
            return Placement{(next() * 2.0f - 1.0f) * reach, (next() * 2.0f - 1.0f) * reach,
                             (next() * 2.0f - 1.0f) * speed, (next() * 2.0f - 1.0f) * speed};
        };
        for (int i = 0; i < kBalls; ++i) {
            balls.push_back(place(6.0f));
        }
        for (int i = 0; i < kTriggers; ++i) {
            triggers.push_back(place(3.0f));
        }
    }
};

// Triggers turn back at the walls: the same rule in both runs.
void Bounce(float& position, float& velocity) {
    const float limit = kHalfSide - kTriggerRadius;
    if ((position > limit && velocity > 0.0f) || (position < -limit && velocity < 0.0f)) {
        velocity = -velocity;
    }
}

class CountingListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    long events = 0;
};

class BareRun {
public:
    explicit BareRun(const Layout& layout) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(&listener_);
        b2BodyDef wallDef;
        b2Body* walls = world_.CreateBody(&wallDef);
        const b2Vec2 corners[4] = {{-kHalfSide, -kHalfSide},
                                   {kHalfSide, -kHalfSide},
                                   {kHalfSide, kHalfSide},
                                   {-kHalfSide, kHalfSide}};
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
            walls->CreateFixture(&edge, 0.0f);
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
            fixture.friction = 0.4f;
            fixture.restitution = 0.9f;
            body->CreateFixture(&fixture);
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
            Bounce(position.x, velocity.x);
            Bounce(position.y, velocity.y);
            trigger->SetLinearVelocity(velocity);
        }
        world_.Step(kStep, 8, 3);
    }

    long Events() const { return listener_.events; }

private:
    b2World world_;
    CountingListener listener_;
    std::vector<b2Body*> triggers_;
};

long engineEvents = 0;

class TriggerMover final : public engine::Component {
public:
    void FixedUpdate() override {
        glm::vec2 velocity = body->Velocity();
        glm::vec2 position = body->Position();
        Bounce(position.x, velocity.x);
        Bounce(position.y, velocity.y);
        body->SetVelocity(velocity);
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++engineEvents; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++engineEvents; }
    engine::Rigidbody2D* body = nullptr;
};

class BallCounter final : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++engineEvents; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++engineEvents; }
};

class EngineRun {
public:
    explicit EngineRun(const Layout& layout) {
        using namespace engine;
        game_.GetTime().fixedDeltaTime = kStep;
        game_.Scenes().Register(0, "Bench", [&layout] {
            GameObject* walls = GameObject::Create("Walls");
            walls->AddComponent<EdgeCollider2D>(EdgeColliderDef{.points = {{-kHalfSide, -kHalfSide},
                                                                           {kHalfSide, -kHalfSide},
                                                                           {kHalfSide, kHalfSide},
                                                                           {-kHalfSide, kHalfSide}},
                                                                .loop = true});
            for (const Placement& p : layout.balls) {
                GameObject* ball = GameObject::Create("Ball");
                ball->GetTransform().SetPosition({p.x, p.y, 0.0f});
                ball->AddComponent<Rigidbody2D>(
                    Rigidbody2DDef{.angularDrag = 0.0f, .velocity = {p.vx, p.vy}});
                ball->AddComponent<CircleCollider2D>(CircleColliderDef{
                    .radius = kBallRadius, .material = {.friction = 0.4f, .bounciness = 0.9f}});
                ball->AddComponent<BallCounter>();
            }
            for (const Placement& p : layout.triggers) {
                GameObject* trigger = GameObject::Create("Trigger");
                trigger->GetTransform().SetPosition({p.x, p.y, 0.0f});
                auto* body = trigger->AddComponent<Rigidbody2D>(Rigidbody2DDef{
                    .type = BodyType::Kinematic, .angularDrag = 0.0f, .velocity = {p.vx, p.vy}});
                trigger->AddComponent<CircleCollider2D>(
                    CircleColliderDef{.radius = kTriggerRadius, .isTrigger = true});
                trigger->AddComponent<TriggerMover>()->body = body;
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
    long bareEvents = 0;
    long engineEvents = 0;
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
    engineEvents = 0;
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
    return {bareTime / kSteps, engineTime / kSteps, bare.Events(), engineEvents};
}

}  // namespace

int main() {
    engine::Log::SetQuiet(true);
    const Layout layout;
    std::vector<Round> rounds;
    for (int round = 0; round < kRounds; ++round) {
        rounds.push_back(Race(layout));
    }
    std::sort(rounds.begin(), rounds.end(),
              [](const Round& a, const Round& b) { return a.engine / a.bare < b.engine / b.bare; });
    const Round& middle = rounds[rounds.size() / 2];
    std::printf("scene: %d dynamic circles, %d kinematic triggers, %d steps of %.2f s; middle of %d rounds\n",
                kBalls, kTriggers, kSteps, kStep, kRounds);
    std::printf("bare Box2D: %8.1f us per step (%ld begin/end calls)\n", middle.bare, middle.bareEvents);
    std::printf("engine:     %8.1f us per step (%ld enter/exit callbacks)\n", middle.engine,
                middle.engineEvents);
    std::printf("ratio:      %8.2f (target: at most 1.30; rounds ranged %.2f to %.2f)\n",
                middle.engine / middle.bare, rounds.front().engine / rounds.front().bare,
                rounds.back().engine / rounds.back().bare);
    return 0;
}
