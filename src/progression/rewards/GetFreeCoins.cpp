/*
 * WatchVideo hides the offer, restarts the wait and sets CheckBonus, which lets FixedUpdate start
 * polling for the video's answer; GetMoreCoins then stores the coins. The panel methods only show
 * and hide.
 */
#include "progression/rewards/GetFreeCoins.h"

#include "engine/core/Services.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/RewardShow.h"
#include "shell/backup/GameData.h"

namespace progression {

void GetFreeCoins::Start() {
    Wait.Load();
    // The only place that can show the button. Both conditions must hold at this moment: a wait
    // that ends later has no effect until Start runs again.
    RewardShow::Show(FreeCoinsButton, IsCheastReddy() && RewardShow::VideoReady());
}

void GetFreeCoins::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::CoinsFREE, RewardCount)) {
        GetMoreCoins();
    }
}

void GetFreeCoins::OpenPanel() {
    RewardShow::Show(FreeCoinsPanel, true);
    RewardShow::Play(Source, ButtonSound);
}

void GetFreeCoins::ClosePanel() {
    RewardShow::Show(FreeCoinsPanel, false);
    RewardShow::Play(Source, ButtonBackSound);
}

// The key is set before the request because FixedUpdate polls with the same GameKey.
void GetFreeCoins::WatchVideo() {
    GameKey = RewardKeyHandshake::CoinsFREE;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Play(Source, ButtonSound);
    RewardShow::Show(FreeCoinsButton, false);
    RewardShow::Show(FreeCoinsPanel, false);
    Wait.Restart();
    CheckBonus = true;
}

void GetFreeCoins::GetMoreCoins() {
    RewardShow::Play(Source, CashSound);
    engine::Settings::AddInt("Coins", kCoins);
    engine::Settings::AddInt("EarnedCoins", kCoins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
