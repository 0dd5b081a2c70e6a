/*
 * Drives the player's level from the stored points to the payout. Start loads level and points,
 * and GetLevel derives the threshold and coin reward from them and refreshes the badge and
 * profile. OpenLevel is the badge's tap: it either runs LevelUp or opens the profile. After a
 * level-up, BonusButton requests a video, and FixedUpdate waits for the reward and calls PayBonus,
 * so the second payout depends on the BonusValue that LevelUp kept.
 */
#include "progression/profile/LevelController.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "progression/ads/AdManager.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/profile/ProfileScript.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"

namespace progression {

namespace {

using engine::Settings;

using engine::SetActive;

}  // namespace

void LevelController::Start() {
    CurPoints = Settings::GetFloat("CurPoints");
    CurLevel = Settings::GetInt("CurLevel");
    if (CurLevel < 0 || CurLevel > kMaxLevel) {
        engine::Log::Warning("stored level " + std::to_string(CurLevel) + " is outside 0-50; using " +
                             std::to_string(std::clamp(CurLevel, 0, kMaxLevel)));
        // The clamp corrects only the value in memory; the setting is rewritten at the next
        // level-up.
        CurLevel = std::clamp(CurLevel, 0, kMaxLevel);
    }
    GetLevel();
}

void LevelController::GetLevel() {
    // With both starting values 0, level 4 needs 50 x 5 = 250 points and pays 200 x 5 = 1000
    // coins.
    NeedPoint = NeedPointStart + kPointsPerLevel * static_cast<float>(CurLevel + 1);
    CurCoins = CurCoinsStart + kCoinsPerLevel * (CurLevel + 1);
    ShowText(LevelNumText, CurLevel);
    ShowText(ProfileLevelNumText, CurLevel);
    UpdateScore();
    if (IsLevelUpReady()) {
        SetActive(LightCircle, true);
        SetActive(LevelAnimation, true);
        if (LevelNumText.IsValid()) {
            // The number gives way to the animation while a level-up waits; LevelUp turns it back
            // on.
            LevelNumText->GetGameObject().SetActive(false);
        }
    }
    // This only switches a title on. Clearing the previous one is left to ShowOnly in LevelUp,
    // which must therefore run before GetLevel.
    if (static_cast<size_t>(CurLevel) < ProfileRankText.size()) {
        SetActive(ProfileRankText[static_cast<size_t>(CurLevel)], true);
    }
}

void LevelController::UpdateScore() {
    // A threshold of 0 or less shows a full bar instead of dividing by it; 125 of 250 points fills
    // half.
    const float fill = NeedPoint > 0.0f ? CurPoints / NeedPoint : 1.0f;
    for (const engine::Ref<engine::Image>& line : {PointLine, ProfilePointLine}) {
        if (line.IsValid()) {
            line->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        }
    }
}

void LevelController::OpenLevel() {
    if (IsLevelUpReady()) {
        LevelUp();
        return;
    }
    SetActive(ProfileCanvas, true);
    Play(ButtonSound);
}

// The coins go in at once; points beyond the threshold are dropped.
void LevelController::LevelUp() {
    IsBonus = true;
    ShowText(CoinsText, CurCoins);
    Play(ButtonSound);
    Settings::AddInt("Coins", CurCoins);
    Settings::AddInt("EarnedCoins", CurCoins);
    if (ProfileScript.IsValid()) {
        ProfileScript->UpdateCoins();
    }
    // Kept separately because the GetLevel call below overwrites CurCoins with the next level's
    // reward.
    BonusValue = CurCoins;
    ++CurLevel;
    if (CurLevel == kMaxLevel && Settings::GetInt(shell::AchievUnlock::Key(10)) == 0) {
        shell::AchievUnlock::Unlock(10);
    }
    // The two lists are offset by one: RankText starts at level 1, ProfileRankText at level 0.
    // Reaching level 5 shows entry 4 of the first and entry 5 of the second.
    ShowOnly(RankText, CurLevel - 1);
    ShowOnly(ProfileRankText, CurLevel);
    SetActive(NewLevelPanel, true);
    Settings::SetInt("CurLevel", CurLevel);
    CurPoints = 0.0f;
    Settings::SetFloat("CurPoints", 0.0f);
    ShowText(LevelUpText, CurLevel);
    SetActive(LightCircle, false);
    SetActive(LevelAnimation, false);
    if (LevelNumText.IsValid()) {
        LevelNumText->GetGameObject().SetActive(true);
    }
    // Runs after the level is raised and the points are cleared, so the threshold, reward and bars
    // are those of the new level.
    GetLevel();
    shell::GameData::SaveIfPresent();
}

void LevelController::BackToMain() {
    SetActive(ProfileCanvas, false);
    Play(ButtonSoundBack);
}

// Closing the level-up panel forfeits the double.
void LevelController::CloseCanvas() {
    IsBonus = false;
    SetActive(NewLevelPanel, false);
    Play(ButtonSound);
}

void LevelController::BonusButton() {
    IsBonus = false;
    GameKey = std::string(RewardKeyHandshake::X2CoinsLevel);
    RewardKeyHandshake::RequestVideo(GameKey);
    SetActive(NewLevelPanel, false);
    Play(ButtonSound);
}

void LevelController::Update() {
    // Ad readiness is checked each frame while the offer is open, since it can change with the
    // panel on screen; exactly one of the two buttons is then active.
    if (!IsBonus) {
        return;
    }
    const bool ready = AdManager::Instance.IsValid() && AdManager::Instance->IsReady;
    SetActive(X2Button, ready);
    SetActive(DisabledButton, !ready);
}

void LevelController::FixedUpdate() {
    // Polled whatever IsBonus says, because BonusButton has already cleared that flag before the
    // reward can arrive.
    if (RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2CoinsLevel, RewardCount)) {
        PayBonus();
    }
}

void LevelController::PayBonus() {
    Play(CashSound);
    // Pays the amount of the level just reached, not CurCoins, which by now holds the reward for
    // the next one.
    Settings::AddInt("Coins", BonusValue);
    Settings::AddInt("EarnedCoins", BonusValue);
    if (ProfileScript.IsValid()) {
        ProfileScript->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

void LevelController::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void LevelController::ShowText(const engine::Ref<engine::Text>& text, int value) {
    if (text.IsValid()) {
        text->SetText(std::to_string(value));
    }
}

// Entries may share an object (a rank title that covers several levels), so all go off first.
void LevelController::ShowOnly(std::vector<engine::ObjectRef>& titles, int index) {
    for (const engine::ObjectRef& title : titles) {
        SetActive(title, false);
    }
    if (index >= 0 && static_cast<size_t>(index) < titles.size()) {
        SetActive(titles[static_cast<size_t>(index)], true);
    }
}

}  // namespace progression
