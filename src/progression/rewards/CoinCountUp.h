#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace progression {

// The number that runs up to the coins a reward screen has just paid: N - 1 ticks 0.08 s apart,
// each a little higher than the one before, then the closing bonus sound. The number follows by
// critically damped smoothing and never shows more than the amount. A second grant in the same
// visit counts on from the number last shown.
class CoinCountUp {
public:
    static constexpr float kGrantDelay = 0.65f;  // from the grant to the first tick
    static constexpr float kTickInterval = 0.08f;

    int Steps = 15;
    float PitchStep = 0.07f;
    float SmoothTime = 0.2f;

    engine::Ref<engine::AudioSource> Coinssource;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CoinSound;
    engine::AudioClipPtr BonusSound;
    engine::Ref<engine::Text> CoinsText;

    int MyCoins = 0;
    float m_smoothScore = 0.0f;
    float m_smoothScoreVelocity = 0.0f;
    bool CheckCoins = false;
    // Ticks and bonus sounds played so far (what a listener hears, for tests).
    int TicksPlayed = 0;
    int BonusesPlayed = 0;

    // The screen starts with "0" showing.
    void Reset();
    // One frame of the running number toward the amount; nothing while the count-up is off.
    void Update(int amount, float dt);
    // The ticks and the bonus; start it with the owner's StartCoroutine.
    engine::Routine InvokeMethod();
    void TestPrintTime();
    void RaisePitch(float amount);

    // One step of critically damped smoothing with no speed limit; returns the new value.
    static float SmoothDamp(float value, float target, float& velocity, float smoothTime, float dt);
};

}  // namespace progression
