/*
 * Defines the background loops as data: a tempo and a set of tracks, each pairing an instrument
 * with a text pattern of steps. Small functions return the shared instruments by value, a loop may
 * adjust its own copy, and Line and Kit wrap them into tracks. In every loop the longest track
 * lasts 32 beats and the other lengths divide that evenly, which keeps the parts aligned.
 * MusicPresets builds all the loops once and hands out the same list from then on.
 */
#include <string>

#include "engine/audio/synth/Presets.h"

namespace engine::synth {

namespace {

// The band every loop picks from; the loops differ by tempo, key, patterns and a few tweaks.
Instrument Lead() {
    // Returned by value, so a loop that changes its copy leaves the others alone. A duty of 0.25
    // gives a thinner, more nasal pulse than an even square.
    return {.wave = Wave::Square,
            .env = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.08f},
            .level = 0.22f,
            .filter = Filter::LowPass,
            .cutoff = 3200.0f,
            .duty = 0.25f,
            .gate = 0.8f,
            .echo = 0.3f,
            .echoSteps = 3};
}

// Used by all five loops, so a change here is heard everywhere. The cutoff halves from 700 to 350
// Hz, which lets a note start with some bite and then sit under the tune.
Instrument Bass() {
    return {.wave = Wave::Square,
            .env = {.attack = 0.004f, .decay = 0.2f, .sustain = 0.5f, .release = 0.05f},
            .level = 0.4f,
            .filter = Filter::LowPass,
            .cutoff = 700.0f,
            .endCutoff = 350.0f,
            .resonance = 0.2f,
            .gate = 0.8f};
}

// Has the lowest level of the band because it plays three-note chords, so three voices add up: 3 x
// 0.09 is 0.27 at the peak. The 9 cents of detune are a ratio of about 1.005, roughly 1.4 Hz at
// C4, a slow shimmer and not a wrong note.
Instrument Pad() {
    return {.wave = Wave::Saw,
            .env = {.attack = 0.12f, .decay = 0.4f, .sustain = 0.7f, .release = 0.4f},
            .level = 0.09f,
            .filter = Filter::LowPass,
            .cutoff = 1100.0f,
            .detuneCents = 9.0f,
            .gate = 0.95f};
}

// With no sustain the note fades by itself. The 0.16 s decay is longer than one step at four steps
// per beat, 0.134 s at 112 bpm and 0.094 s at 160, so quick patterns run on without gaps of
// silence.
Instrument Arp() {
    return {.wave = Wave::Triangle,
            .env = {.attack = 0.003f, .decay = 0.16f, .sustain = 0.0f, .release = 0.06f},
            .level = 0.16f,
            .gate = 0.9f};
}

// Decays to nothing like a struck bar, whatever the length of the written note, because sustain is
// 0.
Instrument Mallet() {
    return {.wave = Wave::Sine,
            .env = {.attack = 0.002f, .decay = 0.35f, .sustain = 0.0f, .release = 0.1f},
            .level = 0.32f,
            .gate = 1.0f,
            .echo = 0.25f,
            .echoSteps = 3};
}

// Short decay and gate keep the chords clipped. The level is low for the same reason as the pad's:
// three notes sound at once.
Instrument Stab() {
    return {.wave = Wave::Square,
            .env = {.attack = 0.003f, .decay = 0.09f, .sustain = 0.2f, .release = 0.05f},
            .level = 0.1f,
            .filter = Filter::LowPass,
            .cutoff = 1800.0f,
            .duty = 0.4f,
            .gate = 0.6f};
}

// Sets only the level and the drum; the remaining fields keep their defaults.
Instrument Kit(Drum drum, float level) {
    return {.level = level, .drum = drum};
}

// Length in beats is the number of steps, without the bar marks, divided by stepsPerBeat: 16 steps
// at 4 per beat make 4 beats. The pattern is taken by value and moved on, so literals and joined
// strings both fit.
Track Line(Instrument instrument, int stepsPerBeat, std::string steps) {
    return {.instrument = instrument, .stepsPerBeat = stepsPerBeat, .steps = std::move(steps)};
}

// Pad, bass and lead last 32 beats, about 17 s at 112 bpm. The arpeggio is 16 beats, one pass
// through the four chords, and the drum patterns are 4.
MusicRecipe Menu() {
    // Friendly and unhurried: I-vi-IV-V in C, a singable tune over it.
    const std::string chords = "C4+E4+G4 - - - | A3+C4+E4 - - - | F3+A3+C4 - - - | G3+B3+D4 - - - |";
    Instrument lead = Lead();
    lead.wave = Wave::Triangle;
    lead.level = 0.3f;
    lead.vibratoHz = 5.0f;
    lead.vibratoSemitones = 0.08f;
    return {
        .name = "music_menu",
        .bpm = 112.0f,
        .tracks = {
            Line(Pad(), 1, Repeat(chords, 2)),
            Line(
                Bass(), 2,
                Repeat(
                    "C2 . . C2 G2 . C3 . | A1 . . A1 E2 . A2 . | F1 . . F1 C2 . F2 . | G1 . . G1 D2 . G2 . |",
                    2)),
            Line(lead, 2,
                 "E5 . G5 . A5 G5 E5 . | C5 - - . E5 . D5 C5 | A4 . C5 . F5 - E5 . | D5 - - - . . . . | "
                 "E5 . G5 . C6 . B5 A5 | G5 - E5 . A5 . G5 E5 | F5 . E5 . D5 . C5 . | D5 - B4 - G4 - - . |"),
            Line(Arp(), 4,
                 Repeat("C5 G4 E4 G4", 4) + Repeat("A4 E4 C4 E4", 4) + Repeat("A4 F4 C4 F4", 4) +
                     Repeat("B4 G4 D4 G4", 4)),
            Line(Kit(Drum::Kick, 0.8f), 4, "x . . . . . . . x . . . . . . ."),
            Line(Kit(Drum::Clap, 0.45f), 4, ". . . . x . . . . . . . x . . ."),
            Line(Kit(Drum::Hat, 0.3f), 4, ". . o . . . o . . . o . . . o ."),
        }};
}

// Bass and arpeggio change chord every 4 beats and must follow the same order: F, C, Dm, Bb, F, C,
// Bb, C. Edit both when a chord changes, and check the lead bar above it.
MusicRecipe Bright() {
    // Bouncy and quick in F, for the races and the busy arena games.
    return {
        .name = "music_bright",
        .bpm = 140.0f,
        .tracks = {
            Line(Bass(), 2,
                 Repeat("F2 F3", 4) + Repeat("C2 C3", 4) + Repeat("D2 D3", 4) + Repeat("Bb1 Bb2", 4) +
                     Repeat("F2 F3", 4) + Repeat("C2 C3", 4) + Repeat("Bb1 Bb2", 4) + Repeat("C2 C3", 4)),
            Line(Lead(), 2,
                 "C5 . F5 . A5 . G5 F5 | E5 . G5 . C6 - - . | D5 . F5 . A5 . C6 A5 | Bb5 - A5 - G5 - F5 - | "
                 "C5 . F5 . A5 . C6 . | G5 . E5 . C5 . E5 G5 | F5 . D5 . Bb4 . D5 F5 | E5 - G5 - C5 - - . |"),
            Line(Arp(), 4,
                 Repeat("F4 A4 C5 A4", 4) + Repeat("E4 G4 C5 G4", 4) + Repeat("D4 F4 A4 F4", 4) +
                     Repeat("D4 F4 Bb4 F4", 4) + Repeat("F4 A4 C5 A4", 4) + Repeat("E4 G4 C5 G4", 4) +
                     Repeat("D4 F4 Bb4 F4", 4) + Repeat("E4 G4 C5 G4", 4)),
            Line(Kit(Drum::Kick, 0.85f), 4, "x . . . x . . . x . . . x . . ."),
            Line(Kit(Drum::Snare, 0.55f), 4, ". . . . x . . . . . . . x . . o"),
            Line(Kit(Drum::Hat, 0.3f), 4, ". . x . . . x . . . x . . . x ."),
        }};
}

// Each chord lasts 8 beats: 8 pad steps at one per beat, or two rounds of 8 bass steps at two per
// beat. The bass roots A, F, D and E follow the pad.
MusicRecipe Tense() {
    // Minor and driving, for the last-survivor rounds.
    Instrument pad = Pad();
    pad.cutoff = 800.0f;
    Instrument bass = Bass();
    bass.wave = Wave::Saw;
    bass.gate = 0.6f;
    return {
        .name = "music_tense",
        .bpm = 128.0f,
        .tracks = {
            Line(pad, 1,
                 "A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | D3+F3+A3 - - - - - - - | "
                 "E3+G#3+B3 - - - - - - - |"),
            Line(bass, 2,
                 Repeat("A1 A1 A2 A1 A1 A1 A2 A1", 2) + Repeat("F1 F1 F2 F1 F1 F1 F2 F1", 2) +
                     Repeat("D2 D2 D3 D2 D2 D2 D3 D2", 2) + Repeat("E1 E1 E2 E1 E1 E1 E2 E1", 2)),
            Line(Lead(), 2,
                 "A4 . . C5 . . E5 . | D5 . C5 . B4 . G4 . | A4 . . C5 . . F5 . | E5 . D5 . C5 . A4 . | "
                 "D5 . . F5 . . A5 . | G5 . F5 . E5 . D5 . | E5 . . G#5 . . B5 . | B5 . G#5 . E5 . D5 . |"),
            Line(Kit(Drum::Kick, 0.9f), 4, "x . . . . . x . x . . . . . . ."),
            Line(Kit(Drum::Snare, 0.55f), 4, ". . . . x . . . . . . . x . . ."),
            Line(Kit(Drum::Hat, 0.25f), 4, "o o x o o o x o o o x o o o x o"),
        }};
}

// The B natural in the second chord is what makes the scale dorian; a Bb would turn it into plain
// minor.
MusicRecipe Funky() {
    // Playful and a bit sly in D dorian, for the sneaking and puzzle games.
    const std::string dm = ". D4+F4+C5 . . . D4+F4+C5 . . | ";
    // Eight steps at two per beat make one bar. The chords fall on the second and sixth step,
    // between the beats, leaving the downbeats to bass and kick.
    const std::string g7 = ". B3+D4+F4 . . . B3+D4+F4 . . | ";
    Instrument bass = Bass();
    // Replaces the whole envelope, so all four values are given; anything left out would fall back
    // to its default and not to the value from Bass.
    bass.env = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.3f, .release = 0.04f};
    bass.gate = 0.7f;
    return {
        .name = "music_funky",
        .bpm = 100.0f,
        .tracks = {
            Line(bass, 4,
                 Repeat("D2 . . D3 . . C3 . D2 . . A2 . C3 D3 . | G1 . . G2 . . F2 . G1 . . D2 . F2 G2 . |",
                        4)),
            Line(Mallet(), 4,
                 "D5 . F5 . A5 . . G5 . F5 . . D5 . . . | B4 . D5 . F5 . E5 . D5 . . . . . . . | "
                 "A5 . . G5 . F5 . D5 . F5 . G5 . A5 . . | B5 . A5 . G5 . F5 . D5 . . . G4 . . . | "
                 "D5 . F5 . A5 . . G5 . F5 . . D5 . . . | B4 . D5 . G5 . F5 . E5 . D5 . C5 . . . | "
                 "A5 . . G5 . F5 . D5 . F5 . G5 . A5 . . | D5 . . . . . C5 . D5 . . . . . . . |"),
            Line(Stab(), 2, Repeat(dm + g7, 4)),
            Line(Kit(Drum::Kick, 0.8f), 4, "x . . . . . x . . . x . . . . ."),
            Line(Kit(Drum::Snare, 0.5f), 4, ". . . . x . . . . . . . x . . o"),
            Line(Kit(Drum::Shaker, 0.5f), 4, "o . x . o . x . o . x . o . x ."),
        }};
}

