#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Tone.h"

namespace engine::synth {

// A sound effect: a few tones mixed, then levelled by loudness so that presets sit together.
struct SoundRecipe {
    std::string_view name;
    float loudness = 0.18f;    // RMS of the loudest 100 ms
    float drive = 0.0f;        // soft saturation before levelling, for bangs
    float loopSeconds = 0.0f;  // above 0: a seamless loop of that length (engines, hums)
    std::vector<Tone> tones{};
};

std::vector<float> RenderSound(const SoundRecipe& recipe, int rate);
// How many samples RenderSound gives, without rendering them.
size_t SoundFrames(const SoundRecipe& recipe, int rate);

}  // namespace engine::synth
