/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and what
 * reaches the draw list. A test starts from a quiet definition, changes the settings it is about,
 * creates the system and then advances time with Frames. The expected counts rest on 60 frames per
 * second, so a rate of 60 gives one particle per frame. Where playing on awake is switched off,
 * Emit supplies the particles instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine::testing {
namespace {

class Particles : public RenderTest {
protected:
    ParticleSystem* MakeSystem(ParticleSystemDef def, const char* name = "effect") {
        return GameObject::Create(name)->AddComponent<ParticleSystem>(std::move(def));
    }
    // Emits nothing by itself, and the 10 second lifetime outlasts the frames the tests run, so
    // the particle count equals the number emitted unless a test shortens the lifetime. The fixed
    // seed makes runs repeatable.
    static ParticleSystemDef Quiet() {
        return {.startLifetime = FloatRange::Constant(10.0f), .rateOverTime = 0.0f, .seed = 7};
    }
};

TEST_F(Particles, BurstsEmitTheirCountOncePerCycle) {
    ParticleSystemDef def = Quiet();
    def.duration = 1.0f;
    def.bursts = {{0.0f, 10}, {0.5f, 5}};
    ParticleSystem* system = MakeSystem(def);
    // The burst at time 0 fires within the first frame.
    Frames(1);
    EXPECT_EQ(system->ParticleCount(), 10);
    Frames(30);  // past 0.5 s
    EXPECT_EQ(system->ParticleCount(), 15);
    // 59 frames are about 0.98 s, still inside the first cycle, so neither burst may fire again.
    Frames(28);
    EXPECT_EQ(system->ParticleCount(), 15);
    // 61 frames are about 1.02 s; the burst at 0 has fired again and the one at 0.5 has not, so 15
    // + 10 = 25.
    Frames(2);  // into the second cycle
    EXPECT_EQ(system->ParticleCount(), 25);
}

TEST_F(Particles, RateOverTimeEmitsThatManyPerSecond) {
    struct RateCase {
        float rate;
        int frames;
        int expected;
    };
    // Fractions of a particle add up across frames: 5 per second over 11 frames is about 0.92,
    // which is not yet a whole particle.
    const RateCase cases[] = {{10.0f, 60, 10}, {30.0f, 30, 15}, {60.0f, 1, 1}, {5.0f, 11, 0}, {0.0f, 120, 0}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.rate);
        ParticleSystemDef def = Quiet();
        def.rateOverTime = c.rate;
        ParticleSystem* system = MakeSystem(def);
        Frames(c.frames);
        EXPECT_EQ(system->ParticleCount(), c.expected);
        // Removes the system so that it does not keep running during the next case.
        Destroy(&system->GetGameObject());
    }
}

TEST_F(Particles, MaxParticlesCapsEmissionAndDeadParticlesMakeRoom) {
    ParticleSystemDef def = Quiet();
    def.startLifetime = FloatRange::Constant(0.5f);
    def.rateOverTime = 600.0f;
    def.maxParticles = 50;
    ParticleSystem* system = MakeSystem(def);
    // At 600 per second ten particles are due per frame, 200 in all. None has reached its 0.5 s
    // lifetime after 20 frames, so the cap alone holds the count at 50.
    Frames(20);
    EXPECT_EQ(system->ParticleCount(), 50);
    system->Stop();
    // 31 frames are about 0.52 s, just longer than the lifetime, so even a particle emitted right
    // before Stop has died.
    Frames(31);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, ANonLoopingSystemStopsEmittingAfterItsDurationAndLetsParticlesDie) {
    ParticleSystemDef def = Quiet();
    def.duration = 0.5f;
    def.looping = false;
    def.startLifetime = FloatRange::Constant(1.0f);
    def.rateOverTime = 25.0f;
    ParticleSystem* system = MakeSystem(def);
    // Just past the 0.5 s duration. 25 per second over that time is 12.5, which gives 12 whole
    // particles.
    Frames(31);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 12);
    // A system that has stopped playing is still alive while it has particles; one more second
    // outlasts the last of them.
    EXPECT_TRUE(system->IsAlive());
    Frames(60);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(Particles, StopKeepsOrClearsLiveParticlesAndEmitWorksStopped) {
    ParticleSystemDef def = Quiet();
    def.playOnAwake = false;
    ParticleSystem* system = MakeSystem(def);
    Frames(5);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Emit adds its particles at once, without waiting for a frame and without the system playing.
    system->Emit(12);
    EXPECT_EQ(system->ParticleCount(), 12);
    system->Stop(ParticleStop::StopEmitting);
    Frames(1);
    EXPECT_EQ(system->ParticleCount(), 12);
    system->Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, EmissionSwitchedOffStopsNewParticlesWhilePlaying) {
    ParticleSystemDef def = Quiet();
    def.rateOverTime = 60.0f;
    ParticleSystem* system = MakeSystem(def);
    Frames(10);
    // The ten frames without emission are not made up later: 10 before and 10 after give 20, not
    // 30.
    system->SetEmissionEnabled(false);
    Frames(10);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_TRUE(system->IsPlaying());
    system->SetEmissionEnabled(true);
    Frames(10);
    EXPECT_EQ(system->ParticleCount(), 20);
}

TEST_F(Particles, APausedGameFreezesParticles) {
    ParticleSystemDef def = Quiet();
    def.rateOverTime = 30.0f;
    def.startLifetime = FloatRange::Constant(0.5f);
    ParticleSystem* system = MakeSystem(def);
    // 20 frames are about 0.33 s, so there are live particles and none has reached its 0.5 s
    // lifetime.
    Frames(20);
    const int count = system->ParticleCount();
    const glm::vec2 first = system->Particles().front().position;
    Time::SetTimeScale(0.0f);
    // Two seconds' worth of frames is four times the lifetime, so particles that still aged would
    // be gone.
    Frames(120);
    EXPECT_EQ(system->ParticleCount(), count);
    EXPECT_EQ(system->Particles().front().position, first);
    Time::SetTimeScale(1.0f);
    // The first particle is now about 0.35 s old, so it is still at the front and must have moved
    // on.
    Frames(1);
    EXPECT_NE(system->Particles().front().position, first);
}

TEST_F(Particles, SwitchingTheObjectOffStopsAndClearsAndOnPlaysAgain) {
    ParticleSystemDef def = Quiet();
    def.rateOverTime = 60.0f;
    ParticleSystem* system = MakeSystem(def);
    Frames(10);
    system->GetGameObject().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
    Frames(10);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Playing starts again from an empty system, so ten more frames give 10 particles, not 20.
    system->GetGameObject().SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    Frames(10);
    EXPECT_EQ(system->ParticleCount(), 10);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhenTheEmitterMovesLocalOnesFollow) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        SCOPED_TRACE(space == SimulationSpace::World ? "world" : "local");
        ParticleSystemDef def = Quiet();
        def.playOnAwake = false;
        // With no speed and no radius the particle sits exactly on the emitter, so any offset seen
        // later comes from moving the emitter.
        def.startSpeed = FloatRange::Constant(0.0f);
        def.shape = {.kind = ParticleShapeKind::Circle, .radius = 0.0f};
        def.simulationSpace = space;
        ParticleSystem* system = MakeSystem(def);
        system->Emit(1);
        // Moved after the particle was emitted: in world space it stays at the origin, in local
        // space it is seen at (4, 0).
        system->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
        const glm::vec2 seen = system->WorldPosition(system->Particles().front());
        EXPECT_EQ(seen, space == SimulationSpace::World ? glm::vec2(0.0f) : glm::vec2(4.0f, 0.0f));
        Destroy(&system->GetGameObject());
        // Destruction takes effect at the end of the frame, so one must pass before the next case.
        Frames(1);
    }
}

