#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/synth/Tone.h"

namespace engine::synth {

// Adds `tone`, rendered at `rate`, into `out`. With `wrap` the samples past the end start over at
// the beginning, the way a loop of that length would play them.
void AddTone(const Tone& tone, int rate, std::vector<float>& out, bool wrap);
// The sample just after the tone's release ends: AddTone without wrapping grows `out` to it.
size_t ToneEndFrame(const Tone& tone, int rate);

// Scales `samples` so that their loudest 100 ms (or all of them, if shorter) have the RMS
// `loudness`, as far as a peak of `ceiling` allows; silence stays silence.
void Level(std::vector<float>& samples, float loudness, float ceiling, int rate);

// Soft saturation with the loudest sample at full scale: thickens bangs and rumbles so they
// carry as much as tonal sounds at the same peak. 0 leaves the samples alone.
void Drive(std::vector<float>& samples, float drive);

// Folds the `overlap` samples past the end of a loop into its start with an equal-power crossfade,
// so a sound whose ends do not match repeats without a seam; `samples` ends `overlap` shorter.
void CrossfadeLoop(std::vector<float>& samples, size_t overlap);

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; false for anything else.
bool NoteFrequency(const char* name, size_t length, float& hz);

}  // namespace engine::synth
