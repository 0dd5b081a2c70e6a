#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "progression/ads/RewardedVideoProvider.h"

namespace progression {

// The advertising service. The intro scene holds it switched off and switches it on after the
// player's consent (or at once on later starts); from its first run it survives every scene. It
// probes the connection, configures the platform for the player's age, keeps one rewarded video
// loaded and pays a video's reward by setting the int key stored under "RewardName" to 1.
// Offline, or without an application identifier, it stays idle for the run.
class AdManager : public engine::Component {
public:
    int PlayerAge = 0;
    RequestConfiguration requestConfiguration;
    static engine::Ref<AdManager> Instance;
    bool IsTest = false;
    std::string RewardName;
    std::string appID;
    std::shared_ptr<RewardedVideo> RewardAd;
    std::string RewardAdID;
    bool IsReady = false;
    bool IsConnection = false;

    // A failed load is tried again after a pause that doubles each time, up to the longest.
    static constexpr float kFirstRetryDelay = 2.0f;
    static constexpr float kLongestRetryDelay = 60.0f;

    ~AdManager() override;

    // The platform; without one, the service starts the desktop's local provider.
    void SetProvider(std::unique_ptr<RewardedVideoProvider> provider);
    RewardedVideoProvider* Provider() const { return provider_.get(); }

    void Start() override;
    // Delivers the platform's reports.
    void Update() override;

    void ShowVideoAd();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    // The pause before the next retry of a failed load.
    float RetryDelay() const { return retryDelay_; }

    static MaxAdContentRating RatingForAge(int age);
    static const char* RatingLogLine(MaxAdContentRating rating);

private:
    void RequesVideoAd();
    engine::Routine CheckInternetConnection(std::function<void(bool)> callback);
    void ProbeFinished(bool online);
    engine::Routine RetryLoad(float delay);

    std::unique_ptr<RewardedVideoProvider> provider_;
    float retryDelay_ = kFirstRetryDelay;
    bool retryPending_ = false;
};

}  // namespace progression
