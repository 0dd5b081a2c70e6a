/*
 * Computes the samples of single tones and finishes whole mixes. For each sample AddTone takes a
 * value from the oscillator or the noise source, filters it, multiplies it by the envelope and
 * adds it to the buffer, so tones can overlap. Phase, filter and envelope carry state from one
 * sample to the next, which means a tone must be computed in order from its start. Drive,
 * CrossfadeLoop and Level need the complete buffer, as they depend on its peak, its end or its
 * loudest part.
 */
#include "engine/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Steepness of the exponential decay and release curves.
constexpr float kCurve = 5.0f;

// Deterministic white noise in [-1, 1).
class NoiseSource {
public:
    // A state of 0 would stay 0 under the shifts and give a constant -1, so seed 0 is treated as
    // 1.
    explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly. The factor maps them to 0 up to just below 2.
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// Topology-preserving state-variable filter: stable while its cutoff moves every sample.
class StateVariableFilter {
public:
    // Sets the coefficients but leaves the filter's memory alone, so a sweep can retune in
    // mid-sound. It must run before the first Process. The tangent shoots up near half the sample
    // rate, hence the limit, 21600 Hz at a rate of 48000. k_ is the damping, 2 at no resonance and
    // 0.1 at the most; above 0, the ringing dies away.
    void Tune(float cutoff, float resonance, int rate) {
        const float limited = std::clamp(cutoff, 20.0f, 0.45f * static_cast<float>(rate));
        const float g = std::tan(std::numbers::pi_v<float> * limited / static_cast<float>(rate));
        k_ = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // v1 is the band-pass and v2 the low-pass output. The high-pass is what remains of the input
    // without them.
    float Process(float input, Filter mode) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (mode) {
            case Filter::LowPass:
                return v2;
            case Filter::HighPass:
                return input - k_ * v1 - v2;
            case Filter::BandPass:
                return v1;
            case Filter::None:
                break;
        }
        return input;
    }

private:
    float k_ = 2.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Walks an envelope one sample at a time. Decay and release fall exponentially, from 1 at the
// start of the stage to exactly 0 at its end (fast first, like a struck string); the exponential
// is stepped by multiplication rather than evaluated per sample.
class EnvelopeCursor {
public:
    EnvelopeCursor(const Envelope& env, float gate, float rate)
        : sustain_(env.sustain),
          attack_(env.attack * rate),
          decay_(env.decay * rate),
          gate_(gate * rate),
          release_(env.release * rate),
          floor_(std::exp(-kCurve)) {
        decayStep_ = decay_ > 0.0f ? std::exp(-kCurve / decay_) : 0.0f;
        releaseStep_ = release_ > 0.0f ? std::exp(-kCurve / release_) : 0.0f;
        const float decayedAtGate =
            decay_ > 0.0f ? std::min(1.0f, std::max(0.0f, gate_ - attack_) / decay_) : 1.0f;
        // The level at which the gate closes, from which the release falls without a jump. A gate
        // of 240 samples inside an attack of 480 releases from 0.5.
        releaseFrom_ = HeldAt(gate_, std::exp(-kCurve * decayedAtGate));
    }

    // Call it once per sample, as each call moves the envelope on. The first value of a stage is
    // computed directly because stages can begin between samples: an attack of 1 ms at 44100 Hz is
    // 44.1 samples, so decay starts at sample 45, already 0.9 samples in.
    float Next() {
        const auto n = static_cast<float>(index_++);
        if (n < gate_) {
            if (n >= attack_ && decay_ > 0.0f) {
                decayExp_ =
                    decayExp_ < 0.0f ? std::exp(-kCurve * (n - attack_) / decay_) : decayExp_ * decayStep_;
            }
            return HeldAt(n, decayExp_);
        }
        if (release_ <= 0.0f || n - gate_ >= release_) {
            return 0.0f;
        }
        releaseExp_ =
            releaseExp_ < 0.0f ? std::exp(-kCurve * (n - gate_) / release_) : releaseExp_ * releaseStep_;
        return releaseFrom_ * Fall(releaseExp_);
    }

private:
    // Stretches the curve so that 1 stays 1 and e^-5, about 0.0067, becomes 0. Halfway through a
    // stage the result is about 0.076. The max catches rounding below the floor.
    float Fall(float exponential) const { return std::max(0.0f, (exponential - floor_) / (1.0f - floor_)); }

