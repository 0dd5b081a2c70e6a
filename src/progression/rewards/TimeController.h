#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "progression/rewards/CoinCountUp.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

// The gift chest: opens once every 24 hours for 500 to 749 coins, which a rewarded video pays
// again. While it is shut a text counts down to the next opening.
class TimeController : public engine::Component {
public:
    static constexpr float kWaitTime = 86'400'000.0f;
    static constexpr int kMinCoins = 500;
    static constexpr int kMaxCoins = 749;

    bool IsBonus = false;
    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;
    engine::AudioClipPtr CashSound;
    int RandomCoins = 0;
    CoinCountUp Count;
    engine::Ref<engine::Text> GiftTimer;
    std::string GameKey;
    int RewardCount = 0;
    engine::ObjectRef Gift;
    // The shut chest with its countdown, shown while Gift is not.
    engine::ObjectRef Shut;
    engine::ObjectRef GiftCanvas;
    engine::AudioClipPtr ButtonSound;
    engine::Ref<engine::AudioSource> Source;
    bool IsActive = false;
    std::string TimerString;
    CoolDown Wait{"lastCheastopen", kWaitTime};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GiftButton();
    void BonusButton();
    void CloseGiftCanvas();
    void GetMoreCoins();
    bool IsCheastReddy() const { return Wait.IsReady(); }
    void PlayCount();
};

}  // namespace progression
