/*
 * Plays rounds of the knights' game, where charging knights pop balloons with a lance, and checks
 * charges, scores, the rainbow bonus, bots, achievements and the result of a round. Most tests
 * call a knight's trigger handler directly through Pop and read the score from the controller;
 * those about timing step the harness to either side of a limit. BallonsController holds the
 * balloons, and a balloon's name tells whose colour it has at the moment. Two tests go further:
 * one compares whole bot rounds for equal seeds, the other follows a round through its services to
 * the coins or the tournament standings.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/knights/BallonScript.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsGameController.h"
#include "minigames/arena/knights/KnightsPlayer.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RunReport.h"
#include "shell/sensing/GameObjectSens.h"
#include "support/RoundFixture.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace minigames {
namespace {

class KnightsTest : public testsupport::RoundFixture {
protected:
    // needBot 0 doesn't keep bots out: with one player, seat 1 is played by a bot. The seed is
    // fixed by default, so a test meets the same round each time it runs.
    void Start(int players, int needBot = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound("KnightsGame", {.players = players, .needBot = needBot, .seed = seed}));
    }
    KnightsGameController& Controller() { return RoundAs<KnightsGameController>(); }
    BallonsController& Balloons() {
        return *harness_->Find("Main Camera")->GetComponent<BallonsController>();
    }
    // Returns the person's figure if it is on, otherwise the bot's. The bots' list leaves out seat
    // 0, so seat 1 is AiPlayer[0].
    KnightsPlayer& Knight(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<KnightsPlayer>();
    }
    // The controller's list can hold empty or switched-off entries, which are left out here. The
    // pointers describe this moment only; ask again after a pop or a step.
    std::vector<BallonScript*> ActiveBalloons() {
        std::vector<BallonScript*> found;
        for (const auto& balloon : Balloons().Ballons) {
            if (balloon.IsValid() && balloon->GetGameObject().ActiveInHierarchy()) {
                found.push_back(balloon.Get());
            }
        }
        return found;
    }
    // Gives the first match or null. During the bonus the names change with the colours, so the
    // same balloon may be found under another name. The rainbow balloon is passed over because it
    // isn't an ordinary pop.
    BallonScript* BalloonNamed(const std::string& name) {
        for (BallonScript* balloon : ActiveBalloons()) {
            if (balloon->Name() == name && !balloon->IsRainbow) {
                return balloon;
            }
        }
        return nullptr;
    }
    // The charging knight's lance touches the balloon.
    void Pop(KnightsPlayer& knight, BallonScript& balloon) {
        // A pop ends the charge, so the flag is set again for each one. The handler is then called
        // at once, with no movement or physics step.
        knight.IsHit = true;
        knight.OnTriggerEnter2D(*balloon.GetComponent<engine::Collider2D>());
    }
};

TEST_F(KnightsTest, AReleaseChargesOnlyAfterWalkingAMomentAndAnyAxisWalks) {
    Start(4);
    KnightsPlayer& red = Knight(0);
    const glm::vec3 start = red.GetTransform().Position();
    harness_->HoldStick(0, {0.0f, 1.0f});  // straight up: one axis exactly 0
    harness_->StepSeconds(0.1f);
    EXPECT_GT(red.GetTransform().Position().y, start.y) << "a stick straight up moves the knight";
    harness_->ReleaseStick(0);
    harness_->Step(1);
    EXPECT_FALSE(red.IsHit) << "0.1 s of walking is not enough";
    // Walking time is kept when the stick is let go too early, so the second walk adds to it.
    EXPECT_NEAR(red.HitTime, 0.1f, 0.02f);
    harness_->HoldStick(0, {1.0f, 0.0f});
    harness_->StepSeconds(0.1f);
    harness_->ReleaseStick(0);
    harness_->Step(1);
    // The second 0.1 s brings the total to 0.2 s, which is enough. The lance comes out with the
    // charge, and the count starts again from 0.
    EXPECT_TRUE(red.IsHit) << "0.2 s in all: a charge";
    EXPECT_TRUE(red.MyCol->Enabled());
    EXPECT_EQ(red.HitTime, 0.0f);
    // The charge is shorter than this, and the lance must go in together with it.
    harness_->StepSeconds(0.25f);
    EXPECT_FALSE(red.IsHit);
    EXPECT_FALSE(red.MyCol->Enabled());
}

TEST_F(KnightsTest, OwnColourScoresAndOtherColoursCostEvenBelowZero) {
    Start(4);
    KnightsPlayer& red = Knight(0);
    BallonScript* own = BalloonNamed("PlayerRed");
    ASSERT_NE(own, nullptr);
    Pop(red, *own);
    EXPECT_EQ(Controller().Score(0), 1);
    EXPECT_FALSE(red.IsHit) << "a pop ends the charge";
    for (int i = 0; i < 2; ++i) {
        // Looked up again on each turn, since the balloon popped before has already come back,
        // perhaps as another match. One own pop and two others make 1 - 1 - 1 = -1.
        BallonScript* other = BalloonNamed("PlayerBlue");
        ASSERT_NE(other, nullptr);
        Pop(red, *other);
    }
    EXPECT_EQ(Controller().Score(0), -1);
    harness_->Step(1);
    EXPECT_EQ(ActiveBalloons().size(), 12u) << "a popped balloon comes straight back";
}

// The label that rises from the knight says what the pop was worth.
TEST_F(KnightsTest, ThePopLabelShowsPlusOneOrMinusOne) {
    Start(4);
    KnightsPlayer& red = Knight(0);
    const auto shownLabels = [] {
        std::vector<std::string> texts;
        // The pool also holds labels that aren't showing, so just the active ones are read.
        for (const engine::ObjectRef& label : shell::ObjectPoller::Instance->poolDictionary.at("Text")) {
            if (label->ActiveInHierarchy()) {
                texts.push_back(label->GetComponentInChildren<engine::TextRenderer>()->GetText());
            }
        }
        // Pool order says nothing about the order of the pops. Sorted, "+1" comes before "-1"
        // because the plus sign has the lower character code.
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    Pop(red, *BalloonNamed("PlayerBlue"));
    EXPECT_EQ(shownLabels(), std::vector<std::string>{"-1"});
    // No time has passed since the first pop, so its label is still up and both are expected.
    Pop(red, *BalloonNamed("PlayerRed"));
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"+1", "-1"}));
}

// A lance still out when the clock runs out pops the balloon but scores nothing.
TEST_F(KnightsTest, APopAfterTheEndScoresNothing) {
    Start(4);
    KnightsPlayer& red = Knight(0);
    // One point scored in time, so the later checks tell a kept score from one that was never
    // counted.
    Pop(red, *BalloonNamed("PlayerRed"));
    ASSERT_TRUE(harness_->StepUntil([this] { return Controller().IsGameOver; }, 70.0f));
    Pop(red, *BalloonNamed("PlayerRed"));
    EXPECT_EQ(Controller().Score(0), 1);
    // The report must agree with the controller: still 1, not 2.
    EXPECT_EQ(shell::RunReport::Outcome()["scores"][0], 1);
}

TEST_F(KnightsTest, TheMusicPlaysDuringTheRoundAndStopsAtItsEnd) {
    Start(2);
    engine::GameObject* music = harness_->Find("BGMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_EQ(music->GetComponent<engine::AudioSource>()->Group(), engine::AudioGroup::Music);
    ASSERT_TRUE(harness_->StepUntil([this] { return Controller().IsGameOver; }, 70.0f));
    // Find gives null for an object that is switched off, so this checks the whole object and not
    // just that the sound has stopped.
    EXPECT_EQ(harness_->Find("BGMusic"), nullptr) << "switched off with the end banner";
}

TEST_F(KnightsTest, TheRainbowBalloonColoursEveryBalloonForFourSeconds) {
    Start(4);
    // The seat that took the bonus. It has to be set before SetBonus, which gives the balloons
    // that seat's colour.
    Balloons().PlayerNum = 2;
    Balloons().SetBonus();
    for (BallonScript* balloon : ActiveBalloons()) {
        if (!balloon->IsRainbow) {
            EXPECT_EQ(balloon->Name(), "PlayerGreen");
        }
    }
    // A Blue balloon popped by Green during the bonus scores for Green.
    KnightsPlayer& green = Knight(2);
    // Whichever balloon comes first will do, since all the ordinary ones now count as Green's.
    Pop(green, *ActiveBalloons().front());
    EXPECT_EQ(Controller().Score(2), 1);
    // At 4.8 s the balloons are past the four seconds but still blinking. The next step takes the
    // time to 5.1 s, when the other colours must be back.
    harness_->StepSeconds(4.0f + 0.8f);
    EXPECT_NE(BalloonNamed("PlayerGreen"), nullptr) << "still the taker's while blinking";
    harness_->StepSeconds(0.3f);
    EXPECT_NE(BalloonNamed("PlayerRed"), nullptr);
    EXPECT_NE(BalloonNamed("PlayerBlue"), nullptr);
}

TEST_F(KnightsTest, AChargeIntoAKnightLeavesItDizzyForTwoAndAHalfSeconds) {
    Start(4);
    KnightsPlayer& red = Knight(0);
    KnightsPlayer& blue = Knight(1);
    // Both knights are charging, blue with its lance out. Only red's handler is run, so red is the
    // one that hits, and blue has to lose its charge as well as its balance.
    blue.IsHit = true;
    blue.MyCol->SetEnabled(true);
    red.IsHit = true;
    red.OnTriggerEnter2D(*blue.GetComponent<engine::Collider2D>());
    EXPECT_TRUE(blue.IsDizzy);
    EXPECT_TRUE(blue.Dizzy->ActiveSelf());
    EXPECT_FALSE(blue.IsHit) << "a dizzy knight's lance is off";
    EXPECT_FALSE(blue.MyCol->Enabled());
    EXPECT_FALSE(red.IsHit);
    // Checked at 2.4 s and again at 2.6 s, on either side of the two and a half seconds.
    harness_->StepSeconds(2.4f);
    EXPECT_TRUE(blue.IsDizzy);
    harness_->StepSeconds(0.2f);
    EXPECT_FALSE(blue.IsDizzy);
    EXPECT_FALSE(blue.Dizzy->ActiveSelf());
}

TEST_F(KnightsTest, ABotChargesOnlyWhenItsLanceIsCloseToItsTarget) {
    struct Case {
        float distance;
        bool charges;
    };
    // The limit lies between 0.39 and 0.6; 0.3 and 2.0 are well clear of it on each side.
    for (const Case c : {Case{0.3f, true}, Case{0.39f, true}, Case{0.6f, false}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Start(1);
        KnightsPlayer& bot = Knight(1);
        ASSERT_TRUE(bot.IsAiPlayer);
        BallonScript* target = BalloonNamed("PlayerBlue");
        ASSERT_NE(target, nullptr);
        // The balloon must not drift, or the distance would no longer be the one under test.
        target->Speed = 0.0f;
        // The distance is measured from the lance's collider, not from the middle of the knight.
        target->GetTransform().SetPosition(bot.MyCol->GetTransform().Position() +
                                           glm::vec3(c.distance, 0.0f, 0.0f));
        bot.CheckTarget->Puck = &target->GetGameObject();
        bot.CheckTarget->interval = 1000000;  // keep the target set by hand
        // Makes the bot's next decision due, so the single call to Sensors below acts on the
        // target at once.
        bot.MoveTimer = bot.NeedTimer;
        bot.Sensors();
        EXPECT_EQ(bot.IsHit, c.charges);
        // A bot's charge sets both flags together, and when it holds back neither may be set.
        EXPECT_EQ(bot.IsJump, c.charges);
    }
}

TEST_F(KnightsTest, TwelveBalloonsComeOutAndTheFirstBonusEightSecondsLater) {
    Start(2);
    // PlayerNum runs from 0 to 3 and serves as the index. Twelve balloons over four colours make
    // three each.
    int perSeat[4] = {};
    for (BallonScript* balloon : ActiveBalloons()) {
        ASSERT_FALSE(balloon->IsRainbow);
        perSeat[balloon->PlayerNum]++;
    }
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(perSeat[seat], 3) << "all four colours whatever the number of players";
    }
    // Looks at 7.8 s and then at 8.2 s. The rainbow balloon is added to the twelve and replaces
    // none of them, hence 13.
    harness_->StepSeconds(7.8f);
    EXPECT_FALSE(Balloons().IsSpawnBonus);
    harness_->StepSeconds(0.4f);
    EXPECT_TRUE(Balloons().IsSpawnBonus);
    EXPECT_EQ(ActiveBalloons().size(), 13u);
}

TEST_F(KnightsTest, TheAchievementCountsOwnBalloonsOfASinglePlayerOnly) {
    Start(1);
    KnightsPlayer& red = Knight(0);
    // There are just three red balloons and no step is taken in between, so this relies on a
    // popped balloon coming back within the pop itself. It also means that no bot moves and the
    // clock stands still.
    for (int i = 0; i < 29; ++i) {
        BallonScript* own = BalloonNamed("PlayerRed");
        ASSERT_NE(own, nullptr);
        Pop(red, *own);
    }
    // The thirtieth pop in all, but of another colour, so it must not complete the count. The red
    // one after it is the thirtieth of their own and does.
    Pop(red, *BalloonNamed("PlayerBlue"));
    EXPECT_EQ(harness_->Store().GetInt("Achive33"), 0) << "29 of their own are not enough";
    Pop(red, *BalloonNamed("PlayerRed"));
    EXPECT_EQ(harness_->Store().GetInt("Achive33"), 1);
    EXPECT_EQ(Knight(1).KnightCount, 0);
}

// A whole round played by bots (one idle person at Red): it ends at 65 s of play with a result,
// the same for the same seed, and every balloon is still on the ground.
TEST_F(KnightsTest, ABotRoundEndsWithTheSameResultForTheSameSeed) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // The same seed in both runs; everything a bot or balloon decides by chance has to follow
        // from it.
        Start(1, 0, 77);
        ASSERT_TRUE(harness_->StepUntil([this] { return Controller().IsGameOver; }, 66.0f));
        const auto outcome = shell::RunReport::Outcome();
        ASSERT_TRUE(outcome.is_object());
        EXPECT_EQ(outcome["scene"], "KnightsGame");
        // The fixed limits also catch a balloon that has been pushed or has drifted off the field.
        for (BallonScript* balloon : ActiveBalloons()) {
            const glm::vec3 at = balloon->GetTransform().Position();
            EXPECT_LT(std::abs(at.x), 7.8f);
            EXPECT_LT(std::abs(at.y), 4.2f);
        }
        if (run == 0) {
            // The whole outcome is kept as text, so a difference in any of its fields fails the
            // second run, not just one in the scores.
            first = outcome.dump();
        } else {
            EXPECT_EQ(outcome.dump(), first);
        }
    }
}

}  // namespace
}  // namespace minigames

namespace minigames {
namespace {

// The whole road of a round: a quick game ends on its panel with the coins paid and backed up; in
// a tournament the panel leads on to the standings.
TEST(KnightsRound, AQuickGamePaysOnItsPanelAndATournamentGoesOnToTheStandings) {
    for (int cups : {0, 1}) {
        SCOPED_TRACE(cups);
        // A new folder for each mode, so neither coins nor a backup from the first run can reach
        // the second.
        testsupport::TempFolder folder("knights-round");
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        testsupport::SceneHarness harness(options);
        // Both settings are stored before the services and the scene start, so that they are there
        // to be read from the beginning.
        harness.Store().SetInt("PlayerNumers", 1);
        harness.Store().SetInt("IsCups", cups);
        harness.AddPersistentServices();
        harness.Step(1);  // the services start
        harness.Load("KnightsGame");
        // Long enough for the 65 s of play, with a few seconds left for the panel to pay.
        harness.StepSeconds(70.0f);
        if (cups == 0) {
            const int coins = harness.Store().GetInt("Coins");
            EXPECT_GE(coins, 15);
            EXPECT_LE(coins, 49);
            // A backup that can't be read counts as empty text. The search below then finds
            // nothing and the test fails with its own message.
            const std::string backup =
                engine::ReadWholeFile(folder.Path() / "Saves" / "save.txt").value_or("");
            EXPECT_NE(backup.find(std::to_string(coins)), std::string::npos) << "the coins are in the backup";
            EXPECT_EQ(harness.Store().GetInt("KnightsPlayed"), 1);
        } else {
            ASSERT_TRUE(
                harness.StepUntil([&] { return harness.LoadedScenes().back() == "TournamentScene"; }, 20.0f));
            // The winners get 3, everybody else less; the stored values are the round's own.
            const auto outcome = shell::RunReport::Outcome();
            const std::vector<int> scores = outcome["scores"];
            // Bots can push scores below zero, so the best score may itself be 0 or less.
            const int best = *std::max_element(scores.begin(), scores.end());
            for (int seat = 0; seat < 4; ++seat) {
                // The colours stand in seat order, and the stored keys begin with them: seat 0 is
                // read from "RedNewCount".
                const std::string colour = std::vector<std::string>{"Red", "Blue", "Green", "Yellow"}[seat];
                ASSERT_TRUE(harness.Store().HasKey(colour + "NewCount")) << colour;
                const int points = harness.Store().GetInt(colour + "NewCount");
                EXPECT_EQ(points, outcome["points"][colour].get<int>()) << colour;
                // Players who share the best score all get 3. If nobody is above zero there is no
                // winner: with 0, -1, 0 and -2 the best is 0, and each seat must stay below 3.
                if (best > 0 && scores[seat] == best) {
                    EXPECT_EQ(points, 3) << colour;
                } else {
                    EXPECT_GE(points, 0) << colour;
                    EXPECT_LT(points, 3) << colour;
                }
            }
        }
    }
}

}  // namespace
}  // namespace minigames
