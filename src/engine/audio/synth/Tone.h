#pragma once

#include <cstdint>

namespace engine::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// Attack to full level, decay to the sustain level while the gate is held, release to silence
// after it. Times in seconds.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;
};

// One oscillator note of a sound: the unit every recipe and every sequenced note is made of.
struct Tone {
    Wave wave = Wave::Sine;
    float at = 0.0f;     // start, seconds into the sound
    float gate = 0.1f;   // seconds the envelope holds before its release
    float hz = 440.0f;   // for noise: the sample-and-hold rate; 0 is plain white noise
    float endHz = 0.0f;  // glides there, exponentially, over the gate; 0 keeps `hz`
    float level = 1.0f;
    Envelope env{};
    Filter filter = Filter::None;
    float cutoff = 2000.0f;
    float endCutoff = 0.0f;  // sweeps there over the gate; 0 keeps `cutoff`
    float resonance = 0.0f;  // 0-0.95
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float duty = 0.5f;  // of the square wave
    uint32_t seed = 1;  // of the noise

    float End() const { return at + gate + env.release; }
};

}  // namespace engine::synth