// The raised D# in the last chord leads back to E minor, where the loop starts again; 32 beats
// take 12 s here. The two hats sit two steps apart and never strike together.
MusicRecipe Chase() {
    // Fast and urgent in E minor, for the chases and the final seconds.
    Instrument lead = Lead();
    lead.duty = 0.5f;
    lead.echo = 0.2f;
    return {
        .name = "music_chase",
        .bpm = 160.0f,
        .tracks = {
            Line(Bass(), 2,
                 Repeat("E2 E2 E3 E2 E2 E2 E3 E2", 2) + Repeat("C2 C2 C3 C2 C2 C2 C3 C2", 2) +
                     Repeat("D2 D2 D3 D2 D2 D2 D3 D2", 2) + Repeat("B1 B1 B2 B1 B1 B1 B2 B1", 2)),
            Line(Arp(), 4,
                 Repeat("E4 G4 B4 G4", 8) + Repeat("C4 E4 G4 E4", 8) + Repeat("D4 F#4 A4 F#4", 8) +
                     Repeat("B3 D#4 F#4 D#4", 8)),
            Line(
                lead, 2,
                "E5 . . E5 G5 . B5 . | A5 G5 F#5 E5 F#5 - . . | E5 . . E5 G5 . C6 . | B5 A5 G5 A5 B5 - . . | "
                "D5 . . D5 F#5 . A5 . | G5 F#5 E5 F#5 A5 - . . | F#5 . . F#5 A5 . B5 . | D#5 - F#5 - B4 - . "
                ". |"),
            Line(Kit(Drum::Kick, 0.9f), 4, "x . . . x . . . x . . . x . x ."),
            Line(Kit(Drum::Snare, 0.55f), 4, ". . . . x . . . . . . . x . . ."),
            Line(Kit(Drum::OpenHat, 0.2f), 4, ". . x . . . x . . . x . . . x ."),
            Line(Kit(Drum::Hat, 0.25f), 4, "o . . . o . . . o . . . o . . ."),
        }};
}

}  // namespace

const std::vector<MusicRecipe>& MusicPresets() {
    // Built on the first call, which C++ guarantees to happen once even with several threads. The
    // reference stays valid for the rest of the program, and a new loop must be added to this list
    // to be found.
    static const std::vector<MusicRecipe> presets{Menu(), Bright(), Tense(), Funky(), Chase()};
    return presets;
}

}  // namespace engine::synth
