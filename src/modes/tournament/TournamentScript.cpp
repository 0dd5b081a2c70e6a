/*
 * Runs the standings between and after tournament games as a chain of delayed steps. Awake loads
 * the totals and the game number, and Start begins the reveals, which go from Red through the
 * other shown seats or from team to team. Each step schedules the next with Invoke, and the last
 * reveal leads to EndTournament. That stores the totals and then loads the next game, crowns the
 * winners, or offers only the menu when the stored numbers do not fit. Crowning is followed by
 * GetButtons, which pays the tournament's points, saves and shows the menu button.
 */
#include "modes/tournament/TournamentScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"

namespace modes {

namespace {

constexpr int kCupGames = 3;
constexpr int kDanceAchievement = 27;
constexpr int kAllWonAchievement = 28;
constexpr int kNoneWonAchievement = 29;
// Nine games won, three points each.
constexpr int kAllWonTotal = 27;

bool Locked(int achievement) {
    return engine::Settings::GetInt(shell::AchievUnlock::Key(achievement)) == 0;
}

}  // namespace

void TournamentScript::Awake() {
    IsCups = engine::Settings::GetInt("IsCups");
    if (IsCups != 1 && IsCups != 3) {
        return;
    }
    // In versus, entries 0 and 1 of ColorCount hold the two team totals. Red and Yellow (seats 0
    // and 3) show the first, Blue and Green the second. Otherwise each seat has its own entry.
    if (IsVersus()) {
        ColorCount[0] = engine::Settings::GetInt("RedPlayerCount");
        ColorCount[1] = engine::Settings::GetInt("BluePlayerCount");
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            ShowTotal(seat, seat == 0 || seat == 3 ? 0 : 1);
        }
    } else {
        BigGamesCount = engine::Settings::GetInt("BigGamesCount");
        NeedBot = engine::Settings::GetInt("NeedBot");
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            ColorCount[static_cast<size_t>(seat)] = engine::Settings::GetInt(
                std::string(shell::kSeatColours[static_cast<size_t>(seat)]) + "PlayerCount");
            ShowTotal(seat, seat);
        }
    }
    // An out-of-range count of finished games leaves the game number at 0: no game follows it.
    TournamentLevelCount = ReadChecked("TournamentLevelCount", 0, kLastGame - 1, -1) + 1;
    ReadLevelNames(IsVersus() ? 5 : kLastGame);
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
}

void TournamentScript::Start() {
    // Repeats the test from Awake, which loaded nothing in this case. Returning before the first
    // Invoke means that no total is stored and no reward is paid.
    if (IsCups != 1 && IsCups != 3) {
        engine::Log::Error("the standings opened outside a tournament (\"IsCups\" " + std::to_string(IsCups) +
                           "); only the way back to the menu is shown");
        ShowMenuButton();
        return;
    }
    DanceAchieveCount = engine::Settings::GetInt("DanceAchieveCount");
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (CountObjects[static_cast<size_t>(seat)].IsValid()) {
            CountObjects[static_cast<size_t>(seat)]->SetActive(SeatShown(seat));
        }
    }
    Invoke(&TournamentScript::RedOn, kFirstReveal);
}

// Gives the length of the tournament. A big tournament whose stored length is not 5, 7 or 9 gives
// 0, which matches no game number, so EndTournament takes its error branch.
int TournamentScript::Games() const {
    if (IsVersus() || engine::Settings::GetInt("IsBigTournament") != 1) {
        return kCupGames;
    }
    return BigGamesCount == 5 || BigGamesCount == 7 || BigGamesCount == 9 ? BigGamesCount : 0;
}

// Static, so the scene builder can use the same rule before the script has read its settings. Two
// players without bots show seats 0 and 1; with "NeedBot" at 1 all the seats are shown.
bool TournamentScript::SeatShown(int seat, int playerNumers, int needBot) {
    switch (playerNumers) {
        case 2:
            return seat < 2 || needBot == 1;
        case 3:
            return seat < 3 || needBot == 1;
        default:
            // One or four people; a count outside 1-4 shows every seat rather than none.
            return true;
    }
}

void TournamentScript::RedOn() {
    // A team reveal names its two seats and then the index of their shared total. The returned
    // dance number feeds the achievement, and a value of 0 or less is not recorded.
    const int dance = IsVersus() ? RevealTeam(0, 3, 0, "RedNewCount") : RevealSeat(0, "RedNewCount");
    RecordDance(dance);
    Invoke(&TournamentScript::BlueOn, kRevealGap);
}

// Achievement 27: each of the ten dances seen once on Red with a single player.
void TournamentScript::RecordDance(int dance) {
    if (!Locked(kDanceAchievement)) {
        return;
    }
    // The unusual capitals are part of the stored key, so changing them would lose the dances
    // already recorded.
    const std::string key = "DAnceAchieve" + std::to_string(dance);
    if (dance > 0 && PlayerNumers == 1 && engine::Settings::GetInt(key) == 0) {
        engine::Settings::SetInt(key, 1);
        ++DanceAchieveCount;
    }
    // The count rises only for a dance not seen before. If it stands one short of kDances, a new
    // dance completes the set and unlocks the achievement instead of storing the count.
    if (DanceAchieveCount < kDances) {
        engine::Settings::SetInt("DanceAchieveCount", DanceAchieveCount);
    } else {
        shell::AchievUnlock::Unlock(kDanceAchievement);
    }
}

