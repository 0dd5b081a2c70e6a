#pragma once

#include <functional>
#include <string>

namespace progression {

// The four reports of one rewarded video.
struct RewardedVideoHandlers {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
};

// One rewarded video of the platform: loaded once, shown at most once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    RewardedVideoHandlers handlers;

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace progression