TEST_F(Particles, GravityAndVelocityOverLifetimeMoveParticles) {
    ParticleSystemDef def = Quiet();
    def.playOnAwake = false;
    def.startSpeed = FloatRange::Constant(0.0f);
    def.shape.radius = 0.0f;
    def.gravityModifier = 1.0f;
    def.velocityOverLifetime = {2.0f, 0.0f};
    def.velocitySpace = SimulationSpace::World;
    def.simulationSpace = SimulationSpace::World;
    ParticleSystem* system = MakeSystem(def);
    system->Emit(1);
    // One second at 2 units per second moves x by 2. The limits on y are wide enough to allow for
    // gravity being applied in steps.
    Frames(60);
    const glm::vec2 p = system->Particles().front().position;
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_LT(p.y, -4.0f);  // about g / 2 after a second
    EXPECT_GT(p.y, -5.5f);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleSystemDef def = Quiet();
    def.rateOverTime = 50.0f;
    def.startSpeed = FloatRange::Between(1.0f, 4.0f);
    def.startColor = ColorRange::Between(Color::White(), Color::Black());
    ParticleSystem* a = MakeSystem(def, "a");
    ParticleSystem* b = MakeSystem(def, "b");
    Frames(30);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int i = 0; i < a->ParticleCount(); ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_EQ(a->Particles()[i].color, b->Particles()[i].color);
    }
    // Between two colours means a blend of them, each particle its own.
    EXPECT_NE(a->Particles()[0].color, a->Particles()[1].color);
}

