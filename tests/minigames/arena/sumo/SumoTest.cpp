/*
 * Runs sumo rounds under a stepped clock and checks spin and thrust, shoves, hazards, falls, bots
 * and the first-fall achievement. The tests place figures and set velocities directly, step the
 * harness, then read the figures, the controller's Names list or the store. Start brings a round
 * to its running state, while LoadRound leaves it at the beginning of the scene for tests that
 * care about the time before the start or about seconds since loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/sumo/SumoFigures.h"
#include "minigames/arena/sumo/SumoGameController.h"
#include "minigames/arena/sumo/SumoPlayer.h"
#include "minigames/common/FirstFallAchievement.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SumoTest : public testsupport::RoundFixture {
protected:
    // ASSERT_TRUE in a helper returns from the helper alone: after a failed start the test is
    // marked as failed but its body still runs on.
    void Start(const std::string& scene = "Sumo", int players = 4, int needBot = 0,
               std::vector<std::pair<std::string, int>> settings = {}) {
        ASSERT_TRUE(
            StartRound(scene, {.players = players, .needBot = needBot, .settings = std::move(settings)}));
    }
    SumoGameController& Controller() { return RoundAs<SumoGameController>(); }
    // The reference lasts only as long as the figure. After a splash the object is gone, so look
    // it up by name then, as the ring test does.
    SumoPlayer& Player(int seat) { return *Controller().Player[seat]->GetComponent<SumoPlayer>(); }
    static float Facing(const SumoPlayer& player) { return player.GetTransform().EulerAngles().z; }
    // Puts the figure off the ring and steps until it has splashed.
    void PushOff(SumoPlayer& player) {
        // The spot is set directly, so the fall comes from being outside the ring and needs no
        // shove.
        player.GetTransform().SetPosition({7.5f, 5.0f, 0.0f});
        harness_->StepSeconds(0.3f);
    }
};

TEST_F(SumoTest, OneButtonSpinsWhenUpAndThrustsFromAStandstillWhenHeld) {
    LoadRound("Sumo", {.players = 4});
    harness_->Step(2);
    SumoPlayer& red = Player(0);
    harness_->HoldButton(0, true);
    harness_->Step(2);
    EXPECT_TRUE(red.IsRotation) << "before the start a press does nothing";
    // Released before the round starts, so that the first thing measured is the spin with the
    // button up.
    harness_->HoldButton(0, false);
    ASSERT_TRUE(harness_->StepUntil([&] { return Round().IsStart; }, 2.0f));

    const glm::vec3 at = red.GetTransform().Position();
    const float before = Facing(red);
    harness_->StepSeconds(0.5f);
    // Adding 720 keeps the difference positive before the wrap: from 350 to 10 degrees gives -340
    // + 720 = 380, which fmod turns into 20.
    float turned = std::fmod(Facing(red) - before + 720.0f, 360.0f);
    EXPECT_NEAR(turned, kSumo.spinSpeed * 0.5f, 4.0f) << "the button up: a spin at Speed";
    EXPECT_LT(glm::length(red.GetTransform().Position() - at), 1e-3f) << "in place";

    // This drift is there to be cancelled. If the press kept it, the sideways check below would
    // see it unless the figure happened to face along it.
    red.rb->SetVelocity({0.0f, 3.0f});
    harness_->HoldButton(0, true);
    harness_->Step();
    EXPECT_FALSE(red.IsRotation);
    const glm::vec3 ahead = red.GetTransform().Up();
    const float facing = Facing(red);
    const glm::vec3 from = red.GetTransform().Position();
    harness_->StepSeconds(0.4f);
    const glm::vec3 moved = red.GetTransform().Position() - from;
    EXPECT_GT(glm::dot(moved, ahead), 0.2f) << "the thrust goes where the figure faces";
    // (-y, x) is the facing turned by a quarter, so this dot product is the sideways part of the
    // move. Facing (0, 1), it measures movement along x.
    EXPECT_LT(std::abs(glm::dot(moved, glm::vec3(-ahead.y, ahead.x, 0.0f))), 0.05f) << "from a standstill";
    EXPECT_FLOAT_EQ(Facing(red), facing) << "no spin while held";
    harness_->HoldButton(0, false);
    harness_->Step();
    EXPECT_TRUE(red.IsRotation);
}

TEST_F(SumoTest, OnlyTheFasterFigureAboveTwoShoves) {
    struct Case {
        float own;
        float theirs;
        bool shoves;
    };
    // Both conditions are needed: 2 against 0 is faster but not above two, 3 against 3 is above
    // two but not faster. A lead of 0.1, as in 2.5 against 2.4, is enough.
    for (const Case& c :
         {Case{3.0f, 1.0f, true}, Case{2.0f, 0.0f, false}, Case{3.0f, 3.0f, false}, Case{2.5f, 2.4f, true}}) {
        SCOPED_TRACE(c.own * 10 + c.theirs);
        Start();
        SumoPlayer& red = Player(0);
        SumoPlayer& blue = Player(1);
        // Four units apart, the figures do not meet by themselves; the contact is built by hand
        // below.
        red.GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
        blue.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
        harness_->Step();
        // Both velocities run along y, so a large x velocity of Blue can come only from the shove.
        red.rb->SetVelocity({0.0f, c.own});
        blue.rb->SetVelocity({0.0f, -c.theirs});
        engine::Collision2D contact;
        contact.gameObject = &blue.GetGameObject();
        contact.rigidbody = blue.rb;
        contact.contacts.push_back({.point = {-1.5f, 0.0f}});
        red.OnCollisionEnter2D(contact);
        harness_->Step();
        EXPECT_EQ(blue.rb->Velocity().x > 3.0f, c.shoves) << blue.rb->Velocity().x;
    }
}

TEST_F(SumoTest, AHazardBouncesTheFigureAwayAndVanishesEvenBeforeTheStart) {
    LoadRound("Sumo", {.players = 4});
    harness_->Step();
    SumoPlayer& red = Player(0);
    red.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    // A hazard travels against its right axis: this one comes from the right.
    engine::GameObject* hazard = engine::Instantiate(HazardTemplate(false, 3.0f, 10.0f), {1.4f, -3.0f, 0.0f},
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The reference can be asked after the hazard is destroyed, when the raw pointer could no
    // longer be used.
    const engine::ObjectRef ref(hazard);
    ASSERT_TRUE(harness_->StepUntil([&] { return !ref.IsValid(); }, 1.0f));
    EXPECT_FALSE(Round().IsStart);
    EXPECT_LT(red.rb->Velocity().x, -2.0f) << "pushed away from the hazard";
}

TEST_F(SumoTest, LeavingTheRingShrinksSplashesAndDropsOutOnce) {
    Start();
    SumoPlayer& blue = Player(1);
    blue.GetTransform().SetPosition({7.5f, 5.0f, 0.0f});
    ASSERT_TRUE(harness_->StepUntil([&] { return blue.IsFalling(); }, 0.2f));
    EXPECT_EQ(blue.GetTransform().LocalScale(), glm::vec3(kSumo.fallingScale));
    // Another report of leaving the ring changes nothing.
    blue.OnTriggerExit2D(*engine::GameObject::Find("Ground")->GetComponent<engine::Collider2D>());
    // The name is entered while the figure is still shrinking. Comparing the whole list also
    // catches a second entry from the repeated exit.
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerBlue"});
    harness_->StepSeconds(0.2f);
    EXPECT_EQ(engine::GameObject::Find("PlayerBlue"), nullptr);
    EXPECT_NE(engine::GameObject::Find("WaterSplash"), nullptr);
    EXPECT_EQ(Controller().Names.size(), 1u);
}

TEST_F(SumoTest, ABotTurnsUntilItsRaySeesAnotherFigureThenCharges) {
    // One person and no request for bots still leaves seat 3 to a bot, which the assertion below
    // confirms.
    Start("Sumo", 1, 0);
    SumoPlayer& bot = Player(3);
    ASSERT_TRUE(bot.IsAIPlayer);
    // Everybody else far off to the left, the bot facing away from them.
    for (int seat = 0; seat < 3; ++seat) {
        // The seats land at (-3, 0), (-2.9, -0.6) and (-2.8, -1.2). The last is just 0.3 above the
        // bot's line at y = -1.5, so a ray towards -x can meet it.
        Player(seat).GetTransform().SetPosition(
            {-3.0f + static_cast<float>(seat) * 0.1f, -0.6f * seat, 0.0f});
        // With no speed the figures stay where the ray is meant to find them.
        Player(seat).curSpeed = 0.0f;
    }
    bot.GetTransform().SetPosition({2.5f, -1.5f, 0.0f});
    bot.GetTransform().SetEulerAngles({0.0f, 0.0f, -90.0f});  // facing +x: open water
    bot.curSpeed = 0.0f;
    harness_->StepSeconds(2.0f);
    EXPECT_TRUE(bot.IsRotation) << "its own collider never counts as a player";
    bot.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});  // facing -x: the others
    // Making the two equal spares the test the bot's random wait, so the charge is due within the
    // next two steps.
    bot.RandomWait = bot.RandomTimer;
    harness_->Step(2);
    EXPECT_FALSE(bot.IsRotation) << "a player in its ray: charge";
    EXPECT_TRUE(bot.IsInvoking(&SumoPlayer::Wait));
}

TEST_F(SumoTest, FirstFallsFeedAchievementThirtyNine) {
    struct Case {
        std::string scene;
        int noobBefore, waterBefore;
        int seat;
        float after;  // seconds into the scene before the fall
        int noob, water, oxide, unlocked;
    };
    // The expected columns are store values after the fall. In the last row water and pit are
    // already set, so the oxide fall completes the three flags and unlocks, while NoobAchieve
    // stays at 2.
    const Case cases[] = {
        {"Sumo", 0, 0, 0, 2.0f, 1, 1, 0, 0},   // Red alone, within 5 s
        {"Sumo", 0, 0, 0, 6.0f, 0, 0, 0, 0},   // Red after 5 s: too late
        {"Sumo", 0, 0, 2, 6.0f, 1, 1, 0, 0},   // another seat's figure always counts
        {"Sumo", 1, 1, 2, 2.0f, 1, 1, 0, 0},   // water counted already
        {"Sumo2", 1, 1, 2, 2.0f, 2, 1, 1, 0},  // oxide is the second flag
        {"Sumo2", 2, 1, 1, 2.0f, 2, 1, 1, 1},  // the third flag unlocks; the count stays 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " seat " + std::to_string(c.seat) + " at " + std::to_string(c.after));
        std::vector<std::pair<std::string, int>> settings = {{"NoobAchieve", c.noobBefore},
                                                             {"IsWater", c.waterBefore}};
        // The pit flag is seeded just for the unlocking row; without it the oxide fall would be
        // the second flag, as in the row before.
        if (c.unlocked != 0) {
            settings.emplace_back("IsPit", 1);
        }
        // LoadRound rather than Start, because the 5 s limit is measured from the scene's
        // beginning.
        LoadRound(c.scene, {.players = 1, .needBot = 1, .settings = settings});
        harness_->Step();
        for (int seat = 1; seat < 4; ++seat) {
            Player(seat).IsAIPlayer = false;  // idle, so that nobody else falls meanwhile
        }
        harness_->StepSeconds(c.after);
        PushOff(Player(c.seat));
        EXPECT_EQ(Harness().Store().GetInt("NoobAchieve"), c.noob);
        EXPECT_EQ(Harness().Store().GetInt("IsWater"), c.water);
        EXPECT_EQ(Harness().Store().GetInt("OxideCount"), c.oxide);
        EXPECT_EQ(Harness().Store().GetInt("Achive39"), c.unlocked);
    }
}

TEST_F(SumoTest, APitFallCountsThroughTheSameKeys) {
    LoadRound("Sumo", {.players = 1});
    // Called directly, without a fall: the second call finds the flag set and must leave the count
    // at 1.
    RecordFirstFall("IsPit");
    RecordFirstFall("IsPit");
    EXPECT_EQ(Harness().Store().GetInt("IsPit"), 1);
    EXPECT_EQ(Harness().Store().GetInt("NoobAchieve"), 1) << "each flag counts once";
}

}  // namespace
}  // namespace minigames
