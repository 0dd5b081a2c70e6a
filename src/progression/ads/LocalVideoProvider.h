#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "progression/ads/RewardedVideoProvider.h"

namespace progression {

class RewardedVideoCard;

// The desktop has no advertising network: a video "loads" at once once the platform is
// initialised, and showing it puts a full-screen card with a short countdown over the game. The
// reward is earned when the countdown completes; the video closes with the card's close button.
class LocalVideoProvider : public RewardedVideoProvider {
public:
    static constexpr float kCountdownSeconds = 5.0f;

    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    // The card stops scene time itself, so there is nothing more to pause.
    void SetPauseWhileShown(bool) override {}
    void Initialize(const std::string& appId) override { initialized_ = !appId.empty(); }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;

    const RequestConfiguration& Configuration() const { return configuration_; }
    // The card on screen, if any.
    RewardedVideoCard* Card() const;

private:
    class Video;
    void Report(const std::shared_ptr<RewardedVideo>& video, RewardedVideoReport report,
                std::string error = {});

    RequestConfiguration configuration_;
    bool initialized_ = false;
    engine::Ref<RewardedVideoCard> card_;
};

}  // namespace progression
