#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/ads/RewardedVideo.h"

namespace progression {

// The highest content rating the advertising platform may serve, chosen from the player's age.
enum class MaxAdContentRating { G, PG, T, MA };

// What the advertising service hands the platform before it starts.
struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
};

enum class RewardedVideoReport { Loaded, FailedToLoad, Earned, Closed };

// The advertising platform as the service sees it. Reports are queued and reach the handlers only
// from Poll, which the service calls on the main thread once a frame, so a handler may replace the
// video that reported.
class RewardedVideoProvider {
public:
    virtual ~RewardedVideoProvider() = default;

    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Only matters where the platform pauses the app while a full-screen advert shows.
    virtual void SetPauseWhileShown(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) = 0;

    // Delivers the reports queued since the last poll, in order. A report of a video that nobody
    // holds any more is dropped.
    void Poll();

protected:
    void Queue(const std::shared_ptr<RewardedVideo>& video, RewardedVideoReport report,
               std::string error = {});

private:
    struct Pending {
        std::weak_ptr<RewardedVideo> video;
        RewardedVideoReport report;
        std::string error;
    };
    std::vector<Pending> pending_;
};

}  // namespace progression
