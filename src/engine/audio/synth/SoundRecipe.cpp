#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Synth.h"

namespace engine::synth {

namespace {

constexpr float kLoopCrossfadeSeconds = 0.08f;
// Headroom left for overlapping sounds and the resampler.
constexpr float kCeiling = 0.9f;

}  // namespace

std::vector<float> RenderSound(const SoundRecipe& recipe, int rate) {
    std::vector<float> samples;
    if (recipe.loopSeconds > 0.0f) {
        // Rendered a little longer, cut, and the extra faded into the start; tones that run on
        // past the cut are simply held notes.
        const float crossfade = std::min(kLoopCrossfadeSeconds, recipe.loopSeconds / 4.0f);
        const auto loopLength =
            static_cast<size_t>(std::lround(recipe.loopSeconds * static_cast<float>(rate)));
        const auto overlap = static_cast<size_t>(std::lround(crossfade * static_cast<float>(rate)));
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
