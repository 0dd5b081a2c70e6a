#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Synth.h"

namespace engine::synth {

namespace {

constexpr float kLoopCrossfadeSeconds = 0.08f;
// Headroom left for overlapping sounds and the resampler.
constexpr float kCeiling = 0.9f;

// A loop's length and the extra rendered past it to fade into its start, in samples.
struct LoopSpan {
    size_t length = 0;
    size_t overlap = 0;
};

LoopSpan LoopOf(const SoundRecipe& recipe, int rate) {
    const float crossfade = std::min(kLoopCrossfadeSeconds, recipe.loopSeconds / 4.0f);
    return {static_cast<size_t>(std::lround(recipe.loopSeconds * static_cast<float>(rate))),
            static_cast<size_t>(std::lround(crossfade * static_cast<float>(rate)))};
}

}  // namespace

size_t SoundFrames(const SoundRecipe& recipe, int rate) {
    if (recipe.loopSeconds > 0.0f) {
        const LoopSpan loop = LoopOf(recipe, rate);
        const size_t rendered = loop.length + loop.overlap;
        // As CrossfadeLoop cuts it.
        return loop.overlap == 0 || rendered <= 2 * loop.overlap ? rendered : loop.length;
    }
    size_t frames = 0;
    for (const Tone& tone : recipe.tones) {
        frames = std::max(frames, ToneEndFrame(tone, rate));
    }
    return frames;
}

std::vector<float> RenderSound(const SoundRecipe& recipe, int rate) {
    std::vector<float> samples;
    if (recipe.loopSeconds > 0.0f) {
        // Rendered a little longer, cut, and the extra faded into the start; tones that run on
        // past the cut are simply held notes.
        const LoopSpan loop = LoopOf(recipe, rate);
        const size_t loopLength = loop.length;
        const size_t overlap = loop.overlap;
        samples.assign(loopLength + overlap, 0.0f);
        for (const Tone& tone : recipe.tones) {
            AddTone(tone, rate, samples, false);
        }
        samples.resize(loopLength + overlap);
        CrossfadeLoop(samples, overlap);
    } else {
        for (const Tone& tone : recipe.tones) {
            AddTone(tone, rate, samples, false);
        }
    }
    Drive(samples, recipe.drive);
    Level(samples, recipe.loudness, kCeiling, rate);
    return samples;
}

}  // namespace engine::synth
