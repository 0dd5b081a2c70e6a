/*
 * Runs the gift chest as a cycle: Update opens it once the stored wait is over, and GiftButton
 * pays the coins and restarts the wait. BonusButton then requests a video, and FixedUpdate polls
 * for its reward and pays RandomCoins a second time.
 */
#include "progression/rewards/TimeController.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/rewards/RewardShow.h"
#include "shell/backup/GameData.h"

namespace progression {

void TimeController::Start() {
    Count.Steps = 18;
    Count.PitchStep = 0.05f;
    Count.SmoothTime = 0.3f;
    if (Count.Coinssource.IsValid()) {
        Count.Coinssource->SetVolume(0.12f);
    }
    Count.Reset();
    // The stored wait must be loaded before readiness is asked. Start handles only the shut case,
    // since IsActive begins false and Update opens a ready chest.
    Wait.Load();
    if (!IsCheastReddy()) {
        RewardShow::Show(Gift, false);
        RewardShow::Show(Shut, true);
    }
}

void TimeController::Update() {
    if (IsBonus) {
        const bool video = RewardShow::VideoReady();
        RewardShow::Show(X2Button, video);
        RewardShow::Show(DisabledButton, !video);
    }
    Count.Update(RandomCoins, engine::Time::DeltaTime());
    // Once open, the chest needs no more checks or countdown text until GiftButton clears
    // IsActive.
    if (!IsActive) {
        if (IsCheastReddy()) {
            RewardShow::Show(Gift, true);
            RewardShow::Show(Shut, false);
            IsActive = true;
        }
        TimerString = Wait.CountdownText();
        if (GiftTimer.IsValid()) {
            GiftTimer->SetText(TimerString);
        }
    }
}

void TimeController::FixedUpdate() {
    if (RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2CoinsChest, RewardCount)) {
        GetMoreCoins();
    }
}

void TimeController::GiftButton() {
    // Only a chest that is ready opens, once.
    if (!IsActive || !IsCheastReddy()) {
        return;
    }
    IsBonus = true;
    Invoke(&TimeController::PlayCount, CoinCountUp::kGrantDelay);
    // The upper bound is exclusive, so the added 1 lets 749 come up.
    RandomCoins = engine::Random::Range(kMinCoins, kMaxCoins + 1);
    RewardShow::Play(Source, ButtonSound);
    RewardShow::Show(GiftCanvas, true);
    RewardShow::Show(Gift, false);
    RewardShow::Show(Shut, true);
    Wait.Restart();
    // Coins are credited at once; the delayed count-up does not decide the payment.
    engine::Settings::AddInt("Coins", RandomCoins);
    IsActive = false;
    shell::GameData::SaveIfPresent();
}

void TimeController::BonusButton() {
    GameKey = RewardKeyHandshake::X2CoinsChest;
    RewardKeyHandshake::RequestVideo(GameKey);
    // Clearing IsBonus stops Update from switching the doubling buttons. RandomCoins is kept,
    // because GetMoreCoins pays that same amount.
    IsBonus = false;
    RewardShow::Show(GiftCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

void TimeController::CloseGiftCanvas() {
    IsBonus = false;
    RewardShow::Show(GiftCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

void TimeController::GetMoreCoins() {
    RewardShow::Play(Source, CashSound);
    engine::Settings::AddInt("Coins", RandomCoins);
    shell::GameData::SaveIfPresent();
}

void TimeController::PlayCount() {
    StartCoroutine(Count.InvokeMethod());
}

}  // namespace progression
