/*
 * Tests that the ad manager exists before reading its ready flag.
 */
#include "progression/rewards/RewardShow.h"

#include "progression/ads/AdManager.h"

namespace progression {

bool RewardShow::VideoReady() {
    return AdManager::Instance.IsValid() && AdManager::Instance->IsReady;
}

}  // namespace progression
