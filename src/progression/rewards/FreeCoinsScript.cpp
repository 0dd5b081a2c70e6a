/*
 * GiftButton requests the video, switches the button off and restarts the wait; FixedUpdate pays
 * through GetMoreCoins when the handshake answers. IsActive marks that Update has already handled
 * the end of the current wait, and GiftButton clears it for the next one.
 */
#include "progression/rewards/FreeCoinsScript.h"

#include "engine/core/Services.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/rewards/RewardShow.h"
#include "shell/backup/GameData.h"

namespace progression {

void FreeCoinsScript::Start() {
    Wait.Load();
    // Only the waiting state is set here. If the wait is over, IsActive is still false and the
    // first Update handles it.
    if (!IsCheastReddy()) {
        RewardShow::Show(X2Button, false);
        RewardShow::Show(DisabledButton, true);
    }
}

void FreeCoinsScript::Update() {
    if (!IsActive && IsCheastReddy()) {
        if (RewardShow::VideoReady()) {
            RewardShow::Show(X2Button, true);
            RewardShow::Show(DisabledButton, false);
        }
        // Set with or without a video, so readiness is looked up once per wait.
        IsActive = true;
    }
}

void FreeCoinsScript::FixedUpdate() {
    if (RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2CoinsFREE, RewardCount)) {
        GetMoreCoins();
    }
}

void FreeCoinsScript::GiftButton() {
    GameKey = RewardKeyHandshake::X2CoinsFREE;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Play(Source, ButtonSound);
    RewardShow::Show(X2Button, false);
    RewardShow::Show(DisabledButton, true);
    Wait.Restart();
    IsActive = false;
}

void FreeCoinsScript::GetMoreCoins() {
    RewardShow::Play(Source, CashSound);
    engine::Settings::AddInt("Coins", kCoins);
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
