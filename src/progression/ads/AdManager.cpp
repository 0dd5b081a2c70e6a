/*
 * Keeps a rewarded video available by moving through provider reports. Start probes the network, a
 * successful probe configures the provider and requests a video, and Update polls the provider so
 * that its reports reach the handlers. A closed video leads to a new request at once, a failed
 * load to one after a pause. IsConnection gates this cycle: until ProbeFinished sets it, requests,
 * reports and ShowVideoAd do nothing.
 */
#include "progression/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"
#include "progression/ads/LocalVideoProvider.h"
#include "shell/config/GameConfig.h"

namespace progression {

engine::Ref<AdManager> AdManager::Instance;

AdManager::~AdManager() {
    // The video may point back at its platform, so it goes first.
    RewardAd.reset();
}

void AdManager::SetProvider(std::unique_ptr<RewardedVideoProvider> provider) {
    ENGINE_ASSERT(!IsConnection, "the advertising platform is replaced only before it starts");
    provider_ = std::move(provider);
}

void AdManager::Start() {
    const shell::GameConfig& config = shell::GameConfig::Get();
    // Either the component's own flag or the configuration turns test mode on; the identifiers
    // already set on the component are then kept.
    IsTest = IsTest || config.adIsTest;
    if (!IsTest) {
        appID = config.adAppId;
        RewardAdID = config.adRewardedUnitId;
    }
    PlayerAge = engine::Settings::GetInt("PlayerAge");
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    if (!provider_) {
        provider_ = std::make_unique<LocalVideoProvider>();
    }
    StartCoroutine(CheckInternetConnection([this](bool online) { ProbeFinished(online); }));
}

engine::Routine AdManager::CheckInternetConnection(std::function<void(bool)> callback) {
    std::shared_ptr<engine::HttpRequest> request =
        engine::Device::Get(shell::GameConfig::Get().connectivityProbeUrl);
    co_await engine::WaitForRequest(request);
    // A null request counts as offline, the same as one that failed.
    callback(request != nullptr && request->Succeeded());
}

// The upper bounds are inclusive: 6 gives G, 7 and 11 give PG, 12 and 17 give T, and 18 gives MA.
// An age of 0 or below falls into G, the strictest rating.
MaxAdContentRating AdManager::RatingForAge(int age) {
    if (age <= 6) {
        return MaxAdContentRating::G;
    }
    if (age <= 11) {
        return MaxAdContentRating::PG;
    }
    if (age <= 17) {
        return MaxAdContentRating::T;
    }
    return MaxAdContentRating::MA;
}

const char* AdManager::RatingLogLine(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::G:
            return "MaxAdContentRating.G";
        case MaxAdContentRating::PG:
            return "MaxAdContentRating.PG";
        case MaxAdContentRating::T:
            return "MaxAdContentRating.T";
        case MaxAdContentRating::MA:
            return "MaxAdContentRating.MA";
    }
    // Reached only by a value outside the enumeration; it falls back to the strictest rating's
    // line.
    return "MaxAdContentRating.G";
}

void AdManager::ProbeFinished(bool online) {
    if (!online) {
        engine::Log::Warning("No Internet Connection");
        return;
    }
    if (appID.empty()) {
        engine::Log::Warning("appID is NULL");
        return;
    }
    // Set before RequesVideoAd, which returns at once without it. The provider gets its
    // configuration before Initialize, and the video is requested last because the local provider
    // fails each load until it is initialised.
    IsConnection = true;
    requestConfiguration = RequestConfiguration{.maxAdContentRating = RatingForAge(PlayerAge)};
    engine::Log::Info(RatingLogLine(requestConfiguration.maxAdContentRating));
    provider_->SetRequestConfiguration(requestConfiguration);
    provider_->SetPauseWhileShown(true);
    provider_->Initialize(appID);
    RequesVideoAd();
    engine::Log::Info("Connected!");
}

void AdManager::RequesVideoAd() {
    if (!IsConnection) {
        return;
    }
    std::shared_ptr<RewardedVideo> video = provider_->CreateRewardedVideo(RewardAdID);
    // The callbacks hold a Ref and test it on each report, so one that arrives after this
    // component is gone is dropped instead of calling into a dead object.
    const engine::Ref<AdManager> self(this);
    auto call = [self](void (AdManager::*handler)()) {
        return [self, handler] {
            if (self.IsValid()) {
                (self.Get()->*handler)();
            }
        };
    };
    video->handlers.onAdLoaded = call(&AdManager::HandleRewardedAdLoaded);
    video->handlers.onAdFailedToLoad = [self](const std::string& error) {
        if (self.IsValid()) {
            self->HandleRewardedAdFailedToLoad(error);
        }
    };
    video->handlers.onUserEarnedReward = call(&AdManager::HandleUserEarnedReward);
    video->handlers.onAdClosed = call(&AdManager::HandleRewardedAdClosed);
    // The handlers and RewardAd are in place before LoadAd, so a report raised during the load
    // already finds them.
    RewardAd = video;
    video->LoadAd();
}

void AdManager::Update() {
    if (provider_) {
        provider_->Poll();
    }
}

void AdManager::HandleRewardedAdLoaded() {
    if (!IsConnection) {
        return;
    }
    IsReady = true;
    // A success ends the series of failures, so the next failed load waits the short first pause
    // again.
    retryDelay_ = kFirstRetryDelay;
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& error) {
    // One retry at a time: a further failure while one is waiting neither starts a second
    // coroutine nor lengthens the pause.
    if (!IsConnection || retryPending_) {
        return;
    }
    engine::Log::Warning("rewarded video failed to load (" + error + "); next try in " +
                         std::to_string(static_cast<int>(retryDelay_)) + " s");
    retryPending_ = true;
    StartCoroutine(RetryLoad(retryDelay_));
    // The coroutine took its delay by value, so doubling here affects only the following failure.
    // The pauses run 2, 4, 8, 16, 32 and then 60 s, since 64 is cut to the limit.
    retryDelay_ = std::min(retryDelay_ * 2.0f, kLongestRetryDelay);
}

// Real time, so a paused game does not hold the next video back.
engine::Routine AdManager::RetryLoad(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    // Cleared before the request, otherwise a failure of this very load would be ignored and the
    // retries would stop.
    retryPending_ = false;
    RequesVideoAd();
}

void AdManager::HandleUserEarnedReward() {
    if (!IsConnection) {
        return;
    }
    if (RewardName.empty()) {
        engine::Log::Warning("a rewarded video paid, but no reward name was stored under \"RewardName\"");
    } else {
        engine::Settings::SetInt(RewardName, 1);
    }
    IsReady = false;
}

void AdManager::HandleRewardedAdClosed() {
    if (!IsConnection) {
        return;
    }
    // Closed with or without a reward, the offer waits for the next video to load.
    IsReady = false;
    RequesVideoAd();
}

void AdManager::ShowVideoAd() {
    if (!IsConnection || !RewardAd || !RewardAd->IsLoaded()) {
        return;
    }
    // Read at the moment of showing, so the caller must store the name first. The copy decides
    // which key this video pays, even if the setting changes while it plays.
    RewardName = engine::Settings::GetString("RewardName");
    RewardAd->Show();
}

}  // namespace progression
