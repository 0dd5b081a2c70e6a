#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

// The free-coins button: 500 coins for a rewarded video, once every 25 minutes. It switches itself
// on in the frame its wait ends, when a video is loaded then.
class FreeCoinsScript : public engine::Component {
public:
    static constexpr float kWaitTime = 1'500'000.0f;
    static constexpr int kCoins = 500;

    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CashSound;
    engine::AudioClipPtr ButtonSound;
    std::string GameKey;
    int RewardCount = 0;
    bool IsActive = false;
    CoolDown Wait{"LastCoinsOpen", kWaitTime};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GiftButton();
    void GetMoreCoins();
    bool IsCheastReddy() const { return Wait.IsReady(); }
};

}  // namespace progression
