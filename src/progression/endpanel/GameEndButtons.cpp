/*
 * Runs the closing panel of a round from the payout to the next scene. The first enable draws and
 * pays the coins, settles whether the triple offer is live, updates the play counters and saves.
 * After that Update shrinks the time bar, while FixedUpdate waits for the reward of a video that
 * BonusButton requested. In a tournament the empty bar, the reward and the decline button all end
 * in LoadNextLevel, which chooses the scene by the IsCups value read at opening.
 */
#include "progression/endpanel/GameEndButtons.h"

#include "shell/round/RunReport.h"

#include <algorithm>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "progression/ads/AdManager.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"

namespace progression {

namespace {

using engine::Settings;

using shell::AchievUnlock;

}  // namespace

// The panel is hidden until the round controller shows it; it opens once, at the first showing.
void GameEndButtons::OnEnable() {
    if (!opened_) {
        opened_ = true;
        Open();
    }
}

void GameEndButtons::Open() {
    if (!LevelNameKey.empty()) {
        Settings::AddInt(LevelNameKey, 1);
    }
    PlayerNumers = Settings::GetInt("PlayerNumers");
    if (IsTournament) {
        IsCups = Settings::GetInt("IsCups");
        TimeLineX = 1.0f;
        Invoke(&GameEndButtons::SetTime, kSetTimeDelay);
    }
    CoinsValue = engine::Random::Range(MinValue, MaxValue);
    if (CoinsText.IsValid()) {
        // Built in two steps: GCC 12 warns wrongly about "+" + std::string at -O3.
        std::string text = "+";
        text += std::to_string(CoinsValue);
        CoinsText->SetText(text);
    }
    Settings::AddInt("Coins", CoinsValue);
    Settings::AddInt("EarnedCoins", CoinsValue);
    shell::RunReport::AddToOutcome("coins", CoinsValue);
    // Decided once: the offer does not follow later changes of the service.
    if (IsBonus && AdManager::Instance.IsValid()) {
        const bool ready = AdManager::Instance->IsReady;
        if (X3Button.IsValid()) {
            X3Button->SetActive(ready);
        }
        if (DisableX3Button.IsValid()) {
            DisableX3Button->SetActive(!ready);
        }
    }
    if (PlayerNumers == 1) {
        CountGame();
    }
    Settings::AddInt("GamesPlayed", 1);
    // Comes last, so that the one backup holds the play counter, the coins and the game counts
    // written above.
    shell::GameData::SaveIfPresent();
}

// "GamesCount" counts single-player games up to the next of the three achievements still locked,
// each test on the count as it was read.
void GameEndButtons::CountGame() {
    // Example: a count of 99 unlocks achievement 12 and stores 100, and the last block still tests
    // 99, so it leaves the 100 alone. The next game reads 100 and goes on to 101.
    const int games = Settings::GetInt("GamesCount");
    if (Settings::GetInt("Achive1") == 0) {
        if (games <= 1) {
            Settings::SetInt("GamesCount", games + 1);
        } else if (games == 2) {
            AchievUnlock::Unlock(1);
            Settings::SetInt("GamesCount", 3);
        }
    }
    if (Settings::GetInt("Achive12") == 0) {
        if (games >= 3 && games <= 98) {
            Settings::SetInt("GamesCount", games + 1);
        } else if (games == 99) {
            AchievUnlock::Unlock(12);
            Settings::SetInt("GamesCount", 100);
        }
    }
    if (Settings::GetInt("Achive16") == 0) {
        if (games >= 100 && games <= 498) {
            Settings::SetInt("GamesCount", games + 1);
        } else if (games == 499) {
            AchievUnlock::Unlock(16);
            Settings::SetInt("GamesCount", 500);
        }
    }
}

void GameEndButtons::Update() {
    if (!IsTournament || DisableTimer || !TimeLine.IsValid()) {
        return;
    }
    engine::Transform& bar = TimeLine->GetTransform();
    // This is the scale the previous frame wrote, so the panel leads on one frame after the bar
    // has reached zero.
    glm::vec3 scale = bar.LocalScale();
    if (scale.x > 0.0f) {
        // Time adds up even before SetTime has set StartTimer, so the first step falls on the
        // first Update after it. Each step drops the surplus: at 60 frames a second the interval
        // is passed every second frame, and 100 steps take about 3.3 s.
        Timer += engine::Time::DeltaTime();
        if (Timer >= kStepInterval && StartTimer) {
            Timer = 0.0f;
            TimeLineX -= kStep;
        }
    } else {
        LoadNextLevel();
        // From now on Update returns at its top, so the bar asks for the next scene once.
        DisableTimer = true;
    }
    scale.x = std::clamp(TimeLineX, 0.0f, 1.0f);
    bar.SetLocalScale(scale);
}

void GameEndButtons::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X3CoinsGift, RewardCount)) {
        GetMoreCoins();
    }
}

void GameEndButtons::BonusButton() {
    // The same key goes to RequestVideo here and to the Poll in FixedUpdate, so it must be set
    // before CheckBonus starts the polling.
    GameKey = std::string(RewardKeyHandshake::X3CoinsGift);
    RewardKeyHandshake::RequestVideo(GameKey);
    CheckBonus = true;
    IsBonus = false;
    // Swapping in the inert copy keeps the offer to a single press.
    if (X3Button.IsValid()) {
        X3Button->SetActive(false);
    }
    if (DisableX3Button.IsValid()) {
        DisableX3Button->SetActive(true);
    }
    Play(ButtonSound);
}

// The round pays three times its coins in all; the text keeps the single amount.
void GameEndButtons::GetMoreCoins() {
    Play(CashSound);
    // Open has already paid the single amount, so only twice that is added: for 30 coins, 30 then
    // and 60 now make 90.
    Settings::AddInt("Coins", 2 * CoinsValue);
    Settings::AddInt("EarnedCoins", 2 * CoinsValue);
    shell::GameData::SaveIfPresent();
    if (IsTournament) {
        LoadNextLevel();
    }
}

void GameEndButtons::SetTime() {
    if (NoButton.IsValid()) {
        NoButton->SetActive(true);
    }
    StartTimer = true;
}

void GameEndButtons::LoadNextLevel() {
    // IsCups is the copy taken in Open, so a later change of the setting has no effect on this
    // panel, whereas "AdventureMap" is read at the moment of leaving.
    if (IsCups != 2) {
        engine::SceneManager::LoadScene("TournamentScene");
        return;
    }
    const int map = Settings::GetInt("AdventureMap");
    if (map == 2) {
        engine::SceneManager::LoadScene("BoardGame2");
    } else if (map == 1) {
        engine::SceneManager::LoadScene("BoardGame");
    } else {
        engine::Log::Warning("\"AdventureMap\" is " + std::to_string(map) +
                             ", not a board (1 or 2); the end panel cannot lead on");
    }
}

void GameEndButtons::NoThanks() {
    Play(ButtonSound);
    LoadNextLevel();
}

void GameEndButtons::MainMenuButton() {
    Play(ButtonSound);
    engine::SceneManager::LoadScene(1);
}

void GameEndButtons::RestartButton() {
    Play(ButtonSound);
    // Loading the active scene again brings a new panel whose opened_ is false, so the next round
    // pays too.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}

void GameEndButtons::Play(const engine::AudioClipPtr& clip) {
    // A panel without a source or a clip stays silent, and its buttons still work.
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace progression