    float HeldAt(float n, float decayExponential) const {
        if (n < attack_) {
            return n / attack_;
        }
        if (decay_ <= 0.0f || n - attack_ >= decay_) {
            return sustain_;
        }
        return sustain_ + (1.0f - sustain_) * Fall(decayExponential);
    }

    float sustain_, attack_, decay_, gate_, release_, floor_;
    float decayStep_ = 0.0f, releaseStep_ = 0.0f, releaseFrom_ = 0.0f;
    float decayExp_ = -1.0f, releaseExp_ = -1.0f;  // -1 until the stage begins
    int index_ = 0;
};

// Smooths the jump of a square or saw edge over one sample, which keeps high notes from aliasing.
float PolyBlep(float phase, float increment) {
    // Goes from -1 to 0 just after an edge and from 0 to 1 just before it. Added at a rising edge
    // and subtracted at a falling one, it makes the wave pass through 0 at the jump.
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float increment, float duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square: {
            float value = phase < duty ? 1.0f : -1.0f;
            value += PolyBlep(phase, increment);
            // Shifts the phase so that the falling edge at duty lands on 0. The added 1 keeps the
            // argument of fmod from going negative.
            value -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), increment);
            return value;
        }
        case Wave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, increment);
        case Wave::Triangle:
            if (phase < 0.25f) {
                return 4.0f * phase;
            }
            return phase < 0.75f ? 2.0f - 4.0f * phase : 4.0f * phase - 4.0f;
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

float Peak(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    return loudest;
}

}  // namespace

// Must round start and length separately, as AddTone does, or predicted and rendered lengths would
// differ.
size_t ToneEndFrame(const Tone& tone, int rate) {
    const float sampleRate = static_cast<float>(rate);
    return static_cast<size_t>(std::lround(tone.at * sampleRate)) +
           static_cast<size_t>(std::ceil((tone.End() - tone.at) * sampleRate));
}

void AddTone(const Tone& tone, int rate, std::vector<float>& out, bool wrap) {
    const float sampleRate = static_cast<float>(rate);
    const size_t start = static_cast<size_t>(std::lround(tone.at * sampleRate));
    const size_t count = static_cast<size_t>(std::ceil((tone.End() - tone.at) * sampleRate));
    // Without wrap the buffer grows to hold the tone. With wrap its size is the loop length and
    // stays fixed.
    if (!wrap && out.size() < start + count) {
        out.resize(ToneEndFrame(tone, rate), 0.0f);
    }
    if (out.empty()) {
        return;
    }
    const bool glides = tone.endHz > 0.0f && tone.endHz != tone.hz;
    const bool sweeps = tone.filter != Filter::None && tone.endCutoff > 0.0f && tone.endCutoff != tone.cutoff;
    const float glideRatio = glides ? tone.endHz / tone.hz : 1.0f;
    const float sweepRatio = sweeps ? tone.endCutoff / tone.cutoff : 1.0f;
    NoiseSource noise(tone.seed);
    StateVariableFilter filter;
    filter.Tune(tone.cutoff, tone.resonance, rate);
    EnvelopeCursor envelope(tone.env, tone.gate, sampleRate);
    // Glides and sweeps are exponential over the gate, stepped by multiplication.
    const float gateSamples = std::max(1.0f, tone.gate * sampleRate);
    // The step is the root of the ratio over the gate's samples, so the product reaches the end
    // pitch as the gate closes. A glide from 100 to 400 Hz passes 200 Hz halfway. The minimum of 1
    // sample keeps a zero gate from dividing by 0.
    const float glideStep = std::pow(glideRatio, 1.0f / gateSamples);
    const float sweepStep = std::pow(sweepRatio, 1.0f / gateSamples);
    float glidingHz = tone.hz;
    float cutoff = tone.cutoff;
    float phase = 0.0f;
    float held = noise.Next();
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const bool gliding = static_cast<float>(i) < gateSamples;
        float hz = glidingHz;
        if (glides && gliding) {
            glidingHz *= glideStep;
        }
        if (tone.vibratoSemitones != 0.0f) {
            hz *= std::exp2(tone.vibratoSemitones / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        // Half a cycle per sample is the highest pitch the rate can carry. It also means phase
        // passes 1 at most once per sample, so one subtraction is enough.
        const float increment = std::min(0.5f, hz / sampleRate);
        float value = 0.0f;
        if (tone.wave == Wave::Noise) {
            // Above 0, hz is the rate at which noise takes a new value, at each wrap of the phase.
            // At 0 the phase stands still and every sample gets a new value.
            value = tone.hz > 0.0f ? held : noise.Next();
        } else {
            value = Oscillator(tone.wave, phase, increment, tone.duty);
        }
        phase += increment;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            held = noise.Next();
        }
        if (tone.filter != Filter::None) {
            // Retuning costs a tangent; every 8 samples is smooth enough.
            if (sweeps && gliding) {
                cutoff *= sweepStep;
                if (i % 8 == 0) {
                    filter.Tune(cutoff, tone.resonance, rate);
                }
            }
            value = filter.Process(value, tone.filter);
        }
        value *= tone.level * envelope.Next();
        size_t index = start + i;
        if (wrap) {
            index %= out.size();
        }
        out[index] += value;
    }
}

