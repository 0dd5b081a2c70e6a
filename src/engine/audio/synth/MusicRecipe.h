#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Tone.h"

namespace engine::synth {

enum class Drum { None, Kick, Snare, Hat, OpenHat, Clap, Shaker };

// How a track sounds: the tone every note is made from, or a drum.
struct Instrument {
    Wave wave = Wave::Square;
    Envelope env{};
    float level = 0.3f;
    Filter filter = Filter::None;
    float cutoff = 2000.0f;
    float endCutoff = 0.0f;  // per note
    float resonance = 0.0f;
    float duty = 0.5f;
    float detuneCents = 0.0f;  // above 0: a second oscillator this far sharp thickens the sound
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float gate = 0.85f;  // share of the note's steps that it holds before the release
    float echo = 0.0f;   // level of each repeat relative to the one before
    int echoSteps = 3;
    Drum drum = Drum::None;
};

// One line of a step sequencer, written as space-separated steps: a note ("C4", "F#3", chords
// "C4+E4+G4"), "-" to hold the previous note, "." for a rest. Drum tracks write "x" for a hit,
// "X" for an accent and "o" for a soft one. "|" between bars is only for the reader.
struct Track {
    Instrument instrument{};
    int stepsPerBeat = 4;
    std::string steps{};  // shorter tracks repeat to the length of the longest
};

struct MusicRecipe {
    std::string_view name;
    float bpm = 120.0f;
    float loudness = 0.15f;  // RMS of the loudest 100 ms
    std::vector<Track> tracks{};
};

// Renders one seamless loop: tails of the last notes ring on over its start.
std::vector<float> RenderMusic(const MusicRecipe& recipe, int rate);
// How many samples RenderMusic gives, without rendering them.
size_t MusicFrames(const MusicRecipe& recipe, int rate);

// The steps of a pattern written once and played `times` times.
std::string Repeat(std::string_view steps, int times);

}  // namespace engine::synth
