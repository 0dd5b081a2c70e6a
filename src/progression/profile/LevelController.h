#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace progression {

class ProfileScript;

// The player level, 0 to 50. Level L needs 50 x (L + 1) experience points and pays 200 x (L + 1)
// coins (plus the starting values the scene gives). The menu badge glows while a level-up is
// ready; a tap then raises the level by one, drops the points to 0 and pays, and the level-up
// panel offers the same coins again for a rewarded video. Otherwise the tap opens the profile.
class LevelController : public engine::Component {
public:
    static constexpr int kMaxLevel = 50;
    static constexpr float kPointsPerLevel = 50.0f;
    static constexpr int kCoinsPerLevel = 200;

    int CurLevel = 0;
    float CurPoints = 0.0f;
    float NeedPoint = 0.0f;
    int CurCoins = 0;
    int BonusValue = 0;
    // The starting values of NeedPoint and CurCoins (scene data).
    float NeedPointStart = 0.0f;
    int CurCoinsStart = 0;

    // The menu badge.
    engine::Ref<engine::Text> LevelNumText;
    engine::Ref<engine::Image> PointLine;
    engine::ObjectRef LightCircle;
    engine::ObjectRef LevelAnimation;
    // The profile panel; one rank title per level 0-50 (entries may share an object).
    engine::ObjectRef ProfileCanvas;
    engine::Ref<engine::Text> ProfileLevelNumText;
    engine::Ref<engine::Image> ProfilePointLine;
    std::vector<engine::ObjectRef> ProfileRankText;
    // The level-up panel; one rank title per level 1-50 at index level - 1.
    engine::ObjectRef NewLevelPanel;
    engine::Ref<engine::Text> LevelUpText;
    engine::Ref<engine::Text> CoinsText;
    std::vector<engine::ObjectRef> RankText;
    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;

    bool IsBonus = false;
    std::string GameKey;
    int RewardCount = 0;

    engine::Ref<progression::ProfileScript> ProfileScript;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonSoundBack;
    engine::AudioClipPtr CashSound;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GetLevel();
    void UpdateScore();
    bool IsLevelUpReady() const { return CurPoints >= NeedPoint && CurLevel < kMaxLevel; }

    // Buttons.
    void OpenLevel();
    void BackToMain();
    void CloseCanvas();
    void BonusButton();

private:
    void LevelUp();
    void PayBonus();
    void Play(const engine::AudioClipPtr& clip);
    void ShowText(const engine::Ref<engine::Text>& text, int value);
    void ShowOnly(std::vector<engine::ObjectRef>& titles, int index);
};

}  // namespace progression