void Level(std::vector<float>& samples, float loudness, float ceiling, int rate) {
    const float peak = Peak(samples);
    // Silent and empty buffers end here, before the divisions by peak, window and rms.
    if (peak <= 0.0f) {
        return;
    }
    const size_t window = std::min(samples.size(), static_cast<size_t>(rate / 10));
    double sum = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum of squares over the last 100 ms, in double so that the many
        // additions and subtractions don't drift. A sound shorter than 100 ms is measured over its
        // own length.
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) {
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    const auto rms = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The ceiling wins over the loudness. With rms 0.1, peak 0.9, loudness 0.2 and ceiling 0.8 the
    // factor is 0.89 and not 2, so the sound stays quieter than asked.
    const float scale = std::min(loudness / rms, ceiling / peak);
    for (float& sample : samples) {
        sample *= scale;
    }
}

void Drive(std::vector<float>& samples, float drive) {
    const float peak = Peak(samples);
    if (drive <= 0.0f || peak <= 0.0f) {
        return;
    }
    // Dividing by tanh(drive) brings the peak to exactly 1, whatever it was before. At drive 2 a
    // sample at half the peak comes out near 0.79, so quiet parts gain on loud ones.
    const float norm = 1.0f / std::tanh(drive);
    for (float& sample : samples) {
        sample = std::tanh(drive * sample / peak) * norm;
    }
}

void CrossfadeLoop(std::vector<float>& samples, size_t overlap) {
    // SoundFrames repeats this condition to predict the length, so the two must change together.
    // It also keeps the samples written below apart from the tail still to be read.
    if (overlap == 0 || samples.size() <= 2 * overlap) {
        return;
    }
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        const float fadeIn = std::sin(0.5f * std::numbers::pi_v<float> * x);
        const float fadeOut = std::cos(0.5f * std::numbers::pi_v<float> * x);
        // The first sample becomes almost purely samples[length], the one that followed the new
        // last sample before the cut, so the loop's end runs on into its start. The squares of the
        // two fades add up to 1, which keeps the power of unrelated sounds even.
        samples[i] = samples[i] * fadeIn + samples[length + i] * fadeOut;
    }
    samples.resize(length);
}

// On false, hz is left as it was.
bool NoteFrequency(const char* name, size_t length, float& hz) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (length < 2 || length > 3 || name[0] < 'A' || name[0] > 'G') {
        return false;
    }
    int semitone = kSemitones[name[0] - 'A'];
    size_t next = 1;
    if (length == 3) {
        if (name[1] == '#') {
            ++semitone;
        } else if (name[1] == 'b') {
            --semitone;
        } else {
            return false;
        }
        next = 2;
    }
    if (name[next] < '0' || name[next] > '8') {
        return false;
    }
    // "A4" gives 12 x 5 + 9 = 69 and so 440 Hz; "Bb3" gives 58, about 233 Hz. The octave belongs
    // to the letter, so "Cb4" is 59, the same as "B3".
    const int midi = 12 * (name[next] - '0' + 1) + semitone;
    hz = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
    return true;
}

}  // namespace engine::synth
