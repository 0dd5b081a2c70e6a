/*
 * Runs two things side by side: InvokeMethod plays the timed sounds, and Update moves the number.
 * They meet in CheckCoins, which the routine sets and Update waits for, so the owner has to start
 * the routine and also call Update every frame.
 */
#include "progression/rewards/CoinCountUp.h"

#include <cmath>
#include <string>

namespace progression {

void CoinCountUp::Reset() {
    if (CoinsText.IsValid()) {
        CoinsText->SetText("0");
    }
}

void CoinCountUp::Update(int amount, float dt) {
    if (!CheckCoins) {
        return;
    }
    // The fraction is kept in m_smoothScore between frames; rounding it there instead would stall
    // small steps.
    m_smoothScore =
        SmoothDamp(m_smoothScore, static_cast<float>(amount), m_smoothScoreVelocity, SmoothTime, dt);
    MyCoins = static_cast<int>(std::nearbyint(m_smoothScore));
    if (CoinsText.IsValid()) {
        CoinsText->SetText(std::to_string(MyCoins));
    }
}

engine::Routine CoinCountUp::InvokeMethod() {
    // The flag stays set when the routine ends, so the number can still settle on the amount. With
    // 15 steps there are 14 ticks, then the bonus sound.
    CheckCoins = true;
    for (int i = 0; i < Steps; ++i) {
        if (i < Steps - 1) {
            TestPrintTime();
        } else {
            ++BonusesPlayed;
            if (Source.IsValid() && BonusSound) {
                Source->PlayOneShot(BonusSound);
            }
        }
        co_await engine::WaitForSeconds(kTickInterval);
    }
}

void CoinCountUp::TestPrintTime() {
    ++TicksPlayed;
    // Raised before playing, so even the first tick sounds one step above the source's starting
    // pitch.
    RaisePitch(PitchStep);
    if (Coinssource.IsValid() && CoinSound) {
        Coinssource->PlayOneShot(CoinSound);
    }
}

void CoinCountUp::RaisePitch(float amount) {
    if (Coinssource.IsValid()) {
        // The source keeps its pitch inside what it can play; the rise simply stops there.
        Coinssource->SetPitch(std::fmin(Coinssource->Pitch() + amount, 3.0f));
    }
}

float CoinCountUp::SmoothDamp(float value, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = value - target;
    const float t = (velocity + omega * d) * dt;
    velocity = (velocity - omega * t) * k;
    float next = target + (d + t) * k;
    // Passing the amount stops on it.
    if ((target - value > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

}  // namespace progression
