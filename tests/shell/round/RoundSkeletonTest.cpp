/*
 * Drives the timed and the last-survivor round controllers through simulated frames and checks
 * what they leave in the scene, the store and the run report. Play writes the settings to the
 * store, Load runs a scene builder that creates the objects and sets the fixture's controller
 * pointer, and stepping lets game time pass. The controller pointers are therefore null until
 * their scene is loaded, and the settings go in before Load. Most waits stop just before or just
 * after a moment the round must keep: 0.5 s for the signal, 1.2 s for the start, and 65 s of play
 * in the timed game.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RoundScreens.h"
#include "shell/round/RunReport.h"
#include "shell/round/TimedScoreRound.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

// A figure of the test games: it only remembers whether it may move.
class Figure : public engine::Component {
public:
    bool IsMove = false;
};

// Either round shape with the two hooks a game gives it: figures that move, and a count of ends.
template <class Round>
class TestRound : public Round {
public:
    // Counted rather than flagged, so that an end reported twice would show as 2.
    int gameOvers = 0;

protected:
    // A figure without the component is passed over, so the hook is harmless on plain objects.
    void SetMoving(engine::GameObject& figure, bool moving) override {
        if (auto* body = figure.GetComponent<Figure>()) {
            body->IsMove = moving;
        }
    }
    void OnGameOver() override { ++gameOvers; }
};

class TimedGame : public TestRound<TimedScoreRound> {
public:
    // Set in the constructor, so the value is there before the scene's first frame. With the start
    // at 1.2 s the clock runs out about 66.2 s after loading, and the waits below are worked out
    // from that.
    TimedGame() { time = 65.0f; }
    // Goes through AddScore, so the rules for scoring apply. The result is dropped: points given
    // before the round has started, or to an empty seat, are lost without a sign.
    void Give(const std::array<int, kSeats>& points) {
        for (int seat = 0; seat < kSeats; ++seat) {
            AddScore(seat, points[seat]);
        }
    }
};

using SurvivorGame = TestRound<LastSurvivorRound>;

// Displays start inactive, and the tests count on Find not returning an inactive object. That
// makes On() answer whether the controller has switched something on.
engine::GameObject* Hidden(const std::string& name, const std::string& tag = "Untagged") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    object->SetActive(false);
    return object;
}

// Builds the skeleton's scene: seat figures and bot figures, displays, panels.
template <class Controller>
void BuildRoundScene(Controller*& controller) {
    // The pointer is taken by reference, so each load points the caller's variable at the new
    // scene's controller.
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::AudioSource>();
    controller = camera->AddComponent<Controller>();
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::GameObject* figure = Hidden(std::string(kSeatFigureNames[seat]), "Player");
        figure->AddComponent<Figure>();
        controller->Player[seat] = figure;
        // Seat 0 has no bot, so the bot list is one shorter and shifted by one: the bot of seat 3
        // is AiPlayer[2]. A bot bears the same name and tag as the person's figure for that seat.
        if (seat > 0) {
            engine::GameObject* bot = Hidden(std::string(kSeatFigureNames[seat]), "Player");
            bot->AddComponent<Figure>();
            controller->AiPlayer[seat - 1] = bot;
        }
        controller->JoystickObject[seat] = Hidden("Stick" + std::to_string(seat));
        controller->UIelements[seat] = Hidden("Score" + std::to_string(seat));
        // The first badge has no number and the rest count from 2, so seat 1 gets "PlayerWin2" and
        // seat 3 gets "PlayerWin4".
        controller->WinObject[seat] =
            Hidden(seat == 0 ? "PlayerWin" : "PlayerWin" + std::to_string(seat + 1));
    }
    controller->GameOverPanel = Hidden("GameOverPanel");
    controller->GameOverTie = Hidden("GameOverTie");
    controller->TimerAnimation = Hidden("TimerAnimation");
    // The order matters: the quick game's panel comes first, the cups panel second.
    controller->EndGame = {Hidden("EndGameQuick"), Hidden("EndGameCups")};
    // The branch is dropped at compile time for the timed controller, so only the survivor
    // controller needs an EndGameCanvas member.
    if constexpr (std::is_base_of_v<LastSurvivorRound, Controller>) {
        controller->EndGameCanvas = Hidden("EndGameCanvas");
    }
}

class RoundTest : public ::testing::Test {
protected:
    RoundTest() {
        // Registering only stores the builder. It runs at Load, and through the captured fixture
        // it sets the pointer then.
        harness_.Engine().Scenes().Register(0, "Timed", [this] { BuildRoundScene(timed_); });
        harness_.Engine().Scenes().Register(1, "Survivor", [this] { BuildRoundScene(survivor_); });
    }
    // Call it before Load. The store lasts as long as the fixture's harness, so a second call in
    // one test replaces these three settings and leaves other keys, such as earlier points, in
    // place.
    void Play(int players, int needBot, int cups) {
        harness_.Store().SetInt("PlayerNumers", players);
        harness_.Store().SetInt("NeedBot", needBot);
        harness_.Store().SetInt("IsCups", cups);
    }
    bool On(const char* name) { return harness_.Find(name) != nullptr; }
    // Reads one key for each seat, "RedNewCount" for seat 0. A missing key reads as -1, which
    // keeps "nothing written" apart from a written 0.
    std::array<int, 4> Keys() {
        std::array<int, 4> keys{};
        for (int seat = 0; seat < kSeats; ++seat) {
            keys[seat] = harness_.Store().GetInt(std::string(kSeatColours[seat]) + "NewCount", -1);
        }
        return keys;
    }
    // Returns the first tagged object with the seat's name, or null if there is none. Inside the
    // fixture this method hides the component class of the same name, which is why the tests spell
    // that one shell::Figure.
    engine::GameObject* Figure(int seat) {
        for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
            if (figure->Name() == kSeatFigureNames[seat]) {
                return figure;
            }
        }
        return nullptr;
    }
    // A figure drops out the way a game does it: it tells the controller, then goes.
    void DropOut(int seat) {
        // The name is handed over before the figure is destroyed, because it is read from the
        // figure itself. A failed ASSERT leaves only this helper, and the calling test goes on.
        engine::GameObject* figure = Figure(seat);
        ASSERT_NE(figure, nullptr);
        survivor_->AddName(figure->Name());
        engine::Destroy(figure);
    }

    // Called while harness_ is being initialised, before the fixture's later members are set, so
    // it must not read any member.
    testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    testsupport::SceneHarness harness_{Options()};
    TimedGame* timed_ = nullptr;
    SurvivorGame* survivor_ = nullptr;
};

TEST_F(RoundTest, SeatsAreSwitchedOnByTheSeatTable) {
    // Two people and bots: seats 0 and 1 are people, seats 2 and 3 are bots. Sticks go to people
    // only, while the score display of seat 3 shows that bots get one too.
    Play(2, 1, 0);
    harness_.Load("Timed");
    harness_.Step(1);
    EXPECT_TRUE(timed_->Player[0]->ActiveSelf());
    EXPECT_TRUE(timed_->Player[1]->ActiveSelf());
    EXPECT_FALSE(timed_->Player[2]->ActiveSelf());
    EXPECT_FALSE(timed_->AiPlayer[0]->ActiveSelf()) << "Blue is a person";
    EXPECT_TRUE(timed_->AiPlayer[1]->ActiveSelf());
    EXPECT_TRUE(timed_->AiPlayer[2]->ActiveSelf());
    EXPECT_TRUE(timed_->JoystickObject[1]->ActiveSelf());
    EXPECT_FALSE(timed_->JoystickObject[2]->ActiveSelf());
    EXPECT_TRUE(timed_->UIelements[3]->ActiveSelf());
    EXPECT_EQ(timed_->ActivePlayers.size(), 4u);
    EXPECT_EQ(timed_->Source->Volume(), 0.8f);
}

TEST_F(RoundTest, ATimedRoundStartsEndsAndWritesItsPoints) {
    Play(4, 0, 1);
    harness_.Load("Timed");
    // The steps add up to 0.45, 0.55 and 1.25 s, one on either side of the signal at 0.5 s and one
    // just past the start at 1.2 s.
    harness_.StepSeconds(0.45f);
    EXPECT_FALSE(On("TimerAnimation"));
    harness_.StepSeconds(0.1f);
    EXPECT_TRUE(On("TimerAnimation")) << "the start signal at 0.5 s";
    EXPECT_FALSE(timed_->IsStart);
    harness_.StepSeconds(0.7f);
    EXPECT_TRUE(timed_->IsStart) << "the game at 1.2 s";
    EXPECT_TRUE(timed_->Player[0]->GetComponent<shell::Figure>()->IsMove);

    timed_->Give({5, 5, 3, 1});
    // This brings the total to 66.15 s, just short of the end at 66.2 s. The wait after it allows
    // 0.3 s for the round to finish.
    harness_.StepSeconds(64.9f);
    EXPECT_FALSE(timed_->IsGameOver) << "65 s from the start of the game";
    ASSERT_TRUE(harness_.StepUntil([this] { return timed_->IsGameOver; }, 0.3f));
    EXPECT_EQ(timed_->gameOvers, 1);
    // Equal scores share a place: both seats with 5 get 3, the seat with 3 has two ahead of it and
    // gets 1, and the last gets 0.
    EXPECT_EQ(Keys(), (std::array<int, 4>{3, 3, 1, 0}));
    EXPECT_TRUE(On("PlayerWin"));
    EXPECT_TRUE(On("PlayerWin2"));
    EXPECT_FALSE(On("PlayerWin3"));
    EXPECT_FALSE(timed_->Player[0]->GetComponent<shell::Figure>()->IsMove);
    EXPECT_FALSE(timed_->JoystickObject[0]->ActiveSelf()) << "the sticks go off at the end";
    harness_.StepSeconds(2.9f);
    EXPECT_FALSE(On("EndGameCups"));
    harness_.StepSeconds(0.2f);
    EXPECT_TRUE(On("EndGameCups")) << "the modes' end panel 3 s later";
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Red", "Blue"}));
}

// Points count only for a seat in play while the round is on: not during the start signal, not
// after the clock ran out (a charge still live at the end), never for a seat outside 0-3 or one
// nobody plays.
TEST_F(RoundTest, AScoreCountsOnlyForASeatInPlayWhileTheRoundIsOn) {
    Play(2, 0, 0);
    harness_.Load("Timed");
    harness_.StepSeconds(0.6f);
    EXPECT_FALSE(timed_->AddScore(0, 1)) << "before the start";
    harness_.StepSeconds(0.7f);
    struct Case {
        int seat;
        int points;
        bool counts;
    };
    // With two people and no bots only seats 0 and 1 are in play. Negative points are accepted and
    // can take a score below zero, as the -3 shows.
    const Case cases[] = {{0, 2, true},  {1, -3, true},  {2, 1, false},
                          {3, 1, false}, {-1, 1, false}, {4, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(timed_->AddScore(c.seat, c.points), c.counts) << "seat " << c.seat;
    }
    EXPECT_EQ(timed_->Scores(), (std::array<int, 4>{2, -3, 0, 0}));
    ASSERT_TRUE(harness_.StepUntil([this] { return timed_->IsGameOver; }, 70.0f));
    EXPECT_FALSE(timed_->AddScore(0, 5)) << "after the end";
    EXPECT_EQ(timed_->Score(0), 2);
    EXPECT_EQ(shell::RunReport::Outcome()["scores"], nlohmann::ordered_json::array({2, -3, 0, 0}));
}

TEST_F(RoundTest, TheClockLosesExactlyTheGameTimeThatPasses) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        // A harness for each frame rate, so every run starts from a new scene and store.
        testsupport::SceneHarness harness(Options());
        harness.Store().SetInt("PlayerNumers", 1);
        TimedGame* game = nullptr;
        harness.Engine().Scenes().Register(0, "Timed", [&game] { BuildRoundScene(game); });
        harness.Load("Timed");
        // The pointer is tested first because the builder fills it in. Time is measured from the
        // first frame that sees IsStart, which keeps the 1.2 s before the start out of the 65 s.
        ASSERT_TRUE(harness.StepUntil([&] { return game != nullptr && game->IsStart; }, 5.0f, 1.0f / fps));
        const double started = engine::Time::TimeSinceStartPrecise();
        ASSERT_TRUE(harness.StepUntil([&] { return game->IsGameOver; }, 80.0f, 1.0f / fps));
        // The end test runs in the frame after the clock reaches 0.
        EXPECT_NEAR(engine::Time::TimeSinceStartPrecise() - started, 65.0, 1.5 / fps);
    }
}

TEST_F(RoundTest, AQuickGameWritesNoPointsButATieWritesZeroEverywhere) {
    Play(3, 0, 0);
    // A value no place can give, so any write by the round would show.
    harness_.Store().SetInt("RedNewCount", 9);
    harness_.Load("Timed");
    harness_.StepSeconds(1.3f);
    timed_->Give({1, 4, 2, 0});
    // Now at 66.3 s, just past the end at 66.2 s. The quick panel is due at 68.2 s and is looked
    // for at 68.4 s.
    harness_.StepSeconds(65.0f);
    EXPECT_EQ(Keys()[0], 9) << "a quick game leaves the keys alone";
    EXPECT_TRUE(On("PlayerWin2"));
    harness_.StepSeconds(2.1f);
    EXPECT_TRUE(On("EndGameQuick")) << "the quick game's panel 2 s later";
    EXPECT_FALSE(On("PlayerWin2")) << "no badge peeks out around the panel";
}

TEST_F(RoundTest, NoSeatsEndsAsATie) {
    // This is a quick game, yet the keys must read 0 and not -1: a tie writes its zeros even here.
    Play(0, 0, 0);
    harness_.Load("Timed");
    harness_.StepSeconds(67.0f);
    EXPECT_TRUE(timed_->IsTie);
    EXPECT_TRUE(On("GameOverTie"));
    EXPECT_EQ(Keys(), (std::array<int, 4>{0, 0, 0, 0}));

    Play(0, 0, 1);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    EXPECT_TRUE(survivor_->IsGameOver) << "a survivor round with nobody ends at once";
    EXPECT_TRUE(On("GameOverTie"));
}

TEST_F(RoundTest, SurvivorsArePlacedByTheOrderTheyDroppedOut) {
    Play(4, 0, 1);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    for (int seat : {1, 2, 3}) {
        DropOut(seat);
        // Stepping between the drops lets the controller see each one by itself. Two drops with no
        // step between them are a tie, as the next test shows.
        harness_.Step(2);
    }
    EXPECT_TRUE(survivor_->IsGameOver);
    EXPECT_EQ(survivor_->PlayerName, "PlayerRed");
    // Places rise with the time survived: seat 1 went first and gets 0, then 1 and 2, and seat 0,
    // never out, gets 3.
    EXPECT_EQ(Keys(), (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_TRUE(On("PlayerWin"));
}

TEST_F(RoundTest, TheLastTwoOutInOneFrameIsATie) {
    Play(2, 0, 2);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    // No step between the two, so the controller finds nobody left when it next updates.
    DropOut(0);
    DropOut(1);
    harness_.Step(2);
    EXPECT_TRUE(survivor_->IsTie);
    EXPECT_EQ(Keys(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(RoundTest, WithOnlyBotsLeftTheEndingPanelFinishesTheRound) {
    // NeedBot is 0, yet a lone person still plays against three bots: four names are placed at the
    // end.
    Play(1, 0, 1);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    DropOut(0);
    survivor_->AddName("PlayerRed");  // reported twice: placed once
    harness_.StepSeconds(2.9f);
    EXPECT_FALSE(On("EndGameCanvas"));
    harness_.StepSeconds(0.2f);
    ASSERT_TRUE(On("EndGameCanvas")) << "3 s after the only person is out";
    // Ends the round at once while three bots are still in, and must give each of them a place.
    survivor_->EndGameRound();
    EXPECT_TRUE(survivor_->IsGameOver);
    EXPECT_FALSE(On("EndGameCanvas"));
    const std::array<int, 4> keys = Keys();
    EXPECT_EQ(keys[0], 0) << "the person was out first";
    // The order among the bots is not fixed, so the sorted copy checks only that each of 0 to 3 is
    // given once. The named winner must hold the 3.
    std::array<int, 4> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 4>{0, 1, 2, 3})) << "the bots take the other places";
    EXPECT_EQ(keys[static_cast<size_t>(SeatOfFigureName(survivor_->PlayerName))], 3);
    EXPECT_EQ(survivor_->Names.size(), 4u);
}

TEST_F(RoundTest, TheEndingPanelWaitsForBothPeopleAndNeverComesForThree) {
    Play(2, 1, 0);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    DropOut(0);
    // Longer than the 3 s delay, so the missing panel is due to the second person still playing.
    harness_.StepSeconds(3.5f);
    EXPECT_FALSE(On("EndGameCanvas"));
    DropOut(1);
    harness_.StepSeconds(3.5f);
    EXPECT_TRUE(On("EndGameCanvas"));

    // Seats 0 to 2 are people and seat 3 is a bot. With two people out, one person and the bot
    // play on, and 4 s is again longer than the panel's delay.
    Play(3, 1, 0);
    harness_.Load("Survivor");
    harness_.StepSeconds(1.3f);
    DropOut(0);
    DropOut(1);
    harness_.StepSeconds(4.0f);
    EXPECT_FALSE(On("EndGameCanvas"));
}

TEST(RoundScreens, TheSharedScreensAreWiredIntoTheController) {
    testsupport::SceneHarness::Options options;
    options.gameScenes = false;
    testsupport::SceneHarness harness(options);
    harness.Store().SetInt("PlayerNumers", 2);
    TimedGame* game = nullptr;
    harness.Engine().Scenes().Register(0, "Screens", [&game] {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::AudioSource>();
        game = camera->AddComponent<TimedGame>();
        for (int seat = 0; seat < kSeats; ++seat) {
            engine::GameObject* figure = Hidden(std::string(kSeatFigureNames[seat]), "Player");
            figure->AddComponent<Figure>();
            game->Player[seat] = figure;
        }
        // Only the figures are made by hand here. The displays the checks look for come from this
        // call, which receives the controller to wire them into.
        BuildRoundScreens(*game, RoundScreensDef{.titleKey = "KnightsTitle", .hintKey = "KnightsHint"});
    });
    harness.Load("Screens");
    harness.Step(1);
    EXPECT_TRUE(harness.Find("ScoreRed") != nullptr);
    EXPECT_TRUE(harness.Find("ScoreBlue") != nullptr);
    EXPECT_EQ(harness.Find("ScoreGreen"), nullptr) << "two people, no bots: two pills";
    // These sticks are numbered from 1, unlike those of BuildRoundScene, so "Stick2" belongs to
    // the second person.
    EXPECT_TRUE(harness.Find("Stick2") != nullptr);
    EXPECT_EQ(harness.Find("Stick3"), nullptr);
    EXPECT_EQ(game->TimerText.size(), 1u);
    EXPECT_EQ(game->TimerText[0]->GetText(), "65");
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(harness.Find("TimerAnimation") != nullptr);
    // At 1.3 s the round is on, so the 7 points count and reach the label of seat 1.
    harness.StepSeconds(0.7f);
    game->AddScore(1, 7);
    EXPECT_EQ(game->ColorText[1]->GetText(), "7");
    EXPECT_TRUE(harness.Press("PauseButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(harness.Press("ResumeButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace shell
