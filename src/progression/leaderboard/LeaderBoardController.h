#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/RandomSource.h"
#include "engine/ui/Button.h"
#include "progression/rewards/CoinCountUp.h"

namespace progression {

class LeaderBoardScript;
class ProfileScript;
class ScoreButtons;
class WorldTimeAPI;

// The simulated leaderboard, run once per menu visit. There is no server: the other rows are bots
// kept in the settings, which gain more the longer the player was away (measured in network
// time). The weekly board runs in 8-day windows; at the first visit after one ends, a player who
// was in the top four when they last looked is paid, doubled by a rewarded video, and the weekly
// bots and the player's weekly score start again.
class LeaderBoardController : public engine::Component {
public:
    static constexpr int kAllTimeRows = 14;  // rows 0-13; the weekly board's follow
    static constexpr int kWeekRows = 14;
    static constexpr int kRows = kAllTimeRows + kWeekRows;
    static constexpr std::array<int, 4> kTrophyCoins = {10000, 5000, 3000, 1000};
    static constexpr int kFirstVisitMaxScore = 8500;
    static constexpr int kNewWeekMaxScore = 1500;
    static constexpr int kBotColours = 23;  // palette entries 1-23
    static constexpr int kBotHats = 47;     // 0 (none) to 47

    std::vector<engine::Ref<LeaderBoardScript>> LeaderBoardScripts;  // one per bot row, kRows
    std::array<engine::Ref<LeaderBoardScript>, 2> PlayerScript;      // all-time, weekly
    engine::Ref<ScoreButtons> Tabs;
    engine::Ref<ProfileScript> Profile;
    int minScore = 0;
    int maxScore = 800;  // stands when there is no network time
    int maxScoreWeek = 2000;
    int stepSize = 50;
    int myNum = 0;
    bool IsNewWeek = false;
    std::array<engine::ObjectRef, 2> WeekGroups;  // the weekly board, its offline replacement
    std::vector<engine::Ref<engine::Button>> LeaderButtons;
    engine::ObjectRef WeekTrophyCanvas;
    std::vector<engine::ObjectRef> TextObject;
    std::vector<engine::ObjectRef> TrophyObject;
    std::array<engine::ObjectRef, 2> BonusButtons;  // the greyed double button, the double button
    CoinCountUp Count;
    int CurCoins = 0;
    bool CheckBonus = false;
    std::string GameKey;
    int RewardCount = 0;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr CashSound;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void CloseGiftCanvas();
    void BonusButton();
    void PlayCount();

    // The most a bot may gain at this visit after being away this long.
    static int AbsenceMaxScore(double seconds);
    // A random multiple of stepSize from minScore up to below `maximum`.
    int ScoreDraw(int maximum);

private:
    void NewWeek(WorldTimeAPI& clock);
    void DrawRow(int row, int scoreMaximum);
    void DriftRows();
    void ShowRow(int row, int colour, const std::string& name, int hat, int score);
    void PayCoins(int coins);
    std::string RandomName();

    engine::RandomSource random_{1};
};

}  // namespace progression
