/*
 * Fills the leaderboard with bots whose names, looks and scores are kept in Settings, and pays the
 * player's weekly trophy. Start does most of the work in a fixed order: it seeds a private random
 * stream, takes the score ceiling from the time away, opens a new week if one is due, then draws
 * or drifts the rows. DrawRow and DriftRows store what they change and pass each row to ShowRow,
 * which fills that row's script. After a trophy payout FixedUpdate waits for the video that pays
 * the sum a second time.
 */
#include "progression/leaderboard/LeaderBoardController.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/leaderboard/LeaderBoardScript.h"
#include "progression/leaderboard/ScoreButtons.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/RewardShow.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/backup/GameData.h"

namespace progression {

namespace {

// Row 3 with "Hat" gives "Leader3Hat". The bots are saved under these names, so a changed pattern
// would lose the stored ones and make Start draw a new table.
std::string RowKey(int row, const char* field) {
    return "Leader" + std::to_string(row) + field;
}

// Range leaves out its upper bound, hence the + 1: colours run from 1 to kBotColours.
int RandomColour(engine::RandomSource& random) {
    return random.Range(1, LeaderBoardController::kBotColours + 1);
}

// Hats start at 0, unlike colours; DriftRows accepts exactly this span, so both must change
// together.
int RandomHat(engine::RandomSource& random) {
    return random.Range(0, LeaderBoardController::kBotHats + 1);
}

// A random 1-10 is at most `chance`.
bool Roll(engine::RandomSource& random, int chance) {
    return random.Range(1, 11) <= chance;
}

}  // namespace

// The first limit above the time away wins, so the steps must stay in ascending order. A limit
// itself belongs to the next step: 299 s gives 200, 300 s gives 500, and a full week or more gives
// 10000.
int LeaderBoardController::AbsenceMaxScore(double seconds) {
    struct Step {
        double below;
        int score;
    };
    static constexpr std::array<Step, 7> kSteps = {{{300, 200},
                                                    {1200, 500},
                                                    {3600, 800},
                                                    {18'000, 1500},
                                                    {86'400, 3000},
                                                    {259'200, 5000},
                                                    {604'800, 8000}}};
    for (const Step& step : kSteps) {
        if (seconds < step.below) {
            return step.score;
        }
    }
    return 10000;
}

// Draws from minScore up to, but not including, the maximum and rounds down to a multiple of
// stepSize: with a step of 5, 137 becomes 135. A maximum no higher than minScore returns minScore
// without a draw, and a stepSize of 0 skips the rounding, which would divide by zero.
int LeaderBoardController::ScoreDraw(int maximum) {
    if (maximum <= minScore) {
        return minScore;
    }
    const int r = random_.Range(minScore, maximum);
    return stepSize > 0 ? r - r % stepSize : r;
}

std::string LeaderBoardController::RandomName() {
    if (!Tabs.IsValid() || Tabs->Names.empty()) {
        // The fallback must not be empty, since DriftRows takes an empty name for a missing bot
        // and would draw the row anew.
        return "Bot";
    }
    return Tabs->Names[static_cast<size_t>(random_.Range(0, static_cast<int>(Tabs->Names.size())))];
}

void LeaderBoardController::Start() {
    // The bots draw from a stream of their own, so a menu visit leaves the run's seeded sequence
    // (and with it every round that follows) as it was.
    random_ =
        engine::RandomSource(engine::Random::Source().Seed() ^
                             static_cast<uint64_t>(engine::Device::Now().Ticks()) * 0x9E3779B97F4A7C15ull);
    Count.Steps = 18;
    Count.PitchStep = 0.05f;
    Count.Reset();
    // Read before NewWeek, which pays by this copy and clears the setting.
    myNum = engine::Settings::GetInt("MyTrophy");
    WorldTimeAPI* clock = WorldTimeAPI::Instance.Get();
    if (clock != nullptr && clock->IsTimeLodaed) {
        clock->RereadWindowStart();
        // A non-zero lastCheastopen or a stored "DaysLeft" counts as an earlier visit, and the
        // time away then sets the ceiling: 7200 seconds give 1500.
        if (clock->lastCheastopen != 0 || engine::Settings::HasKey("DaysLeft")) {
            clock->SetLastSession();
            maxScore = AbsenceMaxScore(clock->LastSeconds);
        } else {
            clock->OnenBoard();
            engine::Settings::SetInt("WeekNum", 1);
            maxScore = kFirstVisitMaxScore;
        }
        RewardShow::Show(WeekGroups[0], true);
        RewardShow::Show(WeekGroups[1], false);
        clock->SetValue();
        // Must run before the rows are handled below, because DriftRows looks at IsNewWeek to
        // leave the fresh weekly scores alone.
        if (clock->IsCheastReddy()) {
            NewWeek(*clock);
        }
    } else {
        // Without a loaded clock no week can begin: the other group is shown and the leader
        // buttons are locked, yet the rows below are still filled.
        RewardShow::Show(WeekGroups[0], false);
        RewardShow::Show(WeekGroups[1], true);
        for (const engine::Ref<engine::Button>& button : LeaderButtons) {
            if (button.IsValid()) {
                button->SetInteractable(false);
            }
        }
    }
    if (PlayerScript[0].IsValid()) {
        PlayerScript[0]->BoardScore = engine::Settings::GetInt("RedScore");
    }
    // Read after NewWeek has had its chance to reset it, so a fresh week shows 0.
    if (PlayerScript[1].IsValid()) {
        PlayerScript[1]->BoardScore = engine::Settings::GetInt("RedWeekScore");
    }
    // One key stands for the whole table; single rows that are missing or out of range are mended
    // by DriftRows.
    if (!engine::Settings::HasKey("Leader1Color")) {
        for (int row = 0; row < kRows; ++row) {
            DrawRow(row, row < kAllTimeRows ? maxScore : maxScoreWeek);
        }
    } else {
        DriftRows();
    }
}

void LeaderBoardController::NewWeek(WorldTimeAPI& clock) {
    IsNewWeek = true;
    engine::Settings::SetInt("RedWeekScore", 0);
    clock.OnenBoard();
    engine::Settings::AddInt("WeekNum", 1);
    // A place from 1 to the number of trophy sums earns a payout; 0 means no trophy, and the week
    // still turns.
    if (myNum >= 1 && myNum <= static_cast<int>(kTrophyCoins.size())) {
        const auto place = static_cast<size_t>(myNum - 1);
        CurCoins = kTrophyCoins[place];
        // PayCoins below credits the sum without waiting for this count-up, so closing the canvas
        // early costs the player nothing.
        Invoke(&LeaderBoardController::PlayCount, CoinCountUp::kGrantDelay);
        RewardShow::Show(WeekTrophyCanvas, true);
        if (place < TextObject.size()) {
            RewardShow::Show(TextObject[place], true);
        }
        if (place < TrophyObject.size()) {
            RewardShow::Show(TrophyObject[place], true);
        }
        // Exactly one of the two buttons is shown, depending on whether a video is ready now.
        const bool video = RewardShow::VideoReady();
        RewardShow::Show(BonusButtons[1], video);
        RewardShow::Show(BonusButtons[0], !video);
        PayCoins(CurCoins);
    }
    engine::Settings::SetInt("MyTrophy", 0);
    // Only the weekly rows start over; the all-time rows before them keep their bots and scores.
    for (int row = kAllTimeRows; row < kRows; ++row) {
        DrawRow(row, kNewWeekMaxScore);
    }
}

// Replaces the whole row, score included. The draws take the stream in a fixed order, so moving
// one changes the bots that a given seed produces.
void LeaderBoardController::DrawRow(int row, int scoreMaximum) {
    const int colour = RandomColour(random_);
    const std::string name = RandomName();
    const int hat = RandomHat(random_);
    const int score = ScoreDraw(scoreMaximum);
    engine::Settings::SetInt(RowKey(row, "Color"), colour);
    engine::Settings::SetString(RowKey(row, "Name"), name);
    engine::Settings::SetInt(RowKey(row, "Hat"), hat);
    engine::Settings::SetInt(RowKey(row, "Score"), score);
    ShowRow(row, colour, name, hat, score);
}

void LeaderBoardController::DriftRows() {
    // True for 65 to 100, so 36 visits in 100 reshuffle.
    const bool reshuffle = random_.Range(1, 101) > 64;
    for (int row = 0; row < kRows; ++row) {
        int colour = engine::Settings::GetInt(RowKey(row, "Color"));
        std::string name = engine::Settings::GetString(RowKey(row, "Name"));
        int hat = engine::Settings::GetInt(RowKey(row, "Hat"));
        // A backup written before the bots existed restores their keys as zeros and empty names;
        // such a row, or one edited out of range, is a bot still to be made.
        if (colour < 1 || colour > kBotColours || name.empty() || hat < 0 || hat > kBotHats) {
            DrawRow(row, row < kAllTimeRows ? maxScore : maxScoreWeek);
            continue;
        }
        // Each trait is rolled separately and redrawn in 3 cases of 10, so on an average visit a
        // bot's hat is redrawn with a chance of 0.36 x 0.3, about 11 in 100.
        if (reshuffle) {
            // Now and then a bot changes its look or its name, as players do.
            if (!Roll(random_, 7)) {
                colour = RandomColour(random_);
                engine::Settings::SetInt(RowKey(row, "Color"), colour);
            }
            if (!Roll(random_, 7)) {
                name = RandomName();
                engine::Settings::SetString(RowKey(row, "Name"), name);
            }
            if (!Roll(random_, 7)) {
                hat = RandomHat(random_);
                engine::Settings::SetInt(RowKey(row, "Hat"), hat);
            }
        }
        // A bot gains points in 4 cases of 10 on a reshuffling visit and in 3 of 10 otherwise.
        const bool grows = Roll(random_, reshuffle ? 4 : 3);
        int score = engine::Settings::GetInt(RowKey(row, "Score"));
        // The weekly bots of a week just begun keep the scores they were given.
        if (grows && !(IsNewWeek && row >= kAllTimeRows)) {
            // The gain is bounded by maxScore for weekly rows as well, so a longer absence lets
            // both tables grow faster.
            score += ScoreDraw(maxScore);
            engine::Settings::SetInt(RowKey(row, "Score"), score);
        }
        ShowRow(row, colour, name, hat, score);
    }
}

void LeaderBoardController::ShowRow(int row, int colour, const std::string& name, int hat, int score) {
    // A row with no script bound is skipped here, but its values have already been stored by the
    // caller.
    if (row < 0 || row >= static_cast<int>(LeaderBoardScripts.size()) ||
        !LeaderBoardScripts[static_cast<size_t>(row)].IsValid()) {
        return;
    }
    LeaderBoardScript& script = *LeaderBoardScripts[static_cast<size_t>(row)];
    script.ColorCount = colour;
    script.PlayerName = name;
    script.HatNum = hat;
    script.BoardScore = score;
}

void LeaderBoardController::Update() {
    Count.Update(CurCoins, engine::Time::DeltaTime());
}

void LeaderBoardController::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2Week, RewardCount)) {
        RewardShow::Play(Source, CashSound);
        // Cleared before paying, so one request pays once. NewWeek has already paid CurCoins, so a
        // trophy worth 100 comes to 200 in all.
        CheckBonus = false;
        PayCoins(CurCoins);
    }
}

void LeaderBoardController::CloseGiftCanvas() {
    Count.CheckCoins = false;
    RewardShow::Show(WeekTrophyCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

void LeaderBoardController::BonusButton() {
    // The canvas closes at once; the second payout comes later, when FixedUpdate finds the reward
    // under GameKey.
    CheckBonus = true;
    Count.CheckCoins = false;
    GameKey = RewardKeyHandshake::X2Week;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Show(WeekTrophyCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

void LeaderBoardController::PlayCount() {
    StartCoroutine(Count.InvokeMethod());
}

// Both trophy payouts pass through here. The settings are written first, so the profile refresh
// and the backup come after the new balance is in place.
void LeaderBoardController::PayCoins(int coins) {
    engine::Settings::AddInt("Coins", coins);
    engine::Settings::AddInt("EarnedCoins", coins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
