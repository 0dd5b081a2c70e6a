#include "progression/ads/RewardedVideoProvider.h"

namespace progression {

void RewardedVideoProvider::Queue(const std::shared_ptr<RewardedVideo>& video, RewardedVideoReport report,
                                  std::string error) {
    pending_.push_back(Pending{video, report, std::move(error)});
}

void RewardedVideoProvider::Poll() {
    // Handlers may queue more (a closed video requests the next); those wait for the next poll.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (const Pending& pending : due) {
        const std::shared_ptr<RewardedVideo> video = pending.video.lock();
        if (!video) {
            continue;
        }
        // A copy, since the handler may drop the last other holder of the video.
        const RewardedVideoHandlers handlers = video->handlers;
        switch (pending.report) {
            case RewardedVideoReport::Loaded:
                if (handlers.onAdLoaded) {
                    handlers.onAdLoaded();
                }
                break;
            case RewardedVideoReport::FailedToLoad:
                if (handlers.onAdFailedToLoad) {
                    handlers.onAdFailedToLoad(pending.error);
                }
                break;
            case RewardedVideoReport::Earned:
                if (handlers.onUserEarnedReward) {
                    handlers.onUserEarnedReward();
                }
                break;
            case RewardedVideoReport::Closed:
                if (handlers.onAdClosed) {
                    handlers.onAdClosed();
                }
                break;
        }
    }
}

}  // namespace progression
