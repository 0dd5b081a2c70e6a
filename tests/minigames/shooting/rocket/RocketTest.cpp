/*
 * Drives rounds in the two rocket arenas and checks damage, knock-outs, pickups, crates, mummies,
 * placing and achievements. Many tests park the four figures in the corners so that nothing is hit
 * by chance, then create rockets, crates or packs from their templates and step the harness until
 * the effect shows. Results are read from the figures, the controller's Names and the stored
 * settings. Broken crates and figures that are out leave the scene, so tests hold checked
 * references to crates and look other objects up by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/common/SpawnPointSpawner.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/MummyParentScript.h"
#include "minigames/shooting/rocket/RocketFigures.h"
#include "minigames/shooting/rocket/RocketGameController.h"
#include "minigames/shooting/rocket/RocketPlayer.h"
#include "minigames/shooting/rocket/RocketPrefabScript.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class RocketTest : public testsupport::RoundFixture {
protected:
    // Four people who stand still unless a test moves them.
    void Start(const char* scene = "RocketGame", int players = 4,
               std::vector<std::pair<std::string, int>> settings = {}, int cups = 0) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .cups = cups, .settings = std::move(settings)}));
    }
    RocketGameController& Controller() { return RoundAs<RocketGameController>(); }
    // Falls back to the bot's figure when the person's is missing or inactive; seat 0 has no bot
    // to fall back on. A knocked-out figure is inactive as well, so asking again after a hit may
    // give a different figure: take the reference first and keep it.
    RocketPlayer& Figure(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<RocketPlayer>();
    }
    // Puts the figures where nothing else is, far from each other.
    void Park() {
        const glm::vec2 spots[] = {{-7.6f, -3.9f}, {7.6f, -3.9f}, {-7.6f, 3.9f}, {7.6f, 3.9f}};
        for (int seat = 0; seat < 4; ++seat) {
            Figure(seat).rb->SetPosition(spots[seat]);
        }
        // The step carries the new body positions into the transforms, which tests read next to
        // place things around a figure.
        Harness().Step();
    }
    // A rocket at `at` flying toward `heading` degrees.
    static RocketPrefabScript& Fire(glm::vec2 at, float heading) {
        // The heading turns about z: 0 degrees flies right and 90 flies up.
        engine::GameObject* rocket = engine::Instantiate(FlyingRocketTemplate(), {at, 0.0f},
                                                         engine::QuaternionFromEuler({0.0f, 0.0f, heading}));
        return *rocket->GetComponent<RocketPrefabScript>();
    }
    // Returns a checked reference because the crate may be destroyed while the test still holds
    // it.
    static engine::Ref<BoxScript> Crate(bool tnt, bool nitro, glm::vec2 at) {
        engine::GameObject* crate =
            engine::Instantiate(CrateTemplate(tnt, nitro), {at, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return crate->GetComponent<BoxScript>();
    }
    // A crate that has been broken: handed back, and gone at the end of that frame.
    static bool Broken(const engine::Ref<BoxScript>& crate) {
        // Validity is tested first, since a destroyed crate cannot be asked whether it was handed
        // back.
        return !crate.IsValid() || crate->IsHandedBack();
    }
};

TEST_F(RocketTest, TheTutorialShowsOnceForBothArenasAndTheCountdownWaitsForIt) {
    // Loads without starting, so the panel is still up. The 3 s wait is well beyond the countdown,
    // which ends between 1.1 and 1.3 s after the panel closes, so IsStart staying false shows that
    // the panel holds it back.
    LoadRound("RocketGame", {.players = 4});
    Harness().Step(2);
    ASSERT_TRUE(Controller().IsTutorial);
    Harness().StepSeconds(3.0f);
    EXPECT_FALSE(Controller().IsStart) << "nothing starts behind the panel";
    ASSERT_TRUE(Harness().Press("CloseTutorial"));
    EXPECT_EQ(engine::Settings::GetInt("RocketTutorial"), 1);
    Harness().StepSeconds(1.1f);
    EXPECT_FALSE(Controller().IsStart);
    Harness().StepSeconds(0.2f);
    EXPECT_TRUE(Controller().IsStart);

    // Closing the panel in the first arena stored the flag as 1, and the second arena goes by the
    // same flag.
    Harness().Load("RocketGame2");
    Harness().Step(2);
    EXPECT_FALSE(Controller().IsTutorial);
}

TEST_F(RocketTest, ARocketHitCostsTwentyDropsTheRocketAndKnocksOutForASecondAndAHalf) {
    Start();
    Park();
    RocketPlayer& target = Figure(1);
    target.IsHaveRocket = true;
    engine::SetActive(target.MyRocket, true);
    const glm::vec2 at(target.GetTransform().Position());
    Fire(at + glm::vec2(-2.0f, 0.0f), 0.0f);
    Harness().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(target.Health, 80.0f);
    EXPECT_FALSE(target.IsHaveRocket);
    EXPECT_FALSE(target.MyRocket->ActiveSelf());
    EXPECT_FALSE(target.GetGameObject().ActiveSelf()) << "knocked out";
    EXPECT_EQ(engine::GameObject::Find("FlyingRocket"), nullptr);
    // The clock is now at 1.8 s from the shot, enough for a hit within the first 0.3 s plus 1.5 s
    // of knock-out. The empty Names shows that being knocked out is not the same as going out.
    Harness().StepSeconds(1.3f);
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Controller().Names.empty());
}

TEST_F(RocketTest, ARocketBouncesOffAWallByReflectionFacesItsNewWayAndLivesTwoAndAHalfSeconds) {
    Start();
    Park();
    // Up and to the right into the top edge (y = 4.4) from the middle of the yard's open lane.
    RocketPrefabScript& rocket = Fire({-1.5f, 3.6f}, 45.0f);
    auto* body = rocket.GetComponent<engine::Rigidbody2D>();
    // A few steps let the rocket take up its flight velocity before it is recorded for the
    // comparison.
    Harness().Step(3);
    const glm::vec2 before = body->Velocity();
    ASSERT_GT(before.y, 0.0f);
    ASSERT_TRUE(Harness().StepUntil([&] { return body->Velocity().y < 0.0f; }, 0.5f));
    const glm::vec2 after = body->Velocity();
    // A horizontal edge reflects the vertical part alone: a 45 degree flight of (v, v) becomes (v,
    // -v).
    EXPECT_NEAR(after.x, before.x, 0.05f);
    EXPECT_NEAR(after.y, -before.y, 0.05f);
    const glm::vec3 right = rocket.GetTransform().Right();
    EXPECT_NEAR(right.x, after.x / glm::length(after), 0.01f);
    EXPECT_NEAR(right.y, after.y / glm::length(after), 0.01f);
    Harness().StepSeconds(2.5f - 0.2f);
    EXPECT_EQ(engine::GameObject::Find("FlyingRocket"), nullptr) << "gone at 2.5 s, bounces or not";
}

TEST_F(RocketTest, HealthStaysWithinNoughtAndAHundredAndAFigureGoesOutOnce) {
    Start();
    Park();
    RocketPlayer& figure = Figure(0);
    figure.Health = 98.0f;
    engine::Instantiate(HealthPackTemplate(), figure.GetTransform().Position(), glm::quat(1, 0, 0, 0));
    Harness().Step(3);
    EXPECT_FLOAT_EQ(figure.Health, 100.0f) << "98 + 5 is clamped to 100";
    EXPECT_FLOAT_EQ(figure.HealthBar->GetTransform().LocalScale().x, 1.0f);

    // Two hits in one step: the second still counts, but the figure is out and placed once.
    RocketPlayer& weak = Figure(2);
    // Kept aside before the hits, because the bar is read after the figure itself has left the
    // scene.
    const engine::ObjectRef bar = weak.HealthBar;
    weak.Health = 30.0f;
    // 30 - 20 leaves 10, and the second hit would give -10, which is held at 0. Both come before
    // the next step, yet Names must gain a single entry.
    weak.TakeDamage();
    weak.TakeDamage();
    EXPECT_TRUE(weak.IsOut());
    Harness().Step(2);
    ASSERT_EQ(Controller().Names.size(), 1u);
    EXPECT_EQ(Controller().Names[0], "PlayerGreen");
    EXPECT_EQ(engine::GameObject::Find("PlayerGreen"), nullptr);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(RocketTest, AFigureTakesOneRocketAndASecondPickupIsUsedUp) {
    Start();
    Park();
    RocketPlayer& figure = Figure(0);
    const glm::vec3 at = figure.GetTransform().Position();
    for (int pickup = 0; pickup < 2; ++pickup) {
        // The pickup appears 0.6 away and the figure then moves 0.3 toward it, so they touch
        // through movement. Going back afterwards lets the second pass begin the same way, now
        // with a rocket already carried.
        engine::Instantiate(RocketPickupTemplate(), at + glm::vec3(0.6f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
        Harness().Step();
        figure.rb->SetPosition(glm::vec2(at) + glm::vec2(0.3f, 0.0f));
        Harness().Step(3);
        EXPECT_TRUE(figure.IsHaveRocket);
        EXPECT_TRUE(figure.MyRocket->ActiveSelf());
        EXPECT_EQ(engine::GameObject::Find("RocketPickup"), nullptr) << "pickup " << pickup;
        figure.rb->SetPosition(glm::vec2(at));
        Harness().Step();
    }
}

TEST_F(RocketTest, OnlyADiagonalStickArmsAShotWhichLeavesAMomentAfterTheRelease) {
    Start();
    Park();
    RocketPlayer& figure = Figure(0);
    figure.IsHaveRocket = true;
    engine::SetActive(figure.MyRocket, true);
    Harness().HoldStick(0, {0.0f, 1.0f});
    Harness().Step(10);
    Harness().ReleaseStick(0);
    Harness().Step(20);
    EXPECT_EQ(engine::GameObject::Find("FlyingRocket"), nullptr) << "straight up arms nothing";
    EXPECT_TRUE(figure.IsHaveRocket);

    Harness().HoldStick(0, {0.7f, 0.7f});
    Harness().Step(10);
    EXPECT_TRUE(figure.IsClick);
    Harness().ReleaseStick(0);
    // The release hides the carried rocket but launches nothing yet. The shot appears after about
    // 0.13 s, and the two extra steps below allow for rounding to whole frames.
    Harness().Step();
    EXPECT_FALSE(figure.MyRocket->ActiveSelf()) << "hidden at the release";
    EXPECT_EQ(engine::GameObject::Find("FlyingRocket"), nullptr);
    Harness().StepSeconds(0.13f);
    Harness().Step(2);
    engine::GameObject* rocket = engine::GameObject::Find("FlyingRocket");
    ASSERT_NE(rocket, nullptr);
    EXPECT_FALSE(figure.IsHaveRocket);
    // It leaves the way the figure faces, up and to the right.
    const glm::vec2 velocity = rocket->GetComponent<engine::Rigidbody2D>()->Velocity();
    EXPECT_GT(velocity.x, 0.0f);
    EXPECT_GT(velocity.y, 0.0f);
}

TEST_F(RocketTest, CratesBreakByTheirKindTntAfterItsFuseUnlessABlastTakesItAtOnce) {
    Start();
    Park();
    // A figure walking into a plain box does nothing; into nitro it sets it off.
    RocketPlayer& figure = Figure(0);
    const glm::vec2 at(figure.GetTransform().Position());
    // One crate stands above the figure and the other to its right, so each move below brings it
    // to 0.7 from just one of them.
    const engine::Ref<BoxScript> box = Crate(false, false, at + glm::vec2(0.0f, 1.4f));
    const engine::Ref<BoxScript> nitro = Crate(false, true, at + glm::vec2(2.4f, 0.0f));
    Harness().Step();
    figure.rb->SetPosition(at + glm::vec2(0.0f, 0.7f));
    Harness().Step(3);
    EXPECT_FALSE(Broken(box));
    figure.rb->SetPosition(at + glm::vec2(1.7f, 0.0f));
    Harness().Step(3);
    EXPECT_TRUE(Broken(nitro));
    EXPECT_NE(engine::GameObject::Find("RocketBlast"), nullptr);

    // A rocket on TNT bursts at once; the crate goes 2.9 s later.
    Harness().StepSeconds(1.0f);
    const engine::Ref<BoxScript> tnt = Crate(true, false, {-1.5f, 3.8f});
    Harness().Step();
    Fire({-3.5f, 3.8f}, 0.0f);
    ASSERT_TRUE(
        Harness().StepUntil([] { return engine::GameObject::Find("FlyingRocket") == nullptr; }, 1.0f));
    EXPECT_FALSE(Broken(tnt));
    // 2.6 s is short of the 2.9 s fuse, and the further 0.4 s takes the total to 3.0 s, past it.
    Harness().StepSeconds(2.6f);
    EXPECT_FALSE(Broken(tnt));
    Harness().StepSeconds(0.4f);
    EXPECT_TRUE(Broken(tnt));

    // A blast during another fuse breaks that crate at once.
    const engine::Ref<BoxScript> second = Crate(true, false, {1.5f, 3.8f});
    Harness().Step();
    // Lights the fuse without a rocket. After 0.5 s it still has 2.4 s to run, so when the crate
    // is found broken three steps after the nitro goes off 0.9 away, the blast is the cause and
    // not the fuse.
    second->RemoveMushroom();
    Harness().StepSeconds(0.5f);
    Crate(false, true, {2.4f, 3.8f})->DestroyBox();
    Harness().Step(3);
    EXPECT_TRUE(Broken(second));
}

TEST_F(RocketTest, AchievementNineteenCountsSinglePlayerWinsInHatEighteen) {
    struct Case {
        const char* what;
        int hat;
        int before;
        int count;
        int unlocked;
    };
    // The fifth win unlocks the achievement and leaves the stored count at 4, while an earlier one
    // raises the count from 1 to 2. With another hat neither value changes, even at a count of 4.
    for (const Case& c : {Case{"the fifth win", 18, 4, 4, 1}, Case{"an earlier win", 18, 1, 2, 0},
                          Case{"another hat", 3, 4, 4, 0}}) {
        SCOPED_TRACE(c.what);
        Start("RocketGame", 1, {{"HatsRed", c.hat}, {"RocketAchieveWinCount", c.before}});
        for (int seat = 1; seat < 4; ++seat) {
            // At 1 health a single hit of 20 puts a rival out. With all three gone, Red is the
            // last one left and wins.
            Figure(seat).Health = 1.0f;
            Figure(seat).TakeDamage();
        }
        ASSERT_TRUE(PlayToOutcome(1.0f));
        EXPECT_EQ(Controller().PlayerName, "PlayerRed");
        EXPECT_EQ(engine::Settings::GetInt("RocketAchieveWinCount"), c.count);
        EXPECT_EQ(engine::Settings::GetInt("Achive19"), c.unlocked);
    }
}

TEST_F(RocketTest, ThreePeopleWithoutBotsGiveTheRunnerUpTwoPoints) {
    Start("RocketGame", 3, {}, 1);
    Figure(2).Health = 1.0f;
    Figure(2).TakeDamage();
    // The step puts the two out in different frames, which fixes the order: Green goes first and
    // gets nothing, Blue goes second and gets 2.
    Harness().Step();
    Figure(1).Health = 1.0f;
    Figure(1).TakeDamage();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    const auto counts = NewCounts();
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 0);
}

TEST_F(RocketTest, AMummyWokenByARocketSpinsItsPathHurtingFiguresThenRestsAndSleeps) {
    Start("RocketGame2");
    Park();
    const engine::Ref<MummyParentScript> mummy =
        engine::GameObject::Find("Mummy1")->GetComponent<MummyParentScript>();
    ASSERT_EQ(mummy->Shown(), MummyParentScript::Asleep);
    ASSERT_EQ(mummy->NodeCount(), 4);
    Fire({-7.0f, -2.0f}, 90.0f);
    ASSERT_TRUE(Harness().StepUntil([&] { return mummy->Shown() != MummyParentScript::Asleep; }, 1.0f));
    EXPECT_EQ(mummy->Shown(), MummyParentScript::Waking);
    // Waking lasts about 2.5 s: the mummy is not yet spinning at 2.45 s and is spinning at 2.55 s.
    Harness().StepSeconds(2.45f);
    EXPECT_FALSE(mummy->IsSpin);
    Harness().StepSeconds(0.1f);
    EXPECT_TRUE(mummy->IsSpin);
    EXPECT_EQ(mummy->Shown(), MummyParentScript::Spinning);

    // A figure in its way takes a rocket's damage and is knocked out.
    RocketPlayer& victim = Figure(1);
    Harness().StepSeconds(0.5f);
    // Placing the figure on the mummy's current position brings them into contact without having
    // to predict the path. The damage equals a rocket's, 100 to 80.
    victim.rb->SetPosition(glm::vec2(mummy->GetTransform().Position()));
    Harness().Step(3);
    EXPECT_FLOAT_EQ(victim.Health, 80.0f);

    // The test does not assume how long the path takes, so it waits for the change of state with
    // 30 s as the limit. The mummy must then be near (7, 0) with curnode back at 0.
    ASSERT_TRUE(Harness().StepUntil([&] { return mummy->Shown() == MummyParentScript::Resting; }, 30.0f));
    EXPECT_LT(glm::distance(glm::vec2(mummy->GetTransform().Position()), glm::vec2(7.0f, 0.0f)), 1.9f);
    EXPECT_EQ(mummy->curnode, 0);
    // The rest lasts about 2 s: still resting after 1.9 s, asleep after 2.1 s.
    Harness().StepSeconds(1.9f);
    EXPECT_EQ(mummy->Shown(), MummyParentScript::Resting);
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(mummy->Shown(), MummyParentScript::Asleep);
}

TEST_F(RocketTest, EveryMummyWakeInASinglePlayerRoundCountsTowardAchievementFifteen) {
    struct Case {
        const char* what;
        int players;
        int count;
        int unlocked;
    };
    // Starting from 23, the first mummy's wake stores 24; the second is the 25th and unlocks the
    // achievement while the stored count stays at 24. With two people the wakes are not counted,
    // so 23 remains.
    for (const Case& c :
         {Case{"one person: the 25th wake unlocks", 1, 24, 1}, Case{"two people", 2, 23, 0}}) {
        SCOPED_TRACE(c.what);
        Start("RocketGame2", c.players, {{"MummyCount", 23}});
        // Both mummies took their copy of the count when they started; each wake reads it afresh.
        for (const char* name : {"Mummy1", "Mummy2"}) {
            engine::GameObject::Find(name)->GetComponent<MummyParentScript>()->MummyActivation();
        }
        EXPECT_EQ(engine::Settings::GetInt("MummyCount"), c.count);
        EXPECT_EQ(engine::Settings::GetInt("Achive15"), c.unlocked);
    }
}

}  // namespace
}  // namespace minigames
