/*
 * Plays the UFO arena and checks thrust, the trap cycle, hearts and shields, wall flashes, engine
 * sound, bots, the ending and the scene checks. Most tests start a round, stop the trap coroutines
 * and then call the trigger handlers themselves, so that hits come at chosen moments. Time matters
 * throughout: hits on one UFO need more than 0.2 s between them to count, and a destroyed figure
 * goes away only when the harness steps. Results are read from the UFOs, the shared controller,
 * the store and the run report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/steering/WanderBehaviour.h"
#include "minigames/arena/ufo/PoolGameController.h"
#include "minigames/arena/ufo/PoolGameWalls.h"
#include "minigames/arena/ufo/PoolPlayer.h"
#include "minigames/arena/ufo/PoolTrapController.h"
#include "minigames/arena/ufo/PoolTrapGroupscript.h"
#include "minigames/arena/ufo/PoolTrapScript.h"
#include "minigames/arena/ufo/UFOcirclePartScript.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/RunReport.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class UfoArenaTest : public testsupport::RoundFixture {
protected:
    // The seed is fixed by default, so the random waits and pauses repeat from run to run.
    void Start(int players, int needBot = 0, int cups = 0, uint64_t seed = 1) {
        ASSERT_TRUE(
            StartRound("PoolGame", {.players = players, .needBot = needBot, .cups = cups, .seed = seed}));
    }
    PoolGameController& Controller() { return RoundAs<PoolGameController>(); }
    PoolTrapController& Traps() { return *harness_->Find("Main Camera")->GetComponent<PoolTrapController>(); }
    // Holds the trap cycle where it is, so only the test's touches hurt.
    void StopTraps() { Traps().StopAllCoroutines(); }
    // Finds whoever plays the seat. If the person's figure is missing or inactive, the bot list is
    // used, which starts at seat 1: seat 2 in a round for one person is AiPlayer[1]. Seat 0 has no
    // bot to fall back on, so it may be asked for only while its figure exists.
    PoolPlayer& Ufo(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<PoolPlayer>();
    }
    engine::Collider2D& ATrap() { return *Traps().GroupScript[0]->PoolScript[0]->Col; }
    // Calls the UFO's handler directly, so nothing has to overlap the trap.
    void Touch(PoolPlayer& ufo) { ufo.OnTriggerEnter2D(ATrap()); }
    // Lost hearts stay in the list as inactive objects, so the size of the list says nothing about
    // the hits taken.
    static int HeartsShown(const PoolPlayer& ufo) {
        return static_cast<int>(
            std::count_if(ufo.MyHearts.begin(), ufo.MyHearts.end(),
                          [](const engine::ObjectRef& heart) { return heart->ActiveSelf(); }));
    }
    // Five counted touches, far enough apart.
    void KnockOut(PoolPlayer& ufo) {
        // The 0.25 s step clears the 0.2 s in which further touches are ignored. It also follows
        // the fifth touch, so a UFO that exploded is destroyed on return and the reference must
        // not be used again.
        for (int hit = 0; hit < 5; ++hit) {
            Touch(ufo);
            harness_->StepSeconds(0.25f);
        }
    }
};

TEST_F(UfoArenaTest, ThrustIsAForceSoAUfoSpeedsUpGlidesOnAndPushesOthers) {
    Start(4);
    StopTraps();
    PoolPlayer& red = Ufo(0);
    harness_->HoldStick(0, {1.0f, 0.0f});
    harness_->StepSeconds(0.1f);
    // Sampled after 0.1 s and again after 0.5 s of thrust. A velocity set outright would give a
    // ratio near 1, a steady force without drag about 5, so a factor of two tells them apart.
    const float early = red.rb->Velocity().x;
    harness_->StepSeconds(0.4f);
    const float later = red.rb->Velocity().x;
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(later, early * 2.0f) << "it gathers speed instead of jumping to it";
    EXPECT_NEAR(red.rb->Velocity().y, 0.0f, 0.05f);
    harness_->ReleaseStick(0);
    harness_->StepSeconds(0.2f);
    EXPECT_GT(red.rb->Velocity().x, later * 0.5f) << "it glides on after the stick is let go";

    // Red rams Blue across the bottom of the arena.
    PoolPlayer& blue = Ufo(1);
    // Measured now, after the first part of the test, so that earlier movement does not count as a
    // push.
    const float blueStart = blue.GetTransform().Position().x;
    harness_->HoldStick(0, {1.0f, 0.0f});
    ASSERT_TRUE(harness_->StepUntil(
        [&] { return blue.GetTransform().Position().x > blueStart + 0.05f || blue.rb->Velocity().x > 0.1f; },
        6.0f))
        << "Blue is pushed";
}

TEST_F(UfoArenaTest, GroupZeroLightsFirstAtTwoSecondsAndHurtsOnlyAfterArming) {
    // LoadRound, because the 2 s of darkness are counted from the scene's beginning.
    LoadRound("PoolGame", {.players = 4});
    PoolTrapScript& trap = *Traps().GroupScript[0]->PoolScript[0];
    harness_->StepSeconds(1.95f);
    EXPECT_EQ(Traps().LitGroup(), -1) << "all dark for the first 2 s";
    ASSERT_TRUE(harness_->StepUntil([&] { return Traps().LitGroup() == 0; }, 0.2f));
    EXPECT_FALSE(trap.Hurts());
    // Counted from the lighting, the checks fall at 0.12 s and 0.18 s, so arming has to happen
    // between them.
    harness_->StepSeconds(0.12f);
    EXPECT_FALSE(trap.Hurts()) << "not yet armed";
    harness_->StepSeconds(0.06f);
    EXPECT_TRUE(trap.Hurts());
    // This reaches 4.88 s after the lighting, still within the 5 s; the wait that follows allows
    // the group to go dark by about 5.18 s.
    harness_->StepSeconds(4.7f);
    EXPECT_EQ(Traps().LitGroup(), 0);
    ASSERT_TRUE(harness_->StepUntil([&] { return Traps().LitGroup() == -1; }, 0.3f)) << "5 s on";
    EXPECT_FALSE(trap.Hurts());
    ASSERT_TRUE(harness_->StepUntil([&] { return Traps().LitGroup() != -1; }, 0.55f))
        << "a pause of 0.1-0.5 s";
    // The assertion above guarantees that a group is lit, so LitGroup() can serve as an index
    // here. No trap outside that group may hurt.
    for (const auto& group : Traps().GroupScript) {
        for (const auto& each : group->PoolScript) {
            EXPECT_FALSE(each->Hurts() && group.Get() != Traps().GroupScript[Traps().LitGroup()].Get());
        }
    }
}

TEST_F(UfoArenaTest, FiveHitsPutTheHeartsOutOneByOneAndTheLastExplodes) {
    Start(4);
    StopTraps();
    PoolPlayer& green = Ufo(2);
    // Taken while the UFO exists, so that its destruction can be checked without touching green
    // again.
    const engine::ObjectRef figure(&green.GetGameObject());
    for (int hit = 0; hit < 4; ++hit) {
        Touch(green);
        // The first hit puts out icon 4, leaving four hearts and liveCount 3; the fourth puts out
        // icon 1, leaving one heart and liveCount 0. liveCount thus runs one below the hearts
        // shown, and zero still means alive.
        EXPECT_FALSE(green.MyHearts[4 - hit]->ActiveSelf()) << "icon " << 4 - hit << " goes first";
        EXPECT_EQ(HeartsShown(green), 4 - hit);
        EXPECT_EQ(green.liveCount, 3 - hit);
        harness_->StepSeconds(0.25f);
    }
    EXPECT_FALSE(green.IsOut());
    Touch(green);
    EXPECT_TRUE(green.IsOut());
    EXPECT_EQ(HeartsShown(green), 0);
    EXPECT_FLOAT_EQ(harness_->Find("Main Camera")->GetComponent<shell::CameraShake>()->shakeDuration, 0.25f);
    // No step has run since the explosion, so green still exists and can take this call.
    Touch(green);  // another trap in the same frame
    EXPECT_EQ(std::count(Controller().Names.begin(), Controller().Names.end(), "PlayerGreen"), 1)
        << "it drops out once";
    harness_->Step(2);
    EXPECT_FALSE(figure.IsValid()) << "the UFO is gone";
    EXPECT_EQ(Controller().Players.size(), 3u);
}

TEST_F(UfoArenaTest, TouchesWithinTwoTenthsOfASecondCountOnceAndARingPartShieldsItsUfo) {
    Start(4);
    StopTraps();
    PoolPlayer& red = Ufo(0);
    Touch(red);
    harness_->StepSeconds(0.1f);
    Touch(red);
    EXPECT_EQ(HeartsShown(red), 4) << "two touches 0.1 s apart cost one heart";
    // The third touch comes 0.25 s after the first but 0.15 s after the second. It counts, so an
    // ignored touch does not extend the pause.
    harness_->StepSeconds(0.15f);
    Touch(red);
    EXPECT_EQ(HeartsShown(red), 3);

    PoolPlayer& blue = Ufo(1);
    auto* part = blue.GetGameObject().GetComponentInChildren<UFOcirclePartScript>();
    ASSERT_NE(part, nullptr);
    const engine::ObjectRef piece(&part->GetGameObject());
    // The part has to be hit before the hull: its touch starts the shield, while an unshielded
    // hull touch would cost a heart at once.
    part->OnTriggerEnter2D(ATrap());
    Touch(blue);
    EXPECT_EQ(HeartsShown(blue), 5) << "the hull touch right after the ring part costs nothing";
    harness_->Step(1);
    EXPECT_FALSE(piece.IsValid()) << "the part broke off";
    harness_->StepSeconds(0.25f);
    Touch(blue);
    EXPECT_EQ(HeartsShown(blue), 4) << "the shield lasts only 0.2 s";
}

TEST_F(UfoArenaTest, AWallFlashesOnceForTouchesWithinItsFlashAndRecordsThem) {
    Start(4);
    StopTraps();
    PoolGameWalls& wall = *harness_->Find("WallLeft")->GetComponent<PoolGameWalls>();
    harness_->StepSeconds(0.5f);  // past the wall's reading of its colours
    const engine::Color own = wall.MySprite->GetColor();
    engine::Collider2D& hull = *Ufo(0).GetComponent<engine::Collider2D>();
    EXPECT_FALSE(Controller().IsTouch);
    wall.OnTriggerEnter2D(hull);
    EXPECT_TRUE(Controller().IsTouch);
    harness_->StepSeconds(0.1f);
    EXPECT_EQ(wall.MySprite->GetColor(), engine::Color::White());
    wall.OnTriggerEnter2D(*Ufo(1).GetComponent<engine::Collider2D>());
    // Now 0.22 s have passed since the first touch but only 0.12 s since the second, so a flash
    // still running here would point to the second one.
    harness_->StepSeconds(0.12f);
    EXPECT_EQ(wall.MySprite->GetColor(), own)
        << "the second touch neither restarted nor lengthened the flash";
    EXPECT_FALSE(wall.isAnimation);
}

TEST_F(UfoArenaTest, TheEngineHumRisesWithSpeedAndFallsAfterAStop) {
    Start(1, 1);
    StopTraps();
    PoolPlayer& bot = Ufo(1);
    bot.IsSMove = false;  // hold the bot so only the test moves it
    bot.SteeringBasics->IsSMove = false;
    bot.Flocking->SetEnabled(false);
    // 7 / 3.5 = 2, plus the base of 0.7, gives a pitch of 2.7. The 30 used further down would give
    // about 9.3 and is held at 3.0.
    bot.rb->SetVelocity({7.0f, 0.0f});
    harness_->Step(2);
    EXPECT_NEAR(bot.MySource->Pitch(), 2.7f, 0.06f) << "0.7 plus one per 3.5 units per second";
    EXPECT_FLOAT_EQ(bot.MySource->Volume(), 0.3f);
    bot.rb->SetVelocity({30.0f, 0.0f});
    harness_->Step(2);
    EXPECT_FLOAT_EQ(bot.MySource->Pitch(), 3.0f) << "never above the top";
    bot.rb->SetVelocity({0.0f, 0.0f});
    // A kinematic body does not answer to forces, so the UFO stays at rest while the pitch sinks.
    bot.rb->SetType(engine::BodyType::Kinematic);
    harness_->StepSeconds(0.2f);
    // The pitch sinks gradually while the volume has already dropped: 0.2 s takes off more than
    // 0.3, and the bottom of 0.7 is reached within 1.7 s.
    EXPECT_LT(bot.MySource->Pitch(), 3.0f - 0.3f);
    EXPECT_FLOAT_EQ(bot.MySource->Volume(), 0.1f);
    harness_->StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bot.MySource->Pitch(), 0.7f);

    // A person who lets go hears the engine quietly even while the UFO still drifts.
    PoolPlayer& red = Ufo(0);
    red.rb->SetVelocity({7.0f, 0.0f});
    harness_->Step(2);
    EXPECT_FLOAT_EQ(red.MySource->Volume(), 0.1f);
    // The speed was there before; holding the stick is what makes the engine loud for a person.
    harness_->HoldStick(0, {1.0f, 0.0f});
    harness_->Step(2);
    EXPECT_FLOAT_EQ(red.MySource->Volume(), 0.3f);
}

TEST_F(UfoArenaTest, BotsWaitThenRamOtherUfosButNeverThemselves) {
    Start(1, 1, 0, 7);
    StopTraps();
    harness_->Step(1);
    for (int seat = 1; seat < 4; ++seat) {
        PoolPlayer& bot = Ufo(seat);
        EXPECT_GE(bot.RandomValue, 0.5f);
        EXPECT_LE(bot.RandomValue, 1.5f);
        EXPECT_TRUE(bot.SteeringBasics->IsSMove) << "roaming while it waits";
    }
    bool chased = false;
    for (int frame = 0; frame < 180; ++frame) {
        harness_->Step(1);
        for (int seat = 1; seat < 4; ++seat) {
            PoolPlayer& bot = Ufo(seat);
            // Empty while the bot roams, so the checks below apply just to the frames of a chase.
            engine::GameObject* target = bot.Puck.Get();
            if (target == nullptr) {
                continue;
            }
            EXPECT_GE(bot.StartTimer, bot.RandomValue) << "no chase during the wait";
            // The target may be a part hanging below a UFO, so the climb to the topmost parent is
            // needed to see whose it is. Comparing the target itself would miss a bot chasing its
            // own ring.
            const engine::Transform* root = &target->GetTransform();
            while (root->Parent() != nullptr) {
                root = root->Parent();
            }
            EXPECT_NE(&root->Owner(), &bot.GetGameObject()) << "a bot never chases itself";
            EXPECT_FALSE(bot.SteeringBasics->IsSMove);
            chased = true;
        }
    }
    // Without this the test would pass even if no bot ever picked a target.
    EXPECT_TRUE(chased);
}

// A person alone whose red UFO wins, with no wall touched all scene, earns achievement 41.
TEST_F(UfoArenaTest, AchievementFortyOneNeedsARedWinAloneWithoutAWallTouch) {
    struct Case {
        bool touched;
        int cups;
        int unlocked;
    };
    for (const Case c : {Case{false, 0, 1}, Case{true, 0, 0}, Case{false, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "touched " << c.touched << ", mode " << c.cups);
        Start(1, 1, c.cups);
        StopTraps();
        // The bots are hit in turn within one frame and then share the wait. On the fifth pass all
        // three can still be reached, because no step runs between their explosions.
        for (int hit = 0; hit < 5; ++hit) {
            for (int seat = 1; seat < 4; ++seat) {
                Touch(Ufo(seat));
            }
            // Set on each pass, since a bot reaching a wall during the following step could raise
            // the flag again.
            Controller().IsTouch = c.touched;  // the bots' own bumps are not what this case is about
            harness_->StepSeconds(0.25f);
        }
        ASSERT_FALSE(shell::RunReport::Outcome().is_null());
        EXPECT_EQ(Controller().PlayerName, "PlayerRed");
        EXPECT_EQ(harness_->Store().GetInt("Achive41"), c.unlocked);
        if (c.cups != 0) {
            EXPECT_EQ(NewCounts()[0], 3);
        }
        KnockOut(Ufo(0));
        EXPECT_FALSE(Ufo(0).IsOut()) << "the traps no longer count once the round is over";
    }
}

TEST_F(UfoArenaTest, WithThePersonOutTheEndingButtonFinishesTheRound) {
    Start(1, 1);
    StopTraps();
    // KnockOut ends with a 0.25 s step, so the canvas is checked that soon after the explosion and
    // again 3.25 s after it.
    KnockOut(Ufo(0));
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
    harness_->StepSeconds(3.0f);
    ASSERT_TRUE(Controller().EndGameCanvas->ActiveSelf()) << "3 s after the only person is out";
    ASSERT_TRUE(harness_->Press("EndGameRound"));
    harness_->Step(1);
    ASSERT_FALSE(shell::RunReport::Outcome().is_null());
    EXPECT_NE(Controller().PlayerName, "PlayerRed");
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
}

TEST_F(UfoArenaTest, MissingHeartsOrTrapGroupsAreAnErrorWhenTheSceneIsBuilt) {
    Start(4);
    PoolPlayer& red = Ufo(0);
    EXPECT_NO_THROW(red.CheckSceneData());
    // Five hearts are required, one per hit, so a list of four has to be refused.
    red.MyHearts.resize(4);
    EXPECT_THROW(red.CheckSceneData(), std::logic_error);
    EXPECT_NO_THROW(Traps().CheckSceneData());
    Traps().GroupScript.clear();
    EXPECT_THROW(Traps().CheckSceneData(), std::logic_error);
}

}  // namespace
}  // namespace minigames
