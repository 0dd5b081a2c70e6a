/*
 * Checks a pool that hands out its objects in a fixed rotation, places them and then notifies
 * them. The fixture builds a poller with one pool of three balls and one of size zero, and steps a
 * frame so the queues exist before a test spawns. The balls record each notification, which lets
 * the tests see both the count and the order of the steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "shell/pools/IPolledObject.h"
#include "shell/pools/ObjectPoller.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

// Remembers where it was when its pool handed it out.
class Ball : public engine::Component, public IPolledObject {
public:
    int spawns = 0;
    // No test spawns at this position, so a callback that didn't come can't look like one that
    // did.
    glm::vec3 seenAt{-1.0f};
    void OnObjectSpawn() override {
        ++spawns;
        // Read inside the callback: if the pool notified before placing the object, this would
        // hold the old position.
        seenAt = GetTransform().Position();
    }
};

class ObjectPollerTest : public ::testing::Test {
protected:
    ObjectPollerTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(0, "Pools", [this] {
            poller_ = engine::GameObject::Create("Main Camera")->AddComponent<ObjectPoller>();
            engine::Template ball{"Ball", [] {
                                      engine::GameObject* made = engine::GameObject::Create("Ball");
                                      made->AddComponent<Ball>();
                                      return made;
                                  }};
            // The pools are given after the component was added, so the queues can't be filled on
            // adding it; this has to come before the frame stepped below.
            poller_->pools = {{"Ball", ball, 3}, {"Empty", ball, 0}};
        });
        harness_.Load("Pools");
        harness_.Step(1);
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    engine::GameObject* Spawn(std::string_view tag, float x) {
        // glm takes w first, so this is the identity rotation.
        return poller_->SpawnFromPool(tag, {x, 0, 0}, glm::quat(1, 0, 0, 0));
    }

    testsupport::SceneHarness harness_;
    ObjectPoller* poller_ = nullptr;
};

TEST_F(ObjectPollerTest, HandsOutInStrictRotationEvenWhileInUse) {
    engine::GameObject* a = Spawn("Ball", 1);
    engine::GameObject* b = Spawn("Ball", 2);
    engine::GameObject* c = Spawn("Ball", 3);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // With three balls the fourth request wraps around to the first: a goes from x = 1 to x = 4
    // and has been told twice.
    EXPECT_EQ(Spawn("Ball", 4), a) << "the oldest is taken over although still active";
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetComponent<Ball>()->spawns, 2);
    EXPECT_EQ(a->GetComponent<Ball>()->seenAt, glm::vec3(4, 0, 0)) << "told after it was placed";
    EXPECT_EQ(ObjectPoller::Instance.Get(), poller_);
}

TEST_F(ObjectPollerTest, UnknownTagsAndEmptyPoolsWarnAndGiveNothing) {
    // The capture has to exist before the spawns whose warnings it looks for.
    engine::LogCapture log;
    EXPECT_EQ(Spawn("Nope", 0), nullptr);
    // The tag is known but its pool has size 0. It takes the same path as an unknown tag, down to
    // the message, instead of taking from an empty queue.
    EXPECT_EQ(Spawn("Empty", 0), nullptr);
    EXPECT_TRUE(log.Contains("Pool with tag: Nope doesn't exist."));
    EXPECT_TRUE(log.Contains("Pool with tag: Empty doesn't exist."));
    EXPECT_EQ(poller_->poolDictionary["Ball"].size(), 3u) << "the queues are unchanged";
}

TEST_F(ObjectPollerTest, PooledObjectsStartSwitchedOff) {
    for (const engine::ObjectRef& ref : poller_->poolDictionary["Ball"]) {
        EXPECT_FALSE(ref->ActiveSelf());
    }
}

}  // namespace
}  // namespace shell
