#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace progression {

// The panel that closes every round. It pays the round's coins the moment it is first shown,
// offers to triple them for a rewarded video, counts finished games (achievements 1, 12 and 16 come
// with the 3rd, 100th and 500th single-player game) and leads on: in a quick game to a restart or
// the menu; in tournaments and the board game to the next scene, on its own once the time bar has
// run out (full for 1 s, then 0.01 less at most once a frame and at least 0.028 s apart).
class GameEndButtons : public engine::Component {
public:
    static constexpr float kSetTimeDelay = 1.0f;
    static constexpr float kStepInterval = 0.028f;
    static constexpr float kStep = 0.01f;

    // The settings key of this mini-game's play counter; empty counts nothing.
    std::string LevelNameKey;
    int PlayerNumers = 0;
    bool CheckBonus = false;
    bool IsBonus = true;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr CashSound;
    engine::ObjectRef X3Button;
    engine::ObjectRef DisableX3Button;
    engine::Ref<engine::Text> CoinsText;
    int MinValue = 15;
    int MaxValue = 50;
    int CoinsValue = 0;
    std::string GameKey;
    int RewardCount = 0;
    bool IsTournament = false;
    int IsCups = 0;
    float Timer = 0.0f;
    engine::ObjectRef TimeLine;
    float TimeLineX = 1.0f;
    bool DisableTimer = false;
    bool StartTimer = false;
    engine::ObjectRef NoButton;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void BonusButton();
    void NoThanks();
    void MainMenuButton();
    void RestartButton();
    void SetTime();
    void LoadNextLevel();
    void GetMoreCoins();

private:
    void Open();
    void CountGame();
    void Play(const engine::AudioClipPtr& clip);

    bool opened_ = false;
};

}  // namespace progression
