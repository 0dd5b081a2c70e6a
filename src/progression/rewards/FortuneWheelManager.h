#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/CoinCountUp.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

class ProfileScript;

// The prize wheel: one turn every 24 hours. Eight equally likely sectors; a turn lasts 4 s, five
// full turns plus the way to the drawn sector, eased in and out. The prize is paid when the wheel
// stops and can be doubled with a rewarded video; 1000 coins unlock achievement 11.
class FortuneWheelManager : public engine::Component {
public:
    static constexpr float kWaitTime = 86'400'000.0f;
    static constexpr float kTurnSeconds = 4.0f;
    static constexpr std::array<float, 8> kSectorAngles = {22.048f,  67.605f,  113.091f, 158.157f,
                                                           204.338f, 247.871f, 292.708f, 337.594f};
    static constexpr std::array<int, 8> kPrizes = {300, 100, 500, 15, 30, 150, 1000, 50};

    engine::Ref<ProfileScript> Profile;
    bool CheckBonus = false;
    bool IsActive = false;
    bool IsBonus = false;
    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;
    engine::ObjectRef CoinsWinCanvas;
    CoinCountUp Count;
    int CurCoins = 0;
    bool _isStarted = false;
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;
    engine::ObjectRef GoButton;
    engine::ObjectRef DisableGoButton;
    engine::ObjectRef Circle;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::AudioSource> CircleSource;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;
    engine::AudioClipPtr SpinSound;
    engine::AudioClipPtr CashSound;
    engine::ObjectRef SpinCanvas;
    engine::ObjectRef SpinBonusButton;
    std::string GameKey;
    int RewardCount = 0;
    CoolDown Wait{"LastSpinWheel", kWaitTime};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OpenSpinCanvas();
    void CloseSpinCanvas();
    void TurnWheel();
    void BonusButton();
    void CloseGiftCanvas();

    void GiveAwardByAngle();
    void RewardCoins(int awardCoins);
    void GetMoreCoins();
    bool IsCheastReddy() const { return Wait.IsReady(); }
    void PlayCount();

    // The prize of a rest angle (its whole degrees, truncated toward zero); 0 for none in the table.
    static int PrizeAtRest(float restAngle);
    // The eased fraction 6u^5 - 15u^4 + 10u^3 of a turn's time, u clamped to [0, 1].
    static float Ease(float u);
    // The turn's end for a drawn sector: five full turns toward negative angles plus its angle.
    static float FinalAngle(int sector) { return -(kSectorAngles.at(static_cast<size_t>(sector)) + 1800.0f); }

private:
    void SetWheelAngle(float degrees);
};

}  // namespace progression
