#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/ads/RewardedVideoProvider.h"

namespace progression {

// A platform that does what a test tells it: it records what the service asked for, and the test
// finishes or fails a load, earns a reward and closes the video. The reports still reach the
// service through its next poll.
class ScriptedVideoProvider : public RewardedVideoProvider {
public:
    class Video : public RewardedVideo {
    public:
        void LoadAd() override { ++loadRequests; }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }

        int loadRequests = 0;
        int shows = 0;
        bool loaded = false;
        std::string unitId;
    };

    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        this->configuration = configuration;
        ++configurations;
    }
    void SetPauseWhileShown(bool pause) override { pauseWhileShown = pause; }
    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;

    // The video created last (the one the service holds); null before the first request.
    Video* Latest() const { return videos_.empty() ? nullptr : videos_.back().get(); }
    int VideosCreated() const { return static_cast<int>(videos_.size()); }

    // Each acts on the latest video.
    void FinishLoading();
    void FailLoading(const std::string& error = "no fill");
    void Earn();
    void Close();

    RequestConfiguration configuration;
    int configurations = 0;
    bool pauseWhileShown = false;
    std::vector<std::string> initializedWith;

private:
    std::shared_ptr<Video> LatestShared() const;

    std::vector<std::shared_ptr<Video>> videos_;
};

}  // namespace progression
