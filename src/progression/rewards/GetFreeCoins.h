#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

class ProfileScript;

// The free-coins panel: 500 coins for a rewarded video, once every 25 minutes. Whether the offer
// shows is decided once, when the menu starts; the wait starts at the request.
class GetFreeCoins : public engine::Component {
public:
    static constexpr float kWaitTime = 1'500'000.0f;
    static constexpr int kCoins = 500;

    engine::Ref<ProfileScript> Profile;
    bool CheckBonus = false;
    engine::ObjectRef FreeCoinsButton;
    engine::ObjectRef FreeCoinsPanel;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CashSound;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;
    std::string GameKey;
    int RewardCount = 0;
    CoolDown Wait{"LastFreeCoins", kWaitTime};

    void Start() override;
    void FixedUpdate() override;

    void OpenPanel();
    void ClosePanel();
    void WatchVideo();
    void GetMoreCoins();
    bool IsCheastReddy() const { return Wait.IsReady(); }
};

}  // namespace progression
