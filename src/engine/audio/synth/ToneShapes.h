#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/Tone.h"

// Shorthands the preset tables are written in.
namespace engine::synth {

// Struck: full at once, then away.
inline Envelope Pluck(float decay, float release = 0.03f) {
    return {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = release};
}

inline Envelope Held(float attack, float decay, float sustain, float release) {
    return {.attack = attack, .decay = decay, .sustain = sustain, .release = release};
}

// The same tone on each note in turn, `spacing` seconds apart, starting at `base.at`.
inline void Arpeggio(std::vector<Tone>& tones, Tone base, std::initializer_list<std::string_view> notes,
                     float spacing) {
    const float start = base.at;
    int i = 0;
    for (const std::string_view note : notes) {
        base.at = start + spacing * static_cast<float>(i++);
        base.hz = Hz(note);
        tones.push_back(base);
    }
}

// Ticks that repeat exactly every `period` for as long as a loop needs them, crossfade included.
inline void Ticks(std::vector<Tone>& tones, const Tone& tick, float period, float until) {
    for (float at = 0.0f; at < until; at += period) {
        Tone placed = tick;
        placed.at = at;
        tones.push_back(placed);
    }
}

}  // namespace engine::synth
