/*
 * Describes the interface and signal sounds as data and joins them with the action and loop sounds
 * into one table. No samples are made here: a recipe lists tones with start times, pitches and
 * envelopes, and rendering mixes them later. Because the mix is then scaled to the recipe's
 * loudness, a tone's level sets its balance against the other tones, not how loud the sound ends
 * up. Where several tones share a character, one is filled in as a pattern and then copied or
 * handed to Arpeggio with note names.
 */
#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/Synth.h"
#include "engine/audio/synth/ToneShapes.h"
#include "engine/platform/Assert.h"

namespace engine::synth {

// Returns a fresh list on each call; SoundPresets keeps the lasting copy. The names are string
// literals, so the views in the recipes stay valid however often these are copied.
std::vector<SoundRecipe> InterfaceSounds() {
    std::vector<SoundRecipe> recipes;
    // Forward clicks rise, back clicks fall and sit lower, so the two read apart without looking.
    recipes.push_back(
        {.name = "click",
         .loudness = 0.11f,
         .tones = {{.wave = Wave::Triangle,
                    .gate = 0.01f,
                    .hz = 1320.0f,
                    .endHz = 1760.0f,
                    .env = Pluck(0.04f, 0.02f)},
                   {.gate = 0.005f, .hz = 2640.0f, .level = 0.3f, .env = Pluck(0.015f, 0.01f)}}});
    // Both tones fall, and the second starts and ends an octave above the first: 1980 to 1280 Hz
    // over 990 to 640 Hz. A glide lasts as long as its tone's gate, so the second arrives after 6
    // ms and the first after 12 ms.
    recipes.push_back(
        {.name = "click_back",
         .loudness = 0.1f,
         .tones = {
             {.wave = Wave::Triangle,
              .gate = 0.012f,
              .hz = 990.0f,
              .endHz = 640.0f,
              .env = Pluck(0.05f, 0.025f)},
             {.gate = 0.006f, .hz = 1980.0f, .endHz = 1280.0f, .level = 0.25f, .env = Pluck(0.02f, 0.01f)}}});
    // The noise tones in these recipes set hz to 0 so that AddTone draws a new random value for
    // every sample. Above 0 it would hold each value for a whole cycle and sound coarser.
    recipes.push_back({.name = "tick",
                       .loudness = 0.08f,
                       .tones = {{.gate = 0.002f, .hz = 3000.0f, .env = Pluck(0.012f, 0.008f)},
                                 {.wave = Wave::Noise,
                                  .gate = 0.002f,
                                  .hz = 0.0f,
                                  .level = 0.3f,
                                  .env = Pluck(0.006f, 0.005f),
                                  .filter = Filter::HighPass,
                                  .cutoff = 4000.0f}}});
    {
        SoundRecipe coin{.name = "coin", .loudness = 0.15f};
        // The pattern for both notes. It has no pitch of its own, so each copy must set hz.
        const Tone note{.wave = Wave::Square,
                        .gate = 0.055f,
                        .level = 0.8f,
                        .env = Held(0.002f, 0.02f, 0.8f, 0.01f),
                        .filter = Filter::LowPass,
                        .cutoff = 5000.0f,
                        .duty = 0.25f};
        Tone first = note;
        first.hz = Hz("B5");
        Tone second = note;
        // Starts 5 ms after the 55 ms gate of the first note's pattern. This note also gets its
        // own envelope, since it is the one that rings out, while the first is a short lead-in a
        // fourth below.
        second.at = 0.06f;
        second.gate = 0.04f;
        second.hz = Hz("E6");
        second.env = Held(0.002f, 0.3f, 0.0f, 0.15f);
        coin.tones = {first, second};
        recipes.push_back(coin);
    }
    {
        SoundRecipe bonus{.name = "coin_bonus", .loudness = 0.17f};
        Arpeggio(bonus.tones,
                 {.wave = Wave::Square,
                  .gate = 0.05f,
                  .level = 0.6f,
                  .env = Held(0.002f, 0.08f, 0.4f, 0.12f),
                  .filter = Filter::LowPass,
                  .cutoff = 5000.0f,
                  .duty = 0.25f},
                 {"C6", "E6", "G6", "C7"}, 0.06f);
        // The same four notes an octave lower and with the same 0.06 timing, so the two runs
        // double each other. Both calls are given the same tone list.
        Arpeggio(
            bonus.tones,
            {.wave = Wave::Triangle, .gate = 0.05f, .level = 0.5f, .env = Held(0.002f, 0.1f, 0.4f, 0.2f)},
            {"C5", "E5", "G5", "C6"}, 0.06f);
        // 0.24 is 4 x 0.06, the number of notes times the timing value given to both arpeggios. A
        // change to either means moving this start too, or the closing note no longer follows the
        // run.
        bonus.tones.push_back({.at = 0.24f,
                               .gate = 0.1f,
                               .hz = Hz("G7"),
                               .level = 0.25f,
                               .env = Pluck(0.5f, 0.2f),
                               .vibratoHz = 9.0f,
                               .vibratoSemitones = 0.15f});
        recipes.push_back(bonus);
    }
    // A burst of filtered noise comes first and the bell tones follow at 70 ms. The three that
    // start together are C7, E7 and a quiet tone at twice C7, about 4186 Hz, which colours the C
    // rather than standing out as a note. G7 follows 90 ms later.
    recipes.push_back(
        {.name = "cash",
         .loudness = 0.16f,
         .tones = {
             {.wave = Wave::Noise,
              .gate = 0.02f,
              .hz = 0.0f,
              .level = 0.6f,
              .env = Pluck(0.05f, 0.03f),
              .filter = Filter::BandPass,
              .cutoff = 4000.0f,
              .resonance = 0.3f},
             {.at = 0.07f, .gate = 0.02f, .hz = Hz("C7"), .level = 0.7f, .env = Pluck(0.6f, 0.2f)},
             {.at = 0.07f, .gate = 0.02f, .hz = Hz("E7"), .level = 0.5f, .env = Pluck(0.5f, 0.2f)},
             {.at = 0.07f, .gate = 0.02f, .hz = 2.0f * Hz("C7"), .level = 0.2f, .env = Pluck(0.3f, 0.1f)},
             {.at = 0.16f, .gate = 0.02f, .hz = Hz("G7"), .level = 0.5f, .env = Pluck(0.6f, 0.2f)}}});
    // Each of the two main notes has a faint partner at three times its pitch, 3956 Hz over E6 for
    // example. The partner must keep the same start as its note to blend with it as an overtone.
    // The triangle an octave below E6 enters with the second note and holds under it.
    recipes.push_back(
        {.name = "achievement",
         .loudness = 0.17f,
         .tones = {
             {.gate = 0.02f, .hz = Hz("E6"), .level = 0.7f, .env = Pluck(0.7f, 0.3f)},
             {.gate = 0.02f, .hz = 3.0f * Hz("E6"), .level = 0.15f, .env = Pluck(0.25f, 0.1f)},
             {.at = 0.12f, .gate = 0.02f, .hz = Hz("B6"), .level = 0.7f, .env = Pluck(0.9f, 0.3f)},
             {.at = 0.12f, .gate = 0.02f, .hz = 3.0f * Hz("B6"), .level = 0.12f, .env = Pluck(0.3f, 0.1f)},
             {.wave = Wave::Triangle,
              .at = 0.12f,
              .gate = 0.3f,
              .hz = Hz("E5"),
              .level = 0.3f,
              .env = Held(0.02f, 0.3f, 0.3f, 0.3f)}}});
    {
        SoundRecipe up{.name = "powerup", .loudness = 0.17f};
        Arpeggio(up.tones,
                 {.wave = Wave::Square,
                  .gate = 0.04f,
                  .level = 0.5f,
                  .env = Held(0.002f, 0.05f, 0.5f, 0.05f),
                  .filter = Filter::LowPass,
                  .cutoff = 4500.0f,
                  .duty = 0.3f},
                 {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.045f);
        // The held note starts at 0.27, which is 6 x 0.045: six notes times the arpeggio's timing
        // value. Its vibrato sets it apart from the plain run before it.
        up.tones.push_back({.wave = Wave::Triangle,
                            .at = 0.27f,
                            .gate = 0.2f,
                            .hz = Hz("C6"),
                            .level = 0.6f,
                            .env = Held(0.005f, 0.1f, 0.6f, 0.2f),
                            .vibratoHz = 7.0f,
                            .vibratoSemitones = 0.3f});
        recipes.push_back(up);
    }
    {
        SoundRecipe down{.name = "powerdown", .loudness = 0.16f};
        // The counterpart of "powerup": the notes are listed from high to low, the timing value is
        // longer (0.07 against 0.045) and the low-pass sits at 3000 instead of 4500 Hz, which
        // makes it slower and duller.
        Arpeggio(down.tones,
                 {.wave = Wave::Square,
                  .gate = 0.05f,
                  .level = 0.5f,
                  .env = Held(0.002f, 0.05f, 0.5f, 0.05f),
                  .filter = Filter::LowPass,
                  .cutoff = 3000.0f,
                  .duty = 0.5f},
                 {"G5", "D#5", "C5", "G#4", "G4"}, 0.07f);
        recipes.push_back(down);
    }
    {
        SoundRecipe open{.name = "open", .loudness = 0.16f};
        // The filter opens from 800 to 5000 Hz over the 0.3 s gate. The sweep is exponential, so
        // it passes 2000 Hz at 0.15 s and not the arithmetic middle of 2900 Hz.
        open.tones.push_back({.wave = Wave::Noise,
                              .gate = 0.3f,
                              .hz = 0.0f,
                              .level = 0.3f,
                              .env = Held(0.15f, 0.1f, 0.5f, 0.2f),
                              .filter = Filter::BandPass,
                              .cutoff = 800.0f,
                              .endCutoff = 5000.0f,
                              .resonance = 0.5f});
        // The pattern's start of 0.2 lies inside the 0.3 s sweep, so noise and notes overlap
        // instead of following each other.
        Arpeggio(open.tones,
                 {.wave = Wave::Triangle, .at = 0.2f, .gate = 0.05f, .level = 0.6f, .env = Pluck(0.5f, 0.2f)},
                 {"G5", "B5", "D6", "G6"}, 0.05f);
        recipes.push_back(open);
    }
    return recipes;
}

std::vector<SoundRecipe> SignalSounds() {
    std::vector<SoundRecipe> recipes;
    // Two tones share pitch, gate and envelope, so they are heard as one. The second adds body to
    // the filtered square.
    recipes.push_back(
        {.name = "beep",
         .loudness = 0.17f,
         .tones = {{.wave = Wave::Square,
                    .gate = 0.15f,
                    .hz = Hz("A5"),
                    .level = 0.6f,
                    .env = Held(0.003f, 0.05f, 0.6f, 0.05f),
                    .filter = Filter::LowPass,
                    .cutoff = 3500.0f},
                   {.gate = 0.15f, .hz = Hz("A5"), .level = 0.5f, .env = Held(0.003f, 0.05f, 0.6f, 0.05f)}}});
    // Plays A5, the pitch of "beep", with the A an octave above and the C#6 between them, for
    // three times the gate of "beep" (0.45 against 0.15 s). That ties it to the beeps yet makes it
    // stand out as the last signal.
    recipes.push_back(
        {.name = "go",
         .loudness = 0.2f,
         .tones = {{.wave = Wave::Square,
                    .gate = 0.45f,
                    .hz = Hz("A6"),
                    .level = 0.5f,
                    .env = Held(0.003f, 0.1f, 0.7f, 0.2f),
                    .filter = Filter::LowPass,
                    .cutoff = 4500.0f},
                   {.gate = 0.45f, .hz = Hz("A5"), .level = 0.6f, .env = Held(0.003f, 0.1f, 0.7f, 0.2f)},
                   {.wave = Wave::Triangle,
                    .gate = 0.45f,
                    .hz = Hz("C#6"),
                    .level = 0.35f,
                    .env = Held(0.003f, 0.1f, 0.7f, 0.2f)}}});
    {
        // A short brass call: up the triad, hold the top over the chord, a timpani under it.
        SoundRecipe fanfare{.name = "fanfare", .loudness = 0.22f};
        // The common sound of the call. The top note and the chord below copy it and replace only
        // what differs, so a change to the filter here reaches them all.
        const Tone brass{.wave = Wave::Saw,
                         .gate = 0.1f,
                         .level = 0.6f,
                         .env = Held(0.012f, 0.08f, 0.7f, 0.08f),
                         .filter = Filter::LowPass,
                         .cutoff = 2400.0f,
                         .resonance = 0.2f};
        Arpeggio(fanfare.tones, brass, {"G4", "C5", "E5"}, 0.12f);
        Tone top = brass;
        // 0.36 is 3 x 0.12, which places the top note after the three notes of the arpeggio. Its
        // gate closes at 0.52, 40 ms before the chord at 0.56.
        top.at = 0.36f;
        top.gate = 0.16f;
        top.hz = Hz("G5");
        fanfare.tones.push_back(top);
        for (const std::string_view note : {"C6", "G5", "E5", "C5"}) {
            Tone held = brass;
            held.at = 0.56f;
            held.gate = 0.7f;
            held.hz = Hz(note);
            // The comparison is by text, since note is a string_view. The top C is the loudest so
            // that the melody stays on top of the three notes under it.
            held.level = note == "C6" ? 0.6f : 0.35f;
            held.env = Held(0.015f, 0.15f, 0.75f, 0.35f);
            held.vibratoHz = 5.5f;
            held.vibratoSemitones = 0.12f;
            fanfare.tones.push_back(held);
        }
        // Starts with the chord at 0.56, so the two times must move together. The pitch drops from
        // 98 to 70 Hz in the first 50 ms, and what rings on afterwards stays at 70 Hz.
        fanfare.tones.push_back({.at = 0.56f,
                                 .gate = 0.05f,
                                 .hz = 98.0f,
                                 .endHz = 70.0f,
                                 .level = 0.6f,
                                 .env = Pluck(0.6f, 0.2f)});
        recipes.push_back(fanfare);
    }
    {
        SoundRecipe jingle{.name = "win_jingle", .loudness = 0.2f};
        Arpeggio(jingle.tones,
                 {.wave = Wave::Square,
                  .gate = 0.07f,
                  .level = 0.5f,
                  .env = Held(0.003f, 0.06f, 0.6f, 0.08f),
                  .filter = Filter::LowPass,
                  .cutoff = 4000.0f,
                  .duty = 0.3f},
                 {"C5", "E5", "G5", "C6"}, 0.09f);
        // Both closing tones start at 0.36, which is 4 x 0.09, the four arpeggio notes times the
        // timing value. They are C6 and the C an octave above, the last note of the run held and
        // brightened.
        jingle.tones.push_back(
            {.at = 0.36f, .gate = 0.03f, .hz = Hz("C7"), .level = 0.3f, .env = Pluck(0.6f, 0.2f)});
        jingle.tones.push_back({.wave = Wave::Triangle,
                                .at = 0.36f,
                                .gate = 0.25f,
                                .hz = Hz("C6"),
                                .level = 0.5f,
                                .env = Held(0.005f, 0.1f, 0.6f, 0.25f)});
        recipes.push_back(jingle);
    }
    {
        // Falling by half steps, the last one wobbling.
        SoundRecipe fail{.name = "fail", .loudness = 0.19f};
        const Tone horn{.wave = Wave::Saw,
                        .gate = 0.2f,
                        .level = 0.7f,
                        .env = Held(0.02f, 0.05f, 0.8f, 0.06f),
                        .filter = Filter::LowPass,
                        .cutoff = 1300.0f};
        Arpeggio(fail.tones, horn, {"G4", "F#4", "F4"}, 0.26f);
        Tone last = horn;
        // 0.78 is 3 x 0.26, so the last note follows the three before it.
        last.at = 0.78f;
        last.gate = 0.55f;
        last.hz = Hz("E4");
        last.env = Held(0.02f, 0.1f, 0.8f, 0.25f);
        // A swing of 0.35 semitones moves E4 between about 323 and 336 Hz. At 5 Hz the 0.55 s gate
        // holds nearly three full swings, enough for the wobble to be heard.
        last.vibratoHz = 5.0f;
        last.vibratoSemitones = 0.35f;
        fail.tones.push_back(last);
        recipes.push_back(fail);
    }
    // The fast vibrato, 28 times a second over 0.8 semitones, sweeps the tone between about 2670
    // and 2930 Hz and gives the rattle of a pea whistle. The noise is filtered around the same
    // 2800 Hz and shares the gate and envelope, so it sounds like breath in the tone rather than a
    // second sound.
    recipes.push_back({.name = "whistle",
                       .loudness = 0.18f,
                       .tones = {{.gate = 0.5f,
                                  .hz = 2800.0f,
                                  .env = Held(0.01f, 0.05f, 0.9f, 0.08f),
                                  .vibratoHz = 28.0f,
                                  .vibratoSemitones = 0.8f},
                                 {.wave = Wave::Noise,
                                  .gate = 0.5f,
                                  .hz = 0.0f,
                                  .level = 0.15f,
                                  .env = Held(0.01f, 0.05f, 0.9f, 0.08f),
                                  .filter = Filter::BandPass,
                                  .cutoff = 2800.0f,
                                  .resonance = 0.5f}}});
    {
        // A stadium horn on a major chord over a swell of crowd noise.
        SoundRecipe goal{.name = "goal", .loudness = 0.22f};
        for (const std::string_view note : {"A3", "C#4", "E4"}) {
            goal.tones.push_back({.wave = Wave::Saw,
                                  .gate = 0.8f,
                                  .hz = Hz(note),
                                  .level = 0.4f,
                                  .env = Held(0.03f, 0.1f, 0.8f, 0.3f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 1500.0f});
        }
        // The noise closes its gate at 0.6 s, before the horns at 0.8 s, but has a slower envelope
        // than they do, so it swells behind them instead of striking with them.
        goal.tones.push_back({.wave = Wave::Noise,
                              .gate = 0.6f,
                              .hz = 0.0f,
                              .level = 0.4f,
                              .env = Held(0.15f, 0.4f, 0.6f, 0.6f),
                              .filter = Filter::BandPass,
                              .cutoff = 1200.0f,
                              .resonance = 0.2f});
        recipes.push_back(goal);
    }
    {
        SoundRecipe alarm{.name = "alarm", .loudness = 0.16f};
        // Eight tones alternate between 1000 Hz (even i) and 760 Hz (odd i). They start every 150
        // ms with gates of 140 ms, and the last one starts at 1.05 s.
        for (int i = 0; i < 8; ++i) {
            alarm.tones.push_back({.wave = Wave::Square,
                                   .at = 0.15f * static_cast<float>(i),
                                   .gate = 0.14f,
                                   .hz = i % 2 == 0 ? 1000.0f : 760.0f,
                                   .level = 0.6f,
                                   .env = Held(0.004f, 0.0f, 1.0f, 0.006f),
                                   .filter = Filter::LowPass,
                                   .cutoff = 3500.0f});
        }
        recipes.push_back(alarm);
    }
    return recipes;
}

float Hz(std::string_view note) {
    float hz = 0.0f;
    ENGINE_ASSERT(NoteFrequency(note.data(), note.size(), hz), "not a note name");
    return hz;
}

// The table is built on the first call and kept for the rest of the program, so callers may hold
// on to the reference. C++ makes this first call run once even if several threads arrive together.
const std::vector<SoundRecipe>& SoundPresets() {
    static const std::vector<SoundRecipe> presets = [] {
        std::vector<SoundRecipe> all;
        for (auto&& group : {InterfaceSounds(), ActionSounds(), LoopSounds(), SignalSounds()}) {
            // The elements of the braced list are const, so the recipes are copied here, not
            // moved. This happens once.
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return presets;
}

}  // namespace engine::synth
