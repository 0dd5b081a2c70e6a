/*
 * A turn starts in TurnWheel, which draws the end angle and sets _isStarted. From then on Update
 * moves the wheel by frame time and, in the frame that passes kTurnSeconds, settles the angle and
 * pays through GiveAwardByAngle and RewardCoins. Coins are stored at once; the count-up on screen
 * follows later and only displays them. BonusButton merely requests the video: FixedUpdate waits
 * for its answer, and GetMoreCoins then pays CurCoins a second time, so CurCoins has to keep the
 * last prize until then.
 */
#include "progression/rewards/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/RewardShow.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"

namespace progression {

void FortuneWheelManager::Start() {
    Count.Steps = 18;
    Count.PitchStep = 0.05f;
    Count.SmoothTime = 0.2f;
    Count.Reset();
    Wait.Load();
    RewardShow::Show(SpinBonusButton, IsCheastReddy());
}

void FortuneWheelManager::Update() {
    // Checked each frame while the win window is open, since a video can finish loading after the
    // window appears.
    if (IsBonus) {
        const bool video = RewardShow::VideoReady();
        RewardShow::Show(X2Button, video);
        RewardShow::Show(DisabledButton, !video);
    }
    // Stays ahead of the early return below: the prize counts up after the wheel has stopped, when
    // _isStarted is already false.
    Count.Update(CurCoins, engine::Time::DeltaTime());
    if (!_isStarted && IsCheastReddy()) {
        RewardShow::Show(SpinBonusButton, true);
    }
    if (!_isStarted) {
        RewardShow::Show(GoButton, true);
        RewardShow::Show(DisableGoButton, false);
        return;
    }
    RewardShow::Show(GoButton, false);
    RewardShow::Show(DisableGoButton, true);
    _currentLerpRotationTime += engine::Time::DeltaTime();
    bool stopped = false;
    if (_currentLerpRotationTime > kTurnSeconds) {
        _isStarted = false;
        // Pinned to the full time so that the last step eases to exactly 1, however long the frame
        // was.
        _currentLerpRotationTime = kTurnSeconds;
        stopped = true;
    }
    const float eased = Ease(_currentLerpRotationTime / kTurnSeconds);
    SetWheelAngle(_startAngle + (_finalAngle - _startAngle) * eased);
    if (stopped) {
        // Must precede the payout, which reads _startAngle. Sector 6 ends at -(292.708 + 1800) =
        // -2092.708, which leaves -292.708 here. The next turn starts from this angle, so the
        // wheel doesn't jump.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        GiveAwardByAngle();
    }
}

// GetMoreCoins clears CheckBonus, so one press of BonusButton pays at most once.
void FortuneWheelManager::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2Spin, RewardCount)) {
        GetMoreCoins();
    }
}

void FortuneWheelManager::OpenSpinCanvas() {
    RewardShow::Play(Source, ButtonSound);
    RewardShow::Show(SpinCanvas, true);
}

void FortuneWheelManager::CloseSpinCanvas() {
    // A turning wheel keeps its screen: the prize is paid when it stops.
    if (_isStarted) {
        return;
    }
    RewardShow::Play(Source, ButtonBackSound);
    RewardShow::Show(SpinCanvas, false);
}

void FortuneWheelManager::TurnWheel() {
    // The turn button greys out while the wheel turns and after the day's turn.
    if (_isStarted || !IsCheastReddy()) {
        return;
    }
    RewardShow::Show(SpinBonusButton, false);
    // The previous turn left this at kTurnSeconds; without the reset the new turn would end in its
    // first frame.
    _currentLerpRotationTime = 0.0f;
    RewardShow::Play(Source, ButtonSound);
    if (CircleSource.IsValid() && SpinSound) {
        CircleSource->SetClip(SpinSound);
        CircleSource->Play();
    }
    // Draws an index from 0 to 7. The result is fixed before the wheel moves; the animation only
    // leads to it. Sector 0 gives -1822.048.
    _finalAngle = FinalAngle(engine::Random::Range(0, static_cast<int>(kSectorAngles.size())));
    _isStarted = true;
    // The wait runs from the launch of the turn, not from the payout.
    Wait.Restart();
    IsActive = false;
    shell::GameData::SaveIfPresent();
}

void FortuneWheelManager::GiveAwardByAngle() {
    RewardCoins(PrizeAtRest(_startAngle));
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
    if (CircleSource.IsValid()) {
        CircleSource->Stop();
    }
    // Read later by the count-up in Update and by GetMoreCoins.
    CurCoins = awardCoins;
    // Once the setting is no longer 0, another 1000 skips the unlock.
    if (awardCoins == 1000 && engine::Settings::GetInt("Achive11") == 0 &&
        shell::AchievUnlock::Instance.IsValid()) {
        shell::AchievUnlock::Instance->AchieveNum = 11;
        shell::AchievUnlock::Instance->UnlockAchieve();
    }
    IsBonus = true;
    // Only the display is delayed. The balance is written right below, so closing the window early
    // costs no coins.
    Invoke(&FortuneWheelManager::PlayCount, CoinCountUp::kGrantDelay);
    engine::Settings::AddInt("Coins", awardCoins);
    engine::Settings::AddInt("EarnedCoins", awardCoins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
    RewardShow::Show(SpinCanvas, false);
    RewardShow::Show(CoinsWinCanvas, true);
}

void FortuneWheelManager::BonusButton() {
    CheckBonus = true;
    Count.CheckCoins = false;
    IsBonus = false;
    GameKey = RewardKeyHandshake::X2Spin;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Show(CoinsWinCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

// Adds the prize once more on top of what RewardCoins stored: a prize of 500 comes to 1000 in
// total.
void FortuneWheelManager::GetMoreCoins() {
    RewardShow::Play(Source, CashSound);
    CheckBonus = false;
    engine::Settings::AddInt("Coins", CurCoins);
    engine::Settings::AddInt("EarnedCoins", CurCoins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

// Leaves without doubling; the single prize was already stored by RewardCoins.
void FortuneWheelManager::CloseGiftCanvas() {
    IsBonus = false;
    Count.CheckCoins = false;
    RewardShow::Show(CoinsWinCanvas, false);
    RewardShow::Play(Source, ButtonSound);
}

void FortuneWheelManager::PlayCount() {
    StartCoroutine(Count.InvokeMethod());
}

// Comparing whole degrees absorbs the rounding left by fmod, and works because the eight table
// angles differ in their whole part. A rest angle of -292.708 becomes -292 and matches index 6,
// which pays 1000. Positive angles match nothing, as the table is negated.
int FortuneWheelManager::PrizeAtRest(float restAngle) {
    const int whole = static_cast<int>(restAngle);
    for (size_t i = 0; i < kSectorAngles.size(); ++i) {
        if (-static_cast<int>(kSectorAngles[i]) == whole) {
            return kPrizes[i];
        }
    }
    return 0;
}

// Slope is zero at both ends, so the wheel starts and stops softly. At u = 0.5 it gives 0.125 *
// (0.5 * -12 + 10) = 0.5. The outer clamp catches rounding just outside the range.
float FortuneWheelManager::Ease(float u) {
    const float t = std::clamp(u, 0.0f, 1.0f);
    return std::clamp(t * t * t * (t * (6.0f * t - 15.0f) + 10.0f), 0.0f, 1.0f);
}

void FortuneWheelManager::SetWheelAngle(float degrees) {
    if (Circle.IsValid()) {
        Circle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
}

}  // namespace progression
