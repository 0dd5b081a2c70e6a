/*
 * Carries the payment between a reward screen and the advertising service through stored settings
 * alone, so neither needs a pointer to the other's state.
 */
#include "progression/ads/RewardKeyHandshake.h"

#include "engine/core/Services.h"
#include "progression/ads/AdManager.h"

namespace progression {

std::string RewardKeyHandshake::FlagKey(std::string_view rewardName) {
    return std::string(rewardName) + "Reward";
}

bool RewardKeyHandshake::RequestVideo(std::string_view rewardName) {
    // Stored before the call below, since ShowVideoAd reads this key to learn which flag to set.
    engine::Settings::SetString("RewardName", FlagKey(rewardName));
    if (!AdManager::Instance.IsValid()) {
        return false;
    }
    AdManager::Instance->ShowVideoAd();
    return true;
}

bool RewardKeyHandshake::Poll(std::string_view gameKey, std::string_view ownName, int& rewardCount) {
    if (gameKey.empty()) {
        return false;
    }
    const std::string flag = FlagKey(gameKey);
    rewardCount = engine::Settings::GetInt(flag);
    if (rewardCount != 1) {
        return false;
    }
    // Cleared at once so a payment is reported a single time; rewardCount still holds the 1 for
    // the caller.
    engine::Settings::SetInt(flag, 0);
    return gameKey == ownName;
}

}  // namespace progression
