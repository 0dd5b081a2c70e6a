/*
 * Provides rewarded videos without a network: loading only sets a flag, and showing builds a
 * countdown card. The card's callbacks and the load results go through Report into the provider's
 * queue instead of calling the handlers directly.
 */
#include "progression/ads/LocalVideoProvider.h"

#include "progression/ads/RewardedVideoCard.h"

namespace progression {

// Holds a plain reference to its provider and so must not be used after it; AdManager's destructor
// releases its video first for that reason. It has to be owned by a shared_ptr, as
// CreateRewardedVideo arranges, because LoadAd calls shared_from_this.
class LocalVideoProvider::Video : public RewardedVideo, public std::enable_shared_from_this<Video> {
public:
    explicit Video(LocalVideoProvider& provider) : provider_(provider) {}

    void LoadAd() override {
        if (!provider_.initialized_) {
            provider_.Report(shared_from_this(), RewardedVideoReport::FailedToLoad,
                             "the advertising platform is not initialised");
            return;
        }
        loaded_ = true;
        provider_.Report(shared_from_this(), RewardedVideoReport::Loaded);
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // Without a load, or on a second call after the first showing, no card is built and
        // nothing is reported.
        if (!loaded_) {
            return;
        }
        // A video plays once.
        loaded_ = false;
        RewardedVideoCard* card = BuildRewardedVideoCard(kCountdownSeconds);
        // The card may outlive the service (it is destroyed at the end of the frame), so it
        // reaches the video only while someone still holds it.
        std::weak_ptr<Video> self = weak_from_this();
        card->OnEarned = [self] {
            if (std::shared_ptr<Video> video = self.lock()) {
                video->provider_.Report(video, RewardedVideoReport::Earned);
            }
        };
        card->OnClosed = [self] {
            if (std::shared_ptr<Video> video = self.lock()) {
                video->provider_.Report(video, RewardedVideoReport::Closed);
            }
        };
        provider_.card_ = card;
    }

private:
    LocalVideoProvider& provider_;
    bool loaded_ = false;
};

// The unit identifier is ignored, and each call gives a fresh video that still has to be loaded.
std::shared_ptr<RewardedVideo> LocalVideoProvider::CreateRewardedVideo(const std::string&) {
    return std::make_shared<Video>(*this);
}

RewardedVideoCard* LocalVideoProvider::Card() const {
    return card_.Get();
}

void LocalVideoProvider::Report(const std::shared_ptr<RewardedVideo>& video, RewardedVideoReport report,
                                std::string error) {
    Queue(video, report, std::move(error));
}

}  // namespace progression
