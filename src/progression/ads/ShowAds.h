#pragma once

#include "engine/core/Component.h"
#include "shell/round/IRoundEndHook.h"

namespace progression {

// The end-of-round hook every mini-game controller holds (its field SA) and calls at game over:
// the first call adds 25 experience points and writes the backup; it shows no advert. A restart
// reloads the scene with a fresh hook, so every finished round counts once.
class ShowAds : public engine::Component, public shell::IRoundEndHook {
public:
    static constexpr float kRoundPoints = 25.0f;

    bool IsAdd = false;

    void ShowInter() override;
    void AddPoints();
};

}  // namespace progression
