/*
 * Hands out recording videos and keeps each one, so that a report can be pushed for the newest.
 * Every report goes through the base class's queue and reaches the handlers at the next Poll; a
 * video must have been created first.
 */
#include "progression/ads/ScriptedVideoProvider.h"

#include "engine/platform/Assert.h"

namespace progression {

std::shared_ptr<RewardedVideo> ScriptedVideoProvider::CreateRewardedVideo(const std::string& unitId) {
    auto video = std::make_shared<Video>();
    video->unitId = unitId;
    videos_.push_back(video);
    return video;
}

std::shared_ptr<ScriptedVideoProvider::Video> ScriptedVideoProvider::LatestShared() const {
    ENGINE_ASSERT(!videos_.empty(), "the service has not asked for a video yet");
    return videos_.back();
}

void ScriptedVideoProvider::FinishLoading() {
    const std::shared_ptr<Video> video = LatestShared();
    // Set before the report is queued, so IsLoaded already answers true when the onAdLoaded
    // handler runs.
    video->loaded = true;
    Queue(video, RewardedVideoReport::Loaded);
}

void ScriptedVideoProvider::FailLoading(const std::string& error) {
    Queue(LatestShared(), RewardedVideoReport::FailedToLoad, error);
}

void ScriptedVideoProvider::Earn() {
    Queue(LatestShared(), RewardedVideoReport::Earned);
}

void ScriptedVideoProvider::Close() {
    Queue(LatestShared(), RewardedVideoReport::Closed);
}

}  // namespace progression
