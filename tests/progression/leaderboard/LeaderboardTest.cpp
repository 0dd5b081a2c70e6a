/*
 * Checks the network clock, the weekly window and the leaderboards on a real menu scene with a
 * data folder of its own. Loading the menu counts as a visit: it creates or moves the bots, ends a
 * week that is over and pays its trophy. Tests therefore shape the stored keys and the clock
 * first, call OpenMenu and then read the store, the rows or the backup. The order of LoadClock and
 * OpenMenu matters, since a visit without a loaded clock leaves the week alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/leaderboard/LeaderBoardController.h"
#include "progression/leaderboard/LeaderBoardScript.h"
#include "progression/leaderboard/LocalScore.h"
#include "progression/leaderboard/ScrollSound.h"
#include "progression/time/TimeText.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/PlayerColorCheck.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace progression {
namespace {

using engine::DateTime;

// Ages and windows below are counted in ticks, so whole days and seconds stay exact integers.
constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kDay = DateTime::kTicksPerDay;
const DateTime kNow{2026, 5, 10, 12, 0, 0};

// The menu on a data folder of its own, with the run's services; the network clock is loaded at
// kNow unless a test says otherwise.
class LeaderboardTest : public ::testing::Test {
protected:
    LeaderboardTest() : harness_(Options(folder_)) {
        harness_.AddPersistentServices();
        // The starting balance behind the fixed sums in the tests, such as 7000 + 5000 = 12000 for
        // a second place.
        harness_.Store().SetInt("Coins", 7000);
    }
    static testsupport::SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        return options;
    }

    // The network clock, a persistent service. harness_.Clock() is a different one, the device's
    // own clock, which the tests can push forward.
    WorldTimeAPI& Clock() { return *WorldTimeAPI::Instance.Get(); }
    void LoadClock() { Clock().LoadTime(kNow); }
    void OpenMenu() {
        harness_.Load("Menu");
        harness_.Step(1);
    }
    // A failed ASSERT ends this helper alone, so the calling test goes on after a missing button.
    void Press(const std::string& name) {
        ASSERT_TRUE(harness_.Press(name)) << "no active button " << name;
        harness_.Step(1);
    }
    void OpenBoard() {
        Press("OpenBoard");
        harness_.StepSeconds(0.3f);
    }
    int Int(const std::string& key) { return harness_.Store().GetInt(key); }
    // Builds the stored key of a bot's field: row 3 and "Score" give "Leader3Score".
    static std::string Key(int row, const char* field) { return "Leader" + std::to_string(row) + field; }
    // Finds inactive objects too, which Shown relies on. Objects being destroyed are passed over,
    // because one of the same name may still be listed beside its replacement.
    engine::GameObject* Object(const std::string& name) {
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            if (object->Name() == name && !object->IsDestroying()) {
                return object.get();
            }
        }
        return nullptr;
    }
    // A missing object and a hidden one both count as not shown.
    bool Shown(const std::string& name) {
        const engine::GameObject* object = Object(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    LeaderBoardController& Controller() {
        return *Object("LeaderBoardLogic")->GetComponent<LeaderBoardController>();
    }
    // The rows of a board's container from the top down.
    std::vector<LeaderBoardScript*> Rows(const std::string& container) {
        std::vector<LeaderBoardScript*> rows;
        engine::Transform& list = Object(container)->GetTransform();
        for (int i = 0; i < list.ChildCount(); ++i) {
            rows.push_back(list.GetChild(i).Owner().GetComponent<LeaderBoardScript>());
        }
        return rows;
    }
    std::string Backup() { return engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt").value_or(""); }
    // The stored window started this long before now.
    void WindowStartedAgo(int64_t ticks) {
        harness_.Store().SetString("DaysLeft", std::to_string(kNow.Ticks() - ticks));
        Clock().str = harness_.Store().GetString("DaysLeft");
    }

    // Has to stay ahead of harness_, whose options are made from this folder's path.
    testsupport::TempFolder folder_{"leaderboard"};
    testsupport::SceneHarness harness_;
};

TEST_F(LeaderboardTest, TheWeeklyWindowRunsEightDaysAndCountsWholeDaysLeft) {
    LoadClock();
    struct Case {
        int64_t ago;
        bool over;
        const char* daysLeft;
    };
    // The days left are eight days less the age, cut toward zero: an age of 7.5 days leaves 0.5
    // and shows 0, 9.5 days leaves -1.5 and shows -1. Age 0 shows 7 because the frame stepped
    // before the check leaves just under eight days. Exactly eight days is not over yet; two
    // seconds more is.
    const Case cases[] = {
        {0, false, "7"},
        {kDay / 2, false, "7"},
        {7 * kDay + kDay / 2, false, "0"},
        {8 * kDay, false, "0"},
        {8 * kDay + 2 * kSecond, true, "0"},
        {9 * kDay + kDay / 2, true, "-1"},
        {-kDay, true, "0"},  // a start after now is a damaged value: the window counts as over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago / kSecond);
        // Set directly on the clock, so the case does not depend on how the stored text is read.
        Clock().lastCheastopen = static_cast<uint64_t>(Clock().NowTicks() - c.ago);
        EXPECT_EQ(Clock().IsCheastReddy(), c.over);
        harness_.Step(1);
        if (c.ago >= 0) {
            EXPECT_EQ(Clock().TimerString, c.daysLeft);
        }
    }
}

TEST_F(LeaderboardTest, NowFollowsTheReplyAndRealTimeNotTheDeviceClock) {
    // The five seconds before the reply must not count, nor the year added to the device clock
    // after it; of all that time just the last two seconds may show.
    harness_.StepSeconds(5.0f);
    LoadClock();
    harness_.Clock().AdvanceTicks(365 * kDay);
    harness_.StepSeconds(2.0f);
    const double since = static_cast<double>(Clock().NowTicks() - kNow.Ticks()) / kSecond;
    EXPECT_NEAR(since, 2.0, 0.05);
}

TEST_F(LeaderboardTest, TheAbsenceSinceTheLastVisitIsMeasuredFromTheStoredIsoTime) {
    LoadClock();
    struct Case {
        std::string stored;
        double seconds;
    };
    // The third text means noon two days before kNow. It would give 172,800 s if that form were
    // accepted, but it has to count as no visit at all.
    const Case cases[] = {
        {TimeText::FormatIso(DateTime::FromTicks(kNow.Ticks() - 300 * kSecond)), 300.0},
        {TimeText::FormatIso(DateTime::FromTicks(kNow.Ticks() - 2 * kDay)), 172'800.0},
        {"5/8/2026 12:00:00 PM", 0.0},  // unreadable: no previous visit
        {"", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The clock is shared by the cases, so a value left from the one before must not pass for
        // this one's result.
        Clock().LastSeconds = 0.0;
        harness_.Store().SetString("LastSession", c.stored);
        Clock().SetLastSession();
        EXPECT_NEAR(Clock().LastSeconds, c.seconds, 0.1);
        // The call also replaces the stored time with the present one, even after a text it could
        // not read, so the next visit has a valid start.
        const std::optional<DateTime> written = TimeText::ParseIso(harness_.Store().GetString("LastSession"));
        ASSERT_TRUE(written.has_value());
        EXPECT_NEAR(static_cast<double>(written->Ticks() - kNow.Ticks()) / kSecond, 0.0, 0.1);
    }
    // A visit stored after now counts as the longest absence.
    harness_.Store().SetString("LastSession", TimeText::FormatIso(DateTime::FromTicks(kNow.Ticks() + kDay)));
    Clock().SetLastSession();
    EXPECT_EQ(LeaderBoardController::AbsenceMaxScore(Clock().LastSeconds), 10000);
}

TEST(LeaderboardGrowthTest, TheLongerTheAbsenceTheMoreABotMayGain) {
    // A limit belongs to the higher step: 299.9 s still allows 200 and 300 s allows 500; 1199 s
    // allows 500 and 1200 s allows 800. From 604,800 s, seven days, the cap is 10000 and a longer
    // absence adds nothing.
    const std::pair<double, int> cases[] = {
        {0, 200},        {100, 200},      {299.9, 200},     {300, 500},      {1199, 500},
        {1200, 800},     {3600, 1500},    {18'000, 3000},   {86'400, 5000},  {172'800, 5000},
        {259'200, 8000}, {432'000, 8000}, {604'800, 10000}, {864'000, 10000}};
    for (const auto& [seconds, cap] : cases) {
        EXPECT_EQ(LeaderBoardController::AbsenceMaxScore(seconds), cap) << seconds;
    }
}

TEST_F(LeaderboardTest, TheFirstVisitWithTheClockStartsWeekOneAndGeneratesEveryBot) {
    LoadClock();
    OpenMenu();
    EXPECT_EQ(Int("WeekNum"), 1);
    // The clock and the store must agree on the start of the window, or the next run would count a
    // different week.
    EXPECT_EQ(harness_.Store().GetString("DaysLeft"), std::to_string(Clock().lastCheastopen));
    for (int row = 0; row < LeaderBoardController::kRows; ++row) {
        SCOPED_TRACE(row);
        const int score = Int(Key(row, "Score"));
        EXPECT_EQ(score % 50, 0);
        EXPECT_GE(score, 0);
        // The rows from kAllTimeRows on are the weekly bots, which start from a smaller range than
        // the all-time ones.
        EXPECT_LT(score, row < LeaderBoardController::kAllTimeRows ? 8500 : 2000);
        EXPECT_GE(Int(Key(row, "Color")), 1);
        EXPECT_LE(Int(Key(row, "Color")), 23);
        EXPECT_GE(Int(Key(row, "Hat")), 0);
        EXPECT_LE(Int(Key(row, "Hat")), 47);
        EXPECT_FALSE(harness_.Store().GetString(Key(row, "Name")).empty());
    }
    // The board has not been opened here. With its camera off this holds whatever the group does;
    // with the camera on, the weekly group must be the one showing.
    EXPECT_TRUE(Shown("WeekGroup") || !Shown("LeaderBoardCamera"));
    EXPECT_FALSE(Shown("WeekTrophyCanvas"));
}

TEST_F(LeaderboardTest, BotsRestoredAsBlanksFromAnEarlyBackupAreMadeAfresh) {
    LoadClock();
    for (int row = 0; row < LeaderBoardController::kRows; ++row) {
        // Row 3 has a name but colour 40, outside 1 to 23; the other rows have colour 0 and no
        // name. A bad colour is enough to replace the whole bot, its name included.
        harness_.Store().SetInt(Key(row, "Color"), row == 3 ? 40 : 0);
        harness_.Store().SetString(Key(row, "Name"), row == 3 ? "Kept" : "");
        harness_.Store().SetInt(Key(row, "Hat"), 0);
        harness_.Store().SetInt(Key(row, "Score"), 0);
    }
    OpenMenu();
    for (int row = 0; row < LeaderBoardController::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_GE(Int(Key(row, "Color")), 1);
        EXPECT_LE(Int(Key(row, "Color")), 23);
        EXPECT_FALSE(harness_.Store().GetString(Key(row, "Name")).empty());
    }
    EXPECT_NE(harness_.Store().GetString(Key(3, "Name")), "Kept");
}

TEST_F(LeaderboardTest, BotsDriftByTheAbsenceAndNeverLoseScore) {
    LoadClock();
    OpenMenu();
    struct Case {
        int64_t away;
        int cap;
    };
    for (const Case c : {Case{100 * kSecond, 200}, Case{2 * kDay, 5000}, Case{10 * kDay, 10000}}) {
        SCOPED_TRACE(c.cap);
        // Scores add up over the cases, so each visit is compared with the one just before it.
        std::vector<int> before;
        for (int row = 0; row < LeaderBoardController::kAllTimeRows; ++row) {
            before.push_back(Int(Key(row, "Score")));
        }
        harness_.Store().SetString("LastSession",
                                   TimeText::FormatIso(DateTime::FromTicks(Clock().NowTicks() - c.away)));
        // Keep the week running, so only the absence differs.
        Clock().lastCheastopen = static_cast<uint64_t>(Clock().NowTicks());
        OpenMenu();
        EXPECT_EQ(Controller().maxScore, c.cap);
        for (int row = 0; row < LeaderBoardController::kAllTimeRows; ++row) {
            // A gain is a multiple of 50 below the cap: for the cap of 200 that means 0, 50, 100
            // or 150.
            const int gain = Int(Key(row, "Score")) - before[static_cast<size_t>(row)];
            EXPECT_GE(gain, 0) << row;
            EXPECT_LT(gain, c.cap) << row;
            EXPECT_EQ(gain % 50, 0) << row;
        }
    }
}

TEST_F(LeaderboardTest, TheWeekEndPaysTheTopFourOnceAndStartsTheWeekAfresh) {
    struct Case {
        int place;
        int coins;
    };
    // Places 1, 3 and 4 pay and place 5 does not; 0 stands for no recorded place. In the first
    // case the coins go from 7000 to 17000.
    for (const Case c : {Case{1, 10000}, Case{3, 3000}, Case{4, 1000}, Case{5, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.place);
        LoadClock();
        OpenMenu();  // bots exist, week 1
        const int week = Int("WeekNum");
        harness_.Store().SetInt("MyTrophy", c.place);
        harness_.Store().SetInt("RedWeekScore", 750);
        harness_.Store().SetInt("RedScore", 900);
        const int coins = Int("Coins");
        const int earned = Int("EarnedCoins");
        // One minute past the eight days, so the window is over once the clock is loaded again,
        // and the visit after that settles the week.
        WindowStartedAgo(8 * kDay + 60 * kSecond);
        LoadClock();
        OpenMenu();
        EXPECT_EQ(Int("Coins"), coins + c.coins);
        EXPECT_EQ(Int("EarnedCoins"), earned + c.coins);
        // Clearing the place is part of paying once: a later visit finds no trophy left to pay.
        EXPECT_EQ(Int("MyTrophy"), 0);
        EXPECT_EQ(Int("WeekNum"), week + 1);
        EXPECT_EQ(Int("RedWeekScore"), 0);
        // The all-time score survives the week's end; the weekly one alone goes back to 0.
        EXPECT_EQ(Int("RedScore"), 900);
        EXPECT_FALSE(Clock().IsCheastReddy());
        EXPECT_EQ(Shown("WeekTrophyCanvas"), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_TRUE(Shown("TrophyText" + std::to_string(c.place)));
            EXPECT_NE(Backup().find(std::to_string(coins + c.coins)), std::string::npos);
        }
        for (int row = LeaderBoardController::kAllTimeRows; row < LeaderBoardController::kRows; ++row) {
            // The weekly bots begin the new week below 1500, a lower limit than the 2000 of their
            // first creation.
            EXPECT_LT(Int(Key(row, "Score")), 1500) << row;
        }
        // The next visit in the new week pays nothing more.
        OpenMenu();
        EXPECT_EQ(Int("Coins"), coins + c.coins);
    }
}

TEST_F(LeaderboardTest, AWindowRestoredFromTheBackupAfterTheClockLoadedKeepsRunning) {
    LoadClock();
    // The restore writes the week back after the clock has read an empty "DaysLeft".
    harness_.Store().SetString("DaysLeft", std::to_string(kNow.Ticks() - kDay));
    harness_.Store().SetInt("WeekNum", 4);
    harness_.Store().SetInt("MyTrophy", 2);
    OpenMenu();
    EXPECT_EQ(Int("WeekNum"), 4);
    EXPECT_EQ(Int("MyTrophy"), 2);
    // The second place stays unpaid while the week is running.
    EXPECT_EQ(Int("Coins"), 7000);
    // One day and a frame of age leave just under seven days, so 6 whole ones.
    EXPECT_EQ(Clock().TimerString, "6");
}

TEST_F(LeaderboardTest, AVideoDoublesTheWeeklyTrophyAndTheBackupHasIt) {
    LoadClock();
    OpenMenu();
    harness_.Store().SetInt("MyTrophy", 2);
    WindowStartedAgo(9 * kDay);
    LoadClock();
    OpenMenu();
    // Second place pays 5000 on 7000; the video adds the same 5000 again and makes 17000.
    EXPECT_EQ(Int("Coins"), 12000);
    Controller().BonusButton();
    EXPECT_EQ(harness_.Store().GetString("RewardName"), "X2WeekReward");
    EXPECT_FALSE(Shown("WeekTrophyCanvas"));
    // Plays the part of the service, which sets the int named by RewardName when a video has paid.
    harness_.Store().SetInt("X2WeekReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 17000);
    EXPECT_EQ(Int("X2WeekReward"), 0);
    EXPECT_NE(Backup().find("17000"), std::string::npos);
    // The offer is good for one payment: the same flag set again must leave the coins at 17000.
    harness_.Store().SetInt("X2WeekReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 17000);
}

TEST_F(LeaderboardTest, WithoutTheClockTheWeeklyBoardIsOfflineAndBotsStillDrift) {
    OpenMenu();
    OpenBoard();
    EXPECT_FALSE(Shown("WeekGroup"));
    EXPECT_TRUE(Shown("OfflineGroup"));
    EXPECT_FALSE(Object("WeekButton")->GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(harness_.Store().HasKey("Leader1Color"));
    // Neither the visit nor the week may be recorded without a trusted time, so both keys stay
    // absent.
    EXPECT_FALSE(harness_.Store().HasKey("LastSession"));
    EXPECT_FALSE(harness_.Store().HasKey("WeekNum"));
    for (int row = 0; row < LeaderBoardController::kAllTimeRows; ++row) {
        // Here the scores stay below the absence cap, not merely below the 8500 of a first visit
        // with the clock.
        EXPECT_LT(Int(Key(row, "Score")), Controller().maxScore);
    }
}

TEST_F(LeaderboardTest, TheBoardsRankHighestFirstKeepTiesInOrderAndRecordTheWeeklyPlace) {
    LoadClock();
    OpenMenu();
    // Everyone on 500, then two bots ahead of the player on the weekly board.
    for (int row = 0; row < LeaderBoardController::kRows; ++row) {
        harness_.Store().SetInt(Key(row, "Score"), 500);
    }
    harness_.Store().SetInt(Key(15, "Score"), 5000);
    harness_.Store().SetInt(Key(20, "Score"), 900);
    harness_.Store().SetInt("RedScore", 500);
    harness_.Store().SetInt("RedWeekScore", 600);
    // A visit just now keeps the cap at 200, so a bot on 500 may still move by up to 150 during
    // the load. The checks below therefore work from the rows as they stand and not from fixed
    // places.
    harness_.Store().SetString("LastSession", TimeText::FormatIso(DateTime::FromTicks(Clock().NowTicks())));
    OpenMenu();
    OpenBoard();
    EXPECT_TRUE(Shown("LeaderBoardCamera"));
    EXPECT_FALSE(Shown("FirstCamera"));
    Press("TopButton");
    std::vector<LeaderBoardScript*> top = Rows("TopContent");
    // The count includes the player's own row, which is ranked among the bots.
    ASSERT_EQ(top.size(), 15u);
    for (size_t i = 1; i < top.size(); ++i) {
        EXPECT_GE(top[i - 1]->BoardScore, top[i]->BoardScore);
    }
    // A tie keeps list order: among rows on 500 the player's row, first in the list, stays first.
    for (size_t i = 0; i < top.size(); ++i) {
        if (top[i]->BoardScore == 500) {
            EXPECT_TRUE(top[i]->IsMyPlayer);
            break;
        }
    }
    Press("WeekButton");
    std::vector<LeaderBoardScript*> week = Rows("WeekContent");
    // The place counts from 1, so 0 means the player's row was not found.
    int mine = 0;
    for (size_t i = 0; i < week.size(); ++i) {
        if (week[i]->IsMyPlayer) {
            mine = static_cast<int>(i) + 1;
        }
        // Stars mark the first four rows, the same places that are paid at the week's end.
        EXPECT_EQ(week[i]->StarImg->GetGameObject().ActiveSelf(), i < 4) << i;
        EXPECT_EQ(week[i]->PlaceText->GetText(), std::to_string(i + 1));
    }
    EXPECT_GT(mine, 0);
    // Showing the weekly board stores the player's place, and that stored place decides the trophy
    // when the week ends.
    EXPECT_EQ(Int("MyTrophy"), mine);
    EXPECT_EQ(week[static_cast<size_t>(mine - 1)]->NameText->GetText(),
              harness_.Store().GetString("NameColorRed"));
    Press("BackToMainMenu");
    EXPECT_TRUE(Shown("FirstCamera"));
    EXPECT_FALSE(Shown("LeaderBoardCamera"));
}

TEST_F(LeaderboardTest, AScrolledBoardClicksOncePerRowOfTravel) {
    OpenMenu();
    OpenBoard();
    // Without a loaded clock the weekly board is offline, so the all-time list is the one to
    // scroll.
    Press("TopButton");
    auto* list = Object("TopContent")->GetComponent<engine::RectTransform>();
    const auto* sound = Object("TopContent")->GetComponent<ScrollSound>();
    ASSERT_EQ(sound->Clicks, 0);
    // Five steps of 60 units: past one row's travel at 120 and again at 240.
    for (int step = 1; step <= 5; ++step) {
        list->SetAnchoredPosition({0, 60.0f * static_cast<float>(step)});
        harness_.Step(1);
    }
    // The last position, 300, is 60 past the second click and too short for a third.
    EXPECT_EQ(sound->Clicks, 2);
}

TEST_F(LeaderboardTest, TheSeatTableRanksTheSeatsStablyOnBandsOfTheirColours) {
    struct Case {
        std::array<int, 4> scores;
        std::array<const char*, 4> order;
    };
    // In the last case yellow leads with 900, blue and green tie on 300 and keep their seat order,
    // and red comes last with 50. With all scores equal the table stays in seat order.
    const Case cases[] = {
        {{0, 0, 0, 0}, {"LocalRed", "LocalBlue", "LocalGreen", "LocalYellow"}},
        {{100, 100, 0, 0}, {"LocalRed", "LocalBlue", "LocalGreen", "LocalYellow"}},
        {{50, 300, 300, 900}, {"LocalYellow", "LocalBlue", "LocalGreen", "LocalRed"}},
    };
    for (const Case& c : cases) {
        harness_.Store().SetInt("RedScore", c.scores[0]);
        harness_.Store().SetInt("BlueScore", c.scores[1]);
        harness_.Store().SetInt("GreenScore", c.scores[2]);
        harness_.Store().SetInt("YellowScore", c.scores[3]);
        // Gives the green seat a colour from the far end of the list, so its row cannot pass by
        // showing a default.
        harness_.Store().SetInt("ColorGreen", 23);
        OpenMenu();
        OpenBoard();
        harness_.StepSeconds(0.1f);
        engine::Transform& list = Object("LocalScoreGroup")->GetTransform();
        for (int i = 0; i < 4; ++i) {
            const engine::GameObject& row = list.GetChild(i).Owner();
            EXPECT_EQ(row.Name(), c.order[static_cast<size_t>(i)]) << i;
            const auto* score = row.GetComponent<LocalScore>();
            EXPECT_EQ(score->NumText->GetText(), std::to_string(i + 1));
            // The stripe follows the place and not the seat: first and third use Color1, second
            // and fourth Color2.
            EXPECT_EQ(score->LineImage->GetColor(), i % 2 == 0 ? score->Color1 : score->Color2);
        }
        const auto* green = Object("LocalGreen")->GetComponent<LocalScore>();
        EXPECT_EQ(green->BGImage->GetColor(), shell::ColorManager::Instance->Entry(23));
        // The background takes the seat's exact colour, while the colour held by the check
        // component has to differ from it.
        EXPECT_NE(green->PlayerColorCheck->NewColor, shell::ColorManager::Instance->Entry(23));
        EXPECT_EQ(green->NameText->GetText(), harness_.Store().GetString("NameColorGreen"));
    }
}

}  // namespace
}  // namespace progression