TEST_F(Particles, LiveParticlesReachTheDrawListAtTheirWorldPlaces) {
    ParticleSystemDef def = Quiet();
    def.playOnAwake = false;
    def.startSpeed = FloatRange::Constant(0.0f);
    def.startSize = FloatRange::Constant(0.5f);
    def.shape.radius = 0.0f;
    def.sprite = "Ring";
    def.sortingLayer = "sd";
    ParticleSystem* system = MakeSystem(def);
    system->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    system->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    system->Emit(3);
    const RenderList& list = List();
    // The three particles share one render item, whose first and count mark its range in the
    // list's particle array.
    ASSERT_EQ(list.items.size(), 1u);
    const RenderItem& item = list.items[0];
    EXPECT_EQ(item.kind, RenderItemKind::Particles);
    EXPECT_EQ(item.sortingLayer, Render().Layers().IndexOf("sd"));
    EXPECT_EQ(item.count, 3u);
    EXPECT_EQ(list.particles[item.first].position, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(list.particles[item.first].size, 1.0f);  // local space: scaled with the emitter
}

TEST_F(Particles, BadSettingsAreLoggedAndRepaired) {
    LogCapture log;
    ParticleSystemDef def = Quiet();
    def.duration = -1.0f;
    def.startLifetime = {3.0f, 1.0f};
    def.rateOverTime = std::nanf("");
    // Bursts are checked against the repaired duration of 5 s: the one at 9 s lies beyond it and
    // the negative count is invalid, which leaves one.
    def.bursts = {{0.2f, 5}, {9.0f, 5}, {0.1f, -1}};
    def.maxParticles = -5;
    ParticleSystem* system = MakeSystem(def);
    const ParticleSystemDef checked = system->Def();
    EXPECT_EQ(checked.duration, 5.0f);
    // A range given the wrong way round is swapped, not dropped.
    EXPECT_EQ(checked.startLifetime.min, 1.0f);
    EXPECT_EQ(checked.startLifetime.max, 3.0f);
    EXPECT_EQ(checked.rateOverTime, 0.0f);
    EXPECT_EQ(checked.bursts.size(), 1u);
    EXPECT_EQ(checked.maxParticles, 0);
    EXPECT_GE(log.Lines().size(), 4u);
}

}  // namespace
}  // namespace engine::testing
