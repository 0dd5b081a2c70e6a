/*
 * Turns a music recipe, made of step patterns with an instrument each, into one buffer of samples
 * that loops. Each pattern is split into step tokens, the longest one sets the loop's length in
 * beats, and shorter ones are replayed until they fill it. Steps that start a sound become tones
 * in one shared list, which is mixed into the buffer with late tails wrapped round to the start.
 * Loudness is set last, because it depends on the finished mix.
 */
#include "engine/audio/synth/MusicRecipe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/synth/Synth.h"
#include "engine/platform/Assert.h"

namespace engine::synth {

namespace {

// The views point into the caller's text, so that text must outlive the result. Bar marks are
// dropped here and don't count as steps: "C4 - | . ." gives four tokens.
std::vector<std::string_view> Tokens(std::string_view steps) {
    std::vector<std::string_view> tokens;
    size_t at = 0;
    while (at < steps.size()) {
        const size_t begin = steps.find_first_not_of(" \n\t", at);
        if (begin == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(steps.find_first_of(" \n\t", begin), steps.size());
        const std::string_view token = steps.substr(begin, end - begin);
        if (token != "|") {
            tokens.push_back(token);
        }
        at = end;
    }
    return tokens;
}

std::vector<float> Chord(std::string_view token) {
    std::vector<float> notes;
    size_t at = 0;
    // The bound is <= because at lands one past the end after the last note. For "C4+E4" it goes
    // 0, 3, 6 and the loop stops. A trailing '+' leaves an empty last piece, which NoteFrequency
    // rejects.
    while (at <= token.size()) {
        const size_t end = std::min(token.find('+', at), token.size());
        float hz = 0.0f;
        ENGINE_ASSERT(NoteFrequency(token.data() + at, end - at, hz), "music step is not a note");
        notes.push_back(hz);
        at = end + 1;
    }
    return notes;
}

// Builds a hit from one to three tones. The seed goes to the noise tones only, so the same seed
// brings the same noise again.
void AddDrum(Drum drum, float at, float accent, uint32_t seed, std::vector<Tone>& tones) {
    const float level = accent;
    switch (drum) {
        case Drum::Kick:
            // The pitch falls from 150 to 48 Hz within the 70 ms gate, passing about 85 Hz
            // halfway, and stays at 48 Hz through the release.
            tones.push_back({.at = at,
                             .gate = 0.07f,
                             .hz = 150.0f,
                             .endHz = 48.0f,
                             .level = level,
                             .env = {.attack = 0.001f, .decay = 0.25f, .release = 0.12f}});
            tones.push_back({.wave = Wave::Noise,
                             .at = at,
                             .gate = 0.004f,
                             .hz = 0.0f,
                             .level = 0.25f * level,
                             .env = {.attack = 0.0005f, .decay = 0.01f, .release = 0.01f},
                             .filter = Filter::LowPass,
                             .cutoff = 3000.0f,
                             .seed = seed});
            break;
        case Drum::Snare:
            tones.push_back({.wave = Wave::Noise,
                             .at = at,
                             .gate = 0.01f,
                             .hz = 0.0f,
                             .level = 0.7f * level,
                             .env = {.attack = 0.001f, .decay = 0.14f, .release = 0.08f},
                             .filter = Filter::BandPass,
                             .cutoff = 2600.0f,
                             .resonance = 0.2f,
                             .seed = seed});
            tones.push_back({.wave = Wave::Triangle,
                             .at = at,
                             .gate = 0.04f,
                             .hz = 210.0f,
                             .endHz = 160.0f,
                             .level = 0.45f * level,
                             .env = {.attack = 0.001f, .decay = 0.07f, .release = 0.04f}});
            break;
        case Drum::Hat:
        case Drum::OpenHat:
            tones.push_back({.wave = Wave::Noise,
                             .at = at,
                             .gate = 0.005f,
                             .hz = 0.0f,
                             .level = 0.3f * level,
                             .env = {.attack = 0.001f,
                                     .decay = drum == Drum::Hat ? 0.035f : 0.2f,
                                     .release = drum == Drum::Hat ? 0.02f : 0.1f},
                             .filter = Filter::HighPass,
                             .cutoff = 7000.0f,
                             .seed = seed});
            break;
        case Drum::Clap:
            // The bursts start 0, 11 and 22 ms after the hit, and only the last has the long
            // decay, so the first two stay short snaps. Adding the index to the seed gives each
            // burst different noise.
            for (int burst = 0; burst < 3; ++burst) {
                tones.push_back(
                    {.wave = Wave::Noise,
                     .at = at + 0.011f * static_cast<float>(burst),
                     .gate = 0.004f,
                     .hz = 0.0f,
                     .level = 0.5f * level,
                     .env = {.attack = 0.001f, .decay = burst == 2 ? 0.12f : 0.01f, .release = 0.05f},
                     .filter = Filter::BandPass,
                     .cutoff = 1400.0f,
                     .resonance = 0.3f,
                     .seed = seed + static_cast<uint32_t>(burst)});
            }
            break;
        case Drum::Shaker:
            tones.push_back({.wave = Wave::Noise,
                             .at = at,
                             .gate = 0.02f,
                             .hz = 0.0f,
                             .level = 0.2f * level,
                             .env = {.attack = 0.012f, .decay = 0.04f, .release = 0.03f},
                             .filter = Filter::HighPass,
                             .cutoff = 5000.0f,
                             .seed = seed});
            break;
        case Drum::None:
            break;
    }
}

Tone NoteTone(const Instrument& instrument, float hz, float at, float gate, float level) {
    return Tone{.wave = instrument.wave,
                .at = at,
                .gate = gate,
                .hz = hz,
                .level = level,
                .env = instrument.env,
                .filter = instrument.filter,
                .cutoff = instrument.cutoff,
                .endCutoff = instrument.endCutoff,
                .resonance = instrument.resonance,
                .vibratoHz = instrument.vibratoHz,
                .vibratoSemitones = instrument.vibratoSemitones,
                .duty = instrument.duty};
}

// The tones of one step that starts a note or hit, with its echoes.
void AddStep(const Instrument& instrument, std::string_view token, float at, float length, float stepSeconds,
             uint32_t seed, std::vector<Tone>& tones) {
    // With echo at 0 the loop runs once, and pow(0, 0) is 1, so the note keeps its level. With
    // echo 0.5, echoSteps 3 and steps of 0.125 s, the copies come 0.375, 0.75 and 1.125 s later at
    // 0.5, 0.25 and 0.125 of the level.
    for (int repeat = 0; repeat <= (instrument.echo > 0.0f ? 3 : 0); ++repeat) {
        const float when = at + static_cast<float>(repeat * instrument.echoSteps) * stepSeconds;
        const float echoLevel = std::pow(instrument.echo, static_cast<float>(repeat));
        if (instrument.drum != Drum::None) {
            const float accent = token == "X" ? 1.3f : (token == "o" ? 0.5f : 1.0f);
            ENGINE_ASSERT(token == "x" || token == "X" || token == "o", "drum step is not x, X or o");
            // Echoes reuse the seed and so repeat the same noise. The length of the step is not
            // passed on, because drum tones have fixed gates of their own.
            AddDrum(instrument.drum, when, instrument.level * accent * echoLevel, seed, tones);
            continue;
        }
        for (const float hz : Chord(token)) {
            const float level = instrument.level * echoLevel;
            tones.push_back(NoteTone(instrument, hz, when, length * instrument.gate, level));
            // There are 1200 cents to the octave. A detune of 7 multiplies the pitch by about
            // 1.004, so 440 Hz gets a quieter partner near 441.8 Hz and the two beat slowly.
            if (instrument.detuneCents > 0.0f) {
                tones.push_back(NoteTone(instrument, hz * std::exp2(instrument.detuneCents / 1200.0f), when,
                                         length * instrument.gate, 0.7f * level));
            }
        }
    }
}

}  // namespace

// The space after each copy keeps its last step apart from the first of the next: "x ." twice
// gives "x . x . ". Zero or fewer times gives an empty string.
std::string Repeat(std::string_view steps, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated.append(steps);
        repeated.push_back(' ');
    }
    return repeated;
}

namespace {

// The beats of the loop: those of its longest track.
int LoopBeats(const MusicRecipe& recipe, std::vector<std::vector<std::string_view>>* tracks) {
    ENGINE_ASSERT(!recipe.tracks.empty() && recipe.bpm > 0.0f, "music without tracks or tempo");
    int loopBeats = 0;
    // Taken by reference because the stored tokens point into the track's own steps string and
    // would dangle if it were a copy.
    for (const Track& track : recipe.tracks) {
        std::vector<std::string_view> steps = Tokens(track.steps);
        const auto count = static_cast<int>(steps.size());
        ENGINE_ASSERT(count > 0 && count % track.stepsPerBeat == 0, "music track does not fill whole beats");
        loopBeats = std::max(loopBeats, count / track.stepsPerBeat);
        if (tracks != nullptr) {
            tracks->push_back(std::move(steps));
        }
    }
    return loopBeats;
}

// At 120 bpm a beat is 0.5 s, so 16 beats at 48000 Hz give 384000 frames. Rounding once for the
// whole loop keeps errors from adding up beat by beat.
size_t LoopFrames(const MusicRecipe& recipe, int loopBeats, int rate) {
    const float beatSeconds = 60.0f / recipe.bpm;
    return static_cast<size_t>(
        std::lround(static_cast<float>(loopBeats) * beatSeconds * static_cast<float>(rate)));
}

}  // namespace

size_t MusicFrames(const MusicRecipe& recipe, int rate) {
    return LoopFrames(recipe, LoopBeats(recipe, nullptr), rate);
}

std::vector<float> RenderMusic(const MusicRecipe& recipe, int rate) {
    std::vector<std::vector<std::string_view>> tracks;
    const int loopBeats = LoopBeats(recipe, &tracks);
    const float beatSeconds = 60.0f / recipe.bpm;
    const size_t loopLength = LoopFrames(recipe, loopBeats, rate);
    std::vector<float> samples(loopLength, 0.0f);
    std::vector<Tone> tones;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = recipe.tracks[t];
        const std::vector<std::string_view>& steps = tracks[t];
        const int count = static_cast<int>(steps.size());
        const int beats = count / track.stepsPerBeat;
        // The last pass must end exactly with the loop. In a loop of 8 beats a 2-beat track plays
        // four passes, while a 3-beat track fails here.
        ENGINE_ASSERT(loopBeats % beats == 0, "music track length does not divide the loop");
        const float stepSeconds = beatSeconds / static_cast<float>(track.stepsPerBeat);
        for (int pass = 0; pass < loopBeats / beats; ++pass) {
            for (int i = 0; i < count; ++i) {
                const std::string_view token = steps[static_cast<size_t>(i)];
                if (token == "." || token == "-") {
                    continue;
                }
                int held = 1;
                // Counts the holds after the note, going on from the pattern's end to its start.
                // In "- . C4 -" the note at index 2 takes index 3 and then 0, and so lasts three
                // steps. In the last pass such a note runs past the loop's end, and AddTone folds
                // it onto the start.
                while (held < count && steps[static_cast<size_t>((i + held) % count)] == "-") {
                    ++held;
                }
                // Counted from the start of the loop, not of the pass, so it gives both the note's
                // time and a seed of its own for each step of the track. Seeds 7919 apart leave
                // room for the small offsets a clap adds.
                const int step = pass * count + i;
                AddStep(track.instrument, token, static_cast<float>(step) * stepSeconds,
                        static_cast<float>(held) * stepSeconds, stepSeconds,
                        1u + 7919u * static_cast<uint32_t>(step), tones);
            }
        }
    }
    for (const Tone& tone : tones) {
        AddTone(tone, rate, samples, true);
    }
    Level(samples, recipe.loudness, 0.8f, rate);
    return samples;
}

}  // namespace engine::synth
