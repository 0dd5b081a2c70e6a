/*
 * Puts steering units on small bots and checks where they end up, how fast they move and what they
 * ask of the steering component. A test builds its objects, adds the units, sets their targets and
 * then advances the engine with Steps, at 0.02 s a frame. Where positions alone would not show
 * which path was taken, the tests read the counters in TestSteering or the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SteeringFixture.h"
#include "engine/platform/Log.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/steering/EvadeBehaviour.h"
#include "engine/steering/FleeBehaviour.h"
#include "engine/steering/FleeSteering.h"
#include "engine/steering/FlockingBehaviour.h"
#include "engine/steering/InterposeBehaviour.h"
#include "engine/steering/LookWhereYoureGoingBehaviour.h"
#include "engine/steering/PursueBehaviour.h"
#include "engine/steering/SeekBehaviour.h"
#include "engine/steering/WanderBehaviour.h"

namespace engine::testing {
namespace {

class Behaviours : public SteeringTest {};

TEST_F(Behaviours, SeekThenArriveReachesThePointAndStops) {
    GameObject* bot = Bot("Bot", {-6.0f, 2.0f});
    auto* seek = bot->AddComponent<SeekBehaviour>();
    seek->targetPosition = {4.0f, -1.0f, 0.0f};
    auto* arrive = bot->AddComponent<ArriveBehaviour>();
    arrive->targetPosition = seek->targetPosition;
    arrive->SetEnabled(false);
    // The bot's own code hands over from one unit to the other near the goal.
    int steps = 0;
    // The gap starts at about 10.4. Closing it to 1.5 takes roughly 130 steps at the 3.5 speed
    // cap, so the limit of 500 is there to end the loop if the bot never arrives.
    while (glm::distance(Where(bot), glm::vec2(4.0f, -1.0f)) > 1.5f && steps < 500) {
        Steps(1);
        ++steps;
    }
    ASSERT_LT(steps, 500);
    seek->SetEnabled(false);
    arrive->SetEnabled(true);
    Steps(150);
    EXPECT_NEAR(Where(bot).x, 4.0f, 0.02f);
    EXPECT_NEAR(Where(bot).y, -1.0f, 0.02f);
    EXPECT_LT(glm::length(bot->GetComponent<SteeringBody>()->Velocity()), 0.05f);
    auto* steering = bot->GetComponent<TestSteering>();
    EXPECT_EQ(steering->steers, steps + 150);  // one unit on at a time, one acceleration per step
    EXPECT_EQ(steering->looks, steering->steers);
}

TEST_F(Behaviours, ASeekerFollowsItsTargetObject) {
    GameObject* prey = GameObject::Create("Prey");
    prey->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    GameObject* bot = Bot("Bot", {0.0f, 0.0f});
    bot->AddComponent<SeekBehaviour>()->target = prey;
    Steps(20);
    // The prey jumps after 0.4 s of travel along x. A unit that had kept the first position would
    // gain no y velocity, so the check below shows that the position is read again while running.
    prey->GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    Steps(40);
    EXPECT_GT(bot->GetComponent<SteeringBody>()->Velocity().y, 2.0f);
}

TEST_F(Behaviours, FleeRunsFromAThreatInsideThePanicDistanceOnly) {
    GameObject* threat = GameObject::Create("Threat");
    GameObject* near = Bot("Near", {1.0f, 1.0f});
    near->AddComponent<FleeBehaviour>()->target = threat;
    GameObject* far = Bot("Far", {-8.0f, 0.0f});
    far->AddComponent<FleeBehaviour>()->target = threat;
    Steps(50);
    const glm::vec2 away = Where(near);
    EXPECT_GT(glm::length(away), 3.0f);
    EXPECT_NEAR(away.x, away.y, 0.01f);  // straight away from the threat
    // Exact equality works because a bot that is not steered keeps zero velocity. This one starts
    // 8 from the threat, the near one about 1.4.
    EXPECT_EQ(Where(far), glm::vec2(-8.0f, 0.0f));
}

TEST_F(Behaviours, AFlockingGroupKeepsItsSeparationAndStaysTogether) {
    std::vector<GameObject*> flock;
    // Neighbours start about 0.11 apart, far inside the separation radius of 1. The alternating y
    // keeps the birds off a single line, where pushes between them would have no sideways part.
    for (int i = 0; i < 6; ++i) {
        GameObject* bot = Bot("Bird" + std::to_string(i),
                              {0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2)});
        auto* unit = bot->AddComponent<FlockingBehaviour>();
        unit->separationRadius = 1.0f;
        unit->neighbourRadius = 4.0f;
        flock.push_back(bot);
    }
    Steps(300);
    float nearest = 1e9f;
    float widest = 0.0f;
    for (size_t i = 0; i < flock.size(); ++i) {
        for (size_t j = i + 1; j < flock.size(); ++j) {
            const float d = glm::distance(Where(flock[i]), Where(flock[j]));
            nearest = std::min(nearest, d);
            widest = std::max(widest, d);
        }
    }
    EXPECT_GT(nearest, 0.7f);  // most of the separation radius
    EXPECT_LT(widest, 3.0f);   // all within sight of each other
}

TEST_F(Behaviours, ALoneFlockerWandersAndWanderingRepeatsForTheSameSeed) {
    auto run = [this](const std::string& name, bool flocking) {
        // Each run starts again from the empty scene, so the bot's name is what differs between
        // the wander runs.
        engine_.LoadNow(0);
        GameObject* bot = Bot(name, {0.0f, 0.0f});
        if (flocking) {
            bot->AddComponent<FlockingBehaviour>();
        } else {
            bot->AddComponent<WanderBehaviour>();
        }
        std::vector<glm::vec2> path;
        for (int i = 0; i < 60; ++i) {
            Steps(1);
            path.push_back(Where(bot));
        }
        return path;
    };
    const auto first = run("Ufo", false);
    EXPECT_EQ(run("Ufo", false), first);
    EXPECT_NE(run("OtherUfo", false), first);
    EXPECT_GT(glm::length(first.back()), 1.0f);
    EXPECT_GT(glm::length(run("Ufo", true).back()), 1.0f);
}

TEST_F(Behaviours, WanderTakesTheRandomSourceItIsGiven) {
    GameObject* bot = Bot("Bot", {0.0f, 0.0f});
    auto* wander = bot->AddComponent<WanderBehaviour>();
    int draws = 0;
    wander->random = [&draws] {
        ++draws;
        return 0.5f;  // no nudge at all: the spot stays where it is
    };
    Steps(30);
    EXPECT_GT(draws, 0);
    // With no nudge the bot heads straight along +x for the 0.6 s.
    EXPECT_GT(Where(bot).x, 0.5f);
    EXPECT_NEAR(Where(bot).y, 0.0f, 1e-4f);
}

TEST_F(Behaviours, PursueCatchesAMovingTarget) {
    GameObject* prey = Bot("Prey", {3.0f, 0.0f});
    prey->GetComponent<TestSteering>()->maxVelocity = 2.0f;
    prey->GetComponent<SteeringBody>()->SetVelocity({0.0f, 2.0f, 0.0f});
    GameObject* hunter = Bot("Hunter", {0.0f, 0.0f});
    hunter->AddComponent<PursueBehaviour>()->target = prey->GetComponent<SteeringBody>();
    float closest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        // Keeps the smallest gap of the run, as the hunter may overshoot and end farther away. At
        // speeds of 3.5 and 2, with a gap of 3 across the prey's path, a perfect intercept takes
        // about 1.04 s, well inside the 4 s given.
        closest = std::min(closest, glm::distance(Where(prey), Where(hunter)));
    }
    EXPECT_LT(closest, 0.3f);
}

// Notes each point it is asked to flee from and returns a fixed acceleration that can be
// recognised in the resulting velocity.
class RecordingFlee : public Component, public FleeSteering {
public:
    std::vector<glm::vec3> asked;
    glm::vec3 GetSteering(const glm::vec3& targetPosition) override {
        asked.push_back(targetPosition);
        return {0.0f, -1.0f, 0.0f};
    }
};

TEST_F(Behaviours, EvadeFleesFromWhereTheThreatWillBe) {
    GameObject* threat = Bot("Threat", {0.0f, 0.0f});
    threat->GetComponent<SteeringBody>()->SetVelocity({1.0f, 0.0f, 0.0f});
    GameObject* plain = Bot("Plain", {0.0f, 2.0f});
    plain->AddComponent<EvadeBehaviour>()->target = threat->GetComponent<SteeringBody>();
    GameObject* own = Bot("Own", {0.0f, -2.0f});
    own->AddComponent<EvadeBehaviour>()->target = threat->GetComponent<SteeringBody>();
    auto* flee = own->AddComponent<RecordingFlee>();
    Steps(1);
    ASSERT_EQ(flee->asked.size(), 1u);
    // 2 away, standing still: it looks the full second ahead, to where the threat will be then.
    EXPECT_NEAR(flee->asked[0].x, 1.0f, 1e-4f);
    // The fixed acceleration of -1 over one 0.02 s step gives -0.02, so the evade unit used this
    // component's answer.
    EXPECT_NEAR(own->GetComponent<SteeringBody>()->Velocity().y, -0.02f, 1e-4f);
    // Plain has no flee component, so the unit works out the direction itself: from (1, 0) to (0,
    // 2) is (-1, 2), hence the negative x. Fleeing (0, 0) would leave x at 0.
    const glm::vec3 v = plain->GetComponent<SteeringBody>()->Velocity();
    EXPECT_GT(v.y, 0.0f);
    EXPECT_LT(v.x, 0.0f);  // away from (1, 0), not from (0, 0)
}

TEST_F(Behaviours, InterposeAndLookWhereYoureGoingGoToTheSteeringComponent) {
    GameObject* a = Bot("A", {-2.0f, 0.0f});
    GameObject* b = Bot("B", {2.0f, 0.0f});
    GameObject* keeper = Bot("Keeper", {0.0f, -3.0f});
    auto* unit = keeper->AddComponent<InterposeBehaviour>();
    unit->target1 = a->GetComponent<SteeringBody>();
    unit->target2 = b->GetComponent<SteeringBody>();
    keeper->AddComponent<LookWhereYoureGoingBehaviour>();
    Steps(10);
    auto* steering = keeper->GetComponent<TestSteering>();
    EXPECT_EQ(steering->interposes, 10);
    EXPECT_EQ(steering->looks, 20);  // the unit's own look and the look unit's
    // The midpoint of A and B is (0, 0), so the keeper must rise.
    EXPECT_GT(Where(keeper).y, -3.0f);
}

TEST_F(Behaviours, AUnitWithoutASteeringComponentSaysSoOnceAndWaits) {
    LogCapture log;
    // This object has the wrapper but nothing to receive accelerations. One message over five
    // steps shows that the unit does not repeat it each frame.
    GameObject* lone = GameObject::Create("Lone");
    lone->AddComponent<SteeringBody>();
    lone->AddComponent<SeekBehaviour>()->targetPosition = {5.0f, 0.0f, 0.0f};
    Steps(5);
    EXPECT_EQ(log.Count("has no steering component"), 1);
    EXPECT_EQ(lone->GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(Behaviours, BadSceneDataIsRepairedAtStart) {
    LogCapture log;
    GameObject* bot = Bot("Bot", {0.0f, 0.0f});
    auto* flee = bot->AddComponent<FleeBehaviour>();
    flee->panicDistance = -1.0f;
    // NaN fails every ordered comparison, so a plain test for values below zero would let it
    // through.
    flee->maxAcceleration = NAN;
    Steps(1);
    EXPECT_EQ(flee->panicDistance, 3.5f);
    EXPECT_EQ(flee->maxAcceleration, 10.0f);
    EXPECT_EQ(log.Count("FleeBehaviour"), 2);
}

}  // namespace
}  // namespace engine::testing
