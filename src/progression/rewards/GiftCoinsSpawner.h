#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace progression {

// Throws a fountain of 30 coins each time its object is shown: after 0.3 s, one every 0.02 s,
// each with a clink. Hiding the object stops the burst.
class GiftCoinsSpawner : public engine::Component {
public:
    static constexpr int kCoins = 30;
    static constexpr float kFirstDelay = 0.3f;
    static constexpr float kInterval = 0.02f;

    // Builds one coin; the spawner places it at its own position under its parent.
    engine::Template CoinsPrefab;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CoinsSound;
    int Spawned = 0;

    void OnEnable() override;

private:
    engine::Routine Burst();
};

}  // namespace progression
