#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/CoinCountUp.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

class ProfileScript;

// The menu's daily reward: once every 24 hours the next step of a five-day streak, 100, 250 and
// 500 coins, then two llama gifts. A coin day can be doubled with a rewarded video. The panel
// opens by itself on the first menu visit of a run while a reward is ready (unless the rate
// prompt takes that visit).
class MenuReward : public engine::Component {
public:
    static constexpr std::array<int, 3> kCoinDays = {100, 250, 500};
    static constexpr int kDays = 5;
    static constexpr float kWaitTime = 86'400'000.0f;

    engine::Ref<ProfileScript> Profile;
    bool CheckBonus = false;
    engine::ObjectRef LlamaCanvas;
    engine::ObjectRef Llama1;
    engine::ObjectRef Llama2;
    int RateCount = 0;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;
    engine::AudioClipPtr CashSound;
    std::string GameKey;
    int RewardCount = 0;
    engine::ObjectRef GetCoinsCanvas;
    CoinCountUp Count;
    int CurCoins = 0;
    int RewardNum = 0;
    engine::ObjectRef RewardPanel;
    std::vector<engine::ObjectRef> CorrectArray;
    std::vector<engine::ObjectRef> LightArray;
    int CurDay = 0;
    bool IsActive = false;
    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;
    engine::ObjectRef ActiveButton;
    engine::ObjectRef DisableButton;
    // The glow on the menu's entry button while a reward waits.
    engine::ObjectRef ReadyMark;
    CoolDown Wait{"LastRewardOpen", kWaitTime};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GetReward();
    void BonusButton();
    void CloseGiftCanvas();
    void ClosePresentCanvas();
    void OpenRewardCanvas();
    void CloseRewardCanvas();
    bool IsCheastReddy() const { return Wait.IsReady(); }
    void PlayCount();

    // "RewardDay" as the streak reads it: outside 0-4 it is the first day.
    static int StoredDay();

private:
    void ShowDays();
    void Play(const engine::AudioClipPtr& clip);
    void PayCoins(int coins);
};

}  // namespace progression
