/*
 * Runs the daily reward on the menu from two stored values, the streak day and the time of the
 * last claim. Start restores both, Update turns the entry button on once the wait is over, and
 * GetReward pays or shows a llama, moves the day on and restarts the wait. IsActive joins the two:
 * only Update sets it and only GetReward clears it. A doubled coin day is paid later from
 * FixedUpdate, when the video's key comes back.
 */
#include "progression/rewards/MenuReward.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/RewardShow.h"
#include "shell/backup/GameData.h"

namespace progression {

int MenuReward::StoredDay() {
    const int day = engine::Settings::GetInt("RewardDay");
    // A stored 5 or -1 reads as 0, which keeps CurDay a usable index for the day arrays.
    return day >= 0 && day < kDays ? day : 0;
}

void MenuReward::Awake() {
    RateCount = engine::Settings::GetInt("RateCount");
}

void MenuReward::Start() {
    if (Count.Coinssource.IsValid()) {
        Count.Coinssource->SetVolume(0.12f);
    }
    Count.Reset();
    CurDay = StoredDay();
    ShowDays();
    Wait.Load();
    if (IsCheastReddy()) {
        RewardNum = engine::Settings::GetInt("DailyReward");
        // RateCount 2 is the value at which RateScript opens its own panel, so the two never open
        // together.
        if (RewardNum == 1 && RateCount != 2) {
            RewardShow::Show(RewardPanel, true);
        }
    } else {
        RewardShow::Show(ActiveButton, false);
        RewardShow::Show(DisableButton, true);
    }
    // Cleared whether or not the panel opened, so later menu visits in the same run leave it shut.
    engine::Settings::SetInt("DailyReward", 0);
}

void MenuReward::Update() {
    Count.Update(CurCoins, engine::Time::DeltaTime());
    if (!IsActive && IsCheastReddy()) {
        RewardShow::Show(ActiveButton, true);
        RewardShow::Show(DisableButton, false);
        RewardShow::Show(ReadyMark, true);
        IsActive = true;
    }
}

void MenuReward::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2CoinsGift, RewardCount)) {
        Play(CashSound);
        // The plain reward was already paid in GetReward, so paying CurCoins once more doubles it:
        // 250 becomes 500.
        PayCoins(CurCoins);
    }
}

void MenuReward::GetReward() {
    // A second press in the same frame, or one while greyed, pays nothing.
    if (!IsActive) {
        return;
    }
    IsActive = false;
    RewardShow::Show(ActiveButton, false);
    RewardShow::Show(DisableButton, true);
    RewardShow::Show(ReadyMark, false);
    Count.RaisePitch(0.9f);
    // Uses the day being claimed, so it must come before CurDay changes; at() throws if there are
    // fewer lights than days.
    RewardShow::Show(LightArray.at(static_cast<size_t>(CurDay)), false);
    if (CurDay < static_cast<int>(kCoinDays.size())) {
        CurCoins = kCoinDays.at(static_cast<size_t>(CurDay));
        ++CurDay;
        const bool video = RewardShow::VideoReady();
        RewardShow::Show(X2Button, video);
        RewardShow::Show(DisabledButton, !video);
        // Only the number on screen waits for this delay; the coins themselves are paid below at
        // once.
        Invoke(&MenuReward::PlayCount, CoinCountUp::kGrantDelay);
        Play(ButtonSound);
        RewardShow::Show(GetCoinsCanvas, true);
        PayCoins(CurCoins);
    } else {
        Play(ButtonSound);
        RewardShow::Show(LlamaCanvas, true);
        // Day 3 shows the first llama and leads to day 4; day 4 shows the second and wraps the
        // streak to 0.
        if (CurDay == 3) {
            CurDay = 4;
            RewardShow::Show(Llama1, true);
        } else {
            CurDay = 0;
            RewardShow::Show(Llama1, false);
            RewardShow::Show(Llama2, true);
        }
    }
    ShowDays();
    engine::Settings::SetInt("RewardDay", CurDay);
    RewardShow::Show(RewardPanel, false);
    // Without the restart IsCheastReddy would stay true and Update would switch the button back on
    // in the next frame.
    Wait.Restart();
    // PayCoins saved before the new day was stored, and llama days do not pass through it, so this
    // save is needed too.
    shell::GameData::SaveIfPresent();
}

void MenuReward::BonusButton() {
    CheckBonus = true;
    GameKey = RewardKeyHandshake::X2CoinsGift;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Show(GetCoinsCanvas, false);
    Play(ButtonSound);
}

void MenuReward::CloseGiftCanvas() {
    RewardShow::Show(GetCoinsCanvas, false);
    Play(ButtonSound);
}

void MenuReward::ClosePresentCanvas() {
    RewardShow::Show(LlamaCanvas, false);
    Play(ButtonSound);
}

void MenuReward::OpenRewardCanvas() {
    RewardShow::Show(RewardPanel, true);
    Play(ButtonSound);
}

void MenuReward::CloseRewardCanvas() {
    RewardShow::Show(RewardPanel, false);
    Play(ButtonBackSound);
}

void MenuReward::PlayCount() {
    StartCoroutine(Count.InvokeMethod());
}

void MenuReward::ShowDays() {
    // With CurDay at 2, days 0 and 1 are ticked and day 2 is lit; after the wrap to 0 no tick is
    // left.
    for (size_t i = 0; i < CorrectArray.size(); ++i) {
        RewardShow::Show(CorrectArray[i], static_cast<int>(i) < CurDay);
    }
    for (size_t i = 0; i < LightArray.size(); ++i) {
        RewardShow::Show(LightArray[i], static_cast<int>(i) == CurDay);
    }
}

void MenuReward::Play(const engine::AudioClipPtr& clip) {
    RewardShow::Play(Source, clip);
}

void MenuReward::PayCoins(int coins) {
    engine::Settings::AddInt("Coins", coins);
    engine::Settings::AddInt("EarnedCoins", coins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