void TournamentScript::BlueOn() {
    // The two team reveals already cover the four seats, so versus skips the Green and Yellow
    // steps.
    if (IsVersus()) {
        RevealTeam(1, 2, 1, "BlueNewCount");
        Invoke(&TournamentScript::EndTournament, kEndDelay);
        return;
    }
    RevealSeat(1, "BlueNewCount");
    // Seats 0 and 1 are shown for every player count, so this is the first point where the chain
    // can end early.
    if (SeatShown(2)) {
        Invoke(&TournamentScript::GreenOn, kRevealGap);
    } else {
        Invoke(&TournamentScript::EndTournament, kEndDelay);
    }
}

void TournamentScript::GreenOn() {
    RevealSeat(2, "GreenNewCount");
    if (SeatShown(3)) {
        Invoke(&TournamentScript::YellowOn, kRevealGap);
    } else {
        Invoke(&TournamentScript::EndTournament, kEndDelay);
    }
}

void TournamentScript::YellowOn() {
    RevealSeat(3, "YellowNewCount");
    Invoke(&TournamentScript::EndTournament, kEndDelay);
}

void TournamentScript::EndTournament() {
    const int game = TournamentLevelCount;
    // The totals are stored before any branch, because the next standings scene starts again from
    // these settings.
    if (IsVersus()) {
        engine::Settings::SetInt("RedPlayerCount", ColorCount[0]);
        engine::Settings::SetInt("BluePlayerCount", ColorCount[1]);
    } else {
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            engine::Settings::SetInt(
                std::string(shell::kSeatColours[static_cast<size_t>(seat)]) + "PlayerCount",
                ColorCount[static_cast<size_t>(seat)]);
        }
    }
    const int games = Games();
    // In a cup of three, game 2 loads game 3 and game 3 goes on to the crowning. Game 0 or game 4
    // ends in the error branch below.
    if (game >= 1 && game < games) {
        LoadGame(game + 1);
        return;
    }
    if (game < 1 || game != games) {
        engine::Log::Error("the standings cannot place game " + std::to_string(game) +
                           " of a tournament of " + std::to_string(games) + "; back to the menu");
        ShowMenuButton();
        return;
    }
    if (IsVersus()) {
        const std::array<bool, 2> won = CrownTeams();
        // The two flags are tested separately, so if both are set, both teams are paid. The weekly
        // score is kept for Red alone.
        if (won[0]) {
            for (const char* key : {"RedScore", "RedWeekScore", "YellowScore"}) {
                engine::Settings::AddInt(key, kWinnerScore);
            }
        }
        if (won[1]) {
            for (const char* key : {"BlueScore", "GreenScore"}) {
                engine::Settings::AddInt(key, kWinnerScore);
            }
        }
    } else {
        CrownTournament();
    }
    Invoke(&TournamentScript::GetButtons, kButtonsDelay);
}

void TournamentScript::CrownTournament() {
    const int best = *std::max_element(ColorCount.begin(), ColorCount.end());
    // Both values are needed: a leftover length of 9 in the settings must not make a cup of three,
    // which ends at game 3, count as nine games.
    const bool nineGames = TournamentLevelCount == kLastGame && BigGamesCount == kLastGame;
    // Reveal sounds may still ring; the fanfare goes over them.
    if (Source.IsValid() && WinnerSound) {
        Source->PlayOneShot(WinnerSound);
    }
    if (NextGame.IsValid()) {
        // The footer is built without knowing the tournament's length, so after the last game it
        // may still show a stored name for a further one.
        NextGame->SetActive(false);
    }
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Every seat that reaches the best total wins. Totals of 6, 3, 6 and 0 crown Red and
        // Green, and each receives the full score.
        if (ColorCount[static_cast<size_t>(seat)] != best) {
            continue;
        }
        Crown(seat);
        const std::string colour(shell::kSeatColours[static_cast<size_t>(seat)]);
        engine::Settings::AddInt(colour + "Score", kWinnerScore);
        if (seat == 0) {
            engine::Settings::AddInt("RedWeekScore", kWinnerScore);
            if (nineGames && Locked(kAllWonAchievement) && ColorCount[0] == kAllWonTotal &&
                PlayerNumers == 1) {
                shell::AchievUnlock::Unlock(kAllWonAchievement);
            }
        }
    }
    // Checked outside the loop, because a Red total of 0 is normally not the best one and the loop
    // would have skipped that seat.
    if (nineGames && Locked(kNoneWonAchievement) && ColorCount[0] == 0 && PlayerNumers == 1) {
        shell::AchievUnlock::Unlock(kNoneWonAchievement);
    }
}

// The finished tournament counts before the backup is written, so the backup holds it at once.
void TournamentScript::GetButtons() {
    engine::Settings::SetFloat("CurPoints", engine::Settings::GetFloat("CurPoints") + kTournamentPoints);
    engine::Settings::AddInt("CompletedTournaments", 1);
    shell::GameData::SaveIfPresent();
    // The button comes last, so the player cannot leave before the points are added and the save
    // has been requested.
    ShowMenuButton();
}

}  // namespace modes
