/*
 * Builds the sound recipes for one-shot actions and for looping engines and hums as plain data; no
 * audio is produced here. A recipe stacks several tones, which may be noise shaped by a filter or
 * pitched waves that glide from hz to endHz. The two builders in the unnamed namespace feed
 * ActionSounds, which joins their lists, while LoopSounds stands apart because its recipes also
 * set loopSeconds. Nothing is cached or shared: each call builds the vectors again and hands them
 * to the caller by value.
 */
#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/ToneShapes.h"

namespace engine::synth {

namespace {

// Recipes are written with designated initializers, so fields must stay in the order the struct
// declares them, and a field left out keeps its default. Leaving out .wave, .level or .seed is
// therefore a choice of the default, not of zero. The noise tones get their movement from cutoff
// to endCutoff; none of them sets endHz.
std::vector<SoundRecipe> HitsAndBlasts() {
    std::vector<SoundRecipe> recipes;
    // The only recipe in this list whose pitch rises: 380 to 1300 Hz is a factor of 3.4, nearly
    // two octaves, inside a 0.03 s gate. The high-passed noise has a gate a tenth as long, so it
    // only marks the onset.
    recipes.push_back({.name = "pop",
                       .loudness = 0.15f,
                       .tones = {{.gate = 0.03f, .hz = 380.0f, .endHz = 1300.0f, .env = Pluck(0.06f, 0.02f)},
                                 {.wave = Wave::Noise,
                                  .gate = 0.003f,
                                  .hz = 0.0f,
                                  .level = 0.25f,
                                  .env = Pluck(0.006f, 0.004f),
                                  .filter = Filter::HighPass,
                                  .cutoff = 3000.0f}}});
    // Noise and body both darken as they die: the low-pass closes from 3500 to 500 Hz, a factor of
    // 7, while the tone drops from 190 to 60 Hz. The tone's gate is the longer one, 0.05 s against
    // 0.02 s.
    recipes.push_back({.name = "hit",
                       .loudness = 0.21f,
                       .drive = 1.5f,
                       .tones = {{.wave = Wave::Noise,
                                  .gate = 0.02f,
                                  .hz = 0.0f,
                                  .level = 0.8f,
                                  .env = Pluck(0.12f, 0.05f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 3500.0f,
                                  .endCutoff = 500.0f},
                                 {.gate = 0.05f, .hz = 190.0f, .endHz = 60.0f, .env = Pluck(0.15f, 0.05f)}}});
    // The triangle starts and ends at exactly twice the first tone, 260 to 130 and 110 to 55 Hz,
    // so it adds an octave above the same fall. Scale both pairs together when retuning, or the
    // two stop blending into one body. The noise keeps a fixed cutoff, as its 0.004 s gate leaves
    // little time for a sweep.
    recipes.push_back({.name = "bump",
                       .loudness = 0.2f,
                       .drive = 1.2f,
                       .tones = {{.gate = 0.04f, .hz = 130.0f, .endHz = 55.0f, .env = Pluck(0.18f, 0.06f)},
                                 {.wave = Wave::Triangle,
                                  .gate = 0.03f,
                                  .hz = 260.0f,
                                  .endHz = 110.0f,
                                  .level = 0.35f,
                                  .env = Pluck(0.08f, 0.04f)},
                                 {.wave = Wave::Noise,
                                  .gate = 0.004f,
                                  .hz = 0.0f,
                                  .level = 0.2f,
                                  .env = Pluck(0.02f, 0.01f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 1500.0f}}});
    // Two noise layers run here, and the short one has its own seed so that it does not depend on
    // the same default as the long one. The long layer sweeps its cutoff from 2200 to 200 Hz over
    // the 95 to 35 Hz tone; the short one stays at 1800 Hz.
    recipes.push_back({.name = "impact",
                       .loudness = 0.25f,
                       .drive = 2.0f,
                       .tones = {{.wave = Wave::Noise,
                                  .gate = 0.05f,
                                  .hz = 0.0f,
                                  .level = 0.8f,
                                  .env = Pluck(0.35f, 0.1f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 2200.0f,
                                  .endCutoff = 200.0f},
                                 {.gate = 0.08f, .hz = 95.0f, .endHz = 35.0f, .env = Pluck(0.4f, 0.1f)},
                                 {.wave = Wave::Noise,
                                  .gate = 0.01f,
                                  .hz = 3000.0f,
                                  .level = 0.3f,
                                  .env = Pluck(0.08f, 0.04f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 1800.0f,
                                  .seed = 7}}});
    // Close to the bump but brighter and shorter: the tone starts at 230 instead of 130 Hz, its
    // gate is 0.03 instead of 0.04 s, and there is no triangle octave. The fall to 80 Hz is about
    // one and a half octaves.
    recipes.push_back({.name = "kick",
                       .loudness = 0.18f,
                       .drive = 1.2f,
                       .tones = {{.gate = 0.03f, .hz = 230.0f, .endHz = 80.0f, .env = Pluck(0.1f, 0.04f)},
                                 {.wave = Wave::Noise,
                                  .gate = 0.004f,
                                  .hz = 0.0f,
                                  .level = 0.35f,
                                  .env = Pluck(0.02f, 0.01f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 2500.0f}}});
    // Three layers split the work by range: noise whose low-pass closes from 3200 to 160 Hz, a
    // tone falling from 75 to 28 Hz, and a 0.02 s high-passed burst for the front edge. The long
    // noise sets a seed and the burst does not. This recipe has the highest loudness and drive in
    // the file, so raising either moves the top of the whole range.
    recipes.push_back(
        {.name = "explosion",
         .loudness = 0.28f,
         .drive = 2.5f,
         .tones = {{.wave = Wave::Noise,
                    .gate = 0.5f,
                    .hz = 6000.0f,
                    .level = 0.9f,
                    .env = Held(0.004f, 0.4f, 0.25f, 0.7f),
                    .filter = Filter::LowPass,
                    .cutoff = 3200.0f,
                    .endCutoff = 160.0f,
                    .seed = 11},
                   {.gate = 0.3f, .hz = 75.0f, .endHz = 28.0f, .level = 0.9f, .env = Pluck(0.8f, 0.3f)},
                   {.wave = Wave::Noise,
                    .gate = 0.02f,
                    .hz = 0.0f,
                    .level = 0.4f,
                    .env = Pluck(0.08f, 0.05f),
                    .filter = Filter::HighPass,
                    .cutoff = 2500.0f}}});
    // A shorter, higher take on the explosion: the noise gate is 0.15 s instead of 0.5, the tone
    // falls from 120 to 45 Hz instead of 75 to 28, and the separate high-passed burst is left out.
    // Loudness and drive are lower too, which keeps the two apart when both are heard.
    recipes.push_back(
        {.name = "explosion_small",
         .loudness = 0.23f,
         .drive = 2.0f,
         .tones = {{.wave = Wave::Noise,
                    .gate = 0.15f,
                    .hz = 8000.0f,
                    .level = 0.9f,
                    .env = Held(0.003f, 0.15f, 0.2f, 0.3f),
                    .filter = Filter::LowPass,
                    .cutoff = 4000.0f,
                    .endCutoff = 300.0f,
                    .seed = 5},
                   {.gate = 0.1f, .hz = 120.0f, .endHz = 45.0f, .level = 0.7f, .env = Pluck(0.3f, 0.1f)}}});
    // Staggered .at offsets turn one event into scattered pieces. A second, lower noise burst
    // follows at 0.05 s with its own seed, and three pings come in at 0.01, 0.04 and 0.09 s, with
    // widening gaps and falling levels. Their pitches, 3520, 4230 and 5110 Hz, are not whole
    // multiples of one another, so they do not fuse into a single note.
    recipes.push_back(
        {.name = "break",
         .loudness = 0.18f,
         .drive = 1.5f,
         .tones = {{.wave = Wave::Noise,
                    .gate = 0.03f,
                    .hz = 0.0f,
                    .level = 0.7f,
                    .env = Pluck(0.15f, 0.05f),
                    .filter = Filter::BandPass,
                    .cutoff = 2500.0f,
                    .resonance = 0.3f},
                   {.wave = Wave::Noise,
                    .at = 0.05f,
                    .gate = 0.02f,
                    .hz = 0.0f,
                    .level = 0.5f,
                    .env = Pluck(0.1f, 0.05f),
                    .filter = Filter::BandPass,
                    .cutoff = 1600.0f,
                    .seed = 3},
                   {.at = 0.01f, .gate = 0.01f, .hz = 3520.0f, .level = 0.3f, .env = Pluck(0.25f, 0.1f)},
                   {.at = 0.04f, .gate = 0.01f, .hz = 4230.0f, .level = 0.25f, .env = Pluck(0.2f, 0.1f)},
                   {.at = 0.09f, .gate = 0.01f, .hz = 5110.0f, .level = 0.2f, .env = Pluck(0.2f, 0.1f)},
                   {.wave = Wave::Triangle,
                    .gate = 0.03f,
                    .hz = 160.0f,
                    .endHz = 90.0f,
                    .level = 0.5f,
                    .env = Pluck(0.1f, 0.04f)}}});
    // The noise low-pass closes from 6000 to 400 Hz, a factor of 15, while the square falls from
    // 900 to 120 Hz, almost three octaves. The square's own cutoff stays at 3000 Hz, above its
    // fundamental for the whole glide, so only its overtones are trimmed.
    recipes.push_back({.name = "shot",
                       .loudness = 0.2f,
                       .drive = 2.0f,
                       .tones = {{.wave = Wave::Noise,
                                  .gate = 0.02f,
                                  .hz = 0.0f,
                                  .level = 0.9f,
                                  .env = Pluck(0.18f, 0.06f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 6000.0f,
                                  .endCutoff = 400.0f},
                                 {.wave = Wave::Square,
                                  .gate = 0.08f,
                                  .hz = 900.0f,
                                  .endHz = 120.0f,
                                  .level = 0.35f,
                                  .env = Pluck(0.1f, 0.04f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 3000.0f}}});
    // The saw runs one octave below the square at both ends, 900 against 1800 and 110 against 220
    // Hz, and shares its gate and envelope. Change these in pairs, or the layers drift apart
    // during the glide.
    recipes.push_back({.name = "laser",
                       .loudness = 0.16f,
                       .tones = {{.wave = Wave::Square,
                                  .gate = 0.14f,
                                  .hz = 1800.0f,
                                  .endHz = 220.0f,
                                  .env = Held(0.002f, 0.1f, 0.5f, 0.05f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 4500.0f},
                                 {.wave = Wave::Saw,
                                  .gate = 0.14f,
                                  .hz = 900.0f,
                                  .endHz = 110.0f,
                                  .level = 0.3f,
                                  .env = Held(0.002f, 0.1f, 0.5f, 0.05f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 3000.0f}}});
    return recipes;
}

// Built like the list above, with one-shot recipes only; the splash needs a local because some of
// its tones are computed in a loop.
std::vector<SoundRecipe> Movement() {
    std::vector<SoundRecipe> recipes;
    // A single noise tone whose band-pass centre climbs from 300 to 2600 Hz. With no pitched
    // layer, that sweep is all the ear can follow, and the resonance of 0.55, the highest in this
    // file, is what makes it stand out.
    recipes.push_back({.name = "whoosh",
                       .loudness = 0.14f,
                       .tones = {{.wave = Wave::Noise,
                                  .gate = 0.18f,
                                  .hz = 0.0f,
                                  .env = Held(0.1f, 0.12f, 0.3f, 0.12f),
                                  .filter = Filter::BandPass,
                                  .cutoff = 300.0f,
                                  .endCutoff = 2600.0f,
                                  .resonance = 0.55f}}});
    // The rise from 280 to 640 Hz is a little over an octave. The fixed 3000 Hz cutoff stays well
    // above the fundamental, so the note keeps its level while the upper harmonics of the narrow
    // pulse are softened.
    recipes.push_back({.name = "jump",
                       .loudness = 0.15f,
                       .tones = {{.wave = Wave::Square,
                                  .gate = 0.12f,
                                  .hz = 280.0f,
                                  .endHz = 640.0f,
                                  .env = Held(0.002f, 0.1f, 0.3f, 0.05f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 3000.0f,
                                  .duty = 0.25f}}});
    // The triangle doubles the first tone an octave up, 380 over 190 and 1240 over 620 Hz, but has
    // a shorter gate and no vibrato, so it colours the start. At 18 Hz the vibrato makes about
    // three swings inside the 0.18 s gate; a much lower rate would not complete one.
    recipes.push_back({.name = "bounce",
                       .loudness = 0.15f,
                       .tones = {{.gate = 0.18f,
                                  .hz = 190.0f,
                                  .endHz = 620.0f,
                                  .env = Held(0.002f, 0.2f, 0.2f, 0.08f),
                                  .vibratoHz = 18.0f,
                                  .vibratoSemitones = 1.5f},
                                 {.wave = Wave::Triangle,
                                  .gate = 0.1f,
                                  .hz = 380.0f,
                                  .endHz = 1240.0f,
                                  .level = 0.2f,
                                  .env = Pluck(0.15f, 0.05f)}}});
    // Two steps that differ a little, for walking left-right.
    recipes.push_back(
        {.name = "step_a",
         .loudness = 0.09f,
         .tones = {
             {.wave = Wave::Noise,
              .gate = 0.01f,
              .hz = 0.0f,
              .env = Pluck(0.06f, 0.03f),
              .filter = Filter::LowPass,
              .cutoff = 900.0f,
              .seed = 21},
             {.gate = 0.02f, .hz = 95.0f, .endHz = 60.0f, .level = 0.45f, .env = Pluck(0.05f, 0.02f)}}});
    // Differs from step_a by small amounts: cutoff 720 instead of 900 Hz, body 82 to 55 instead of
    // 95 to 60 Hz, slightly lower loudness and another noise seed. Keep the changes small, or a
    // walk sounds like two different surfaces.
    recipes.push_back(
        {.name = "step_b",
         .loudness = 0.085f,
         .tones = {
             {.wave = Wave::Noise,
              .gate = 0.01f,
              .hz = 0.0f,
              .env = Pluck(0.055f, 0.03f),
              .filter = Filter::LowPass,
              .cutoff = 720.0f,
              .seed = 34},
             {.gate = 0.02f, .hz = 82.0f, .endHz = 55.0f, .level = 0.45f, .env = Pluck(0.05f, 0.02f)}}});
    {
        // Named and filled step by step because the droplets below are generated; the block keeps
        // the local out of the rest of the function.
        SoundRecipe splash{.name = "splash", .loudness = 0.17f, .drive = 1.5f};
        // The wash of noise, with its low-pass closing from 6000 to 700 Hz. Its gate ends at 0.05
        // s, just when the first droplet starts.
        splash.tones.push_back({.wave = Wave::Noise,
                                .gate = 0.05f,
                                .hz = 0.0f,
                                .env = Held(0.01f, 0.4f, 0.1f, 0.3f),
                                .filter = Filter::LowPass,
                                .cutoff = 6000.0f,
                                .endCutoff = 700.0f});
        // Start time and pitch of four droplets. The gaps grow from 0.06 to 0.08 s and the pitches
        // go up and down, so they do not read as a scale. Only the first entry spells out
        // std::pair; it fixes the element type, and the bare braces after it convert to that type.
        for (const auto& [at, hz] :
             {std::pair{0.05f, 600.0f}, {0.11f, 850.0f}, {0.18f, 700.0f}, {0.26f, 1000.0f}}) {
            // Each droplet glides up by the same factor of 2.2, a bit more than an octave: 600
            // ends at 1320 Hz and 1000 at 2200 Hz. Tying endHz to hz keeps that interval when a
            // pitch in the list changes.
            splash.tones.push_back({.at = at,
                                    .gate = 0.02f,
                                    .hz = hz,
                                    .endHz = 2.2f * hz,
                                    .level = 0.3f,
                                    .env = Pluck(0.04f, 0.02f)});
        }
        // Copies the finished recipe, so the droplets must all be added before this line.
        recipes.push_back(splash);
    }
    // The noise gate closes at 0.08 s, exactly where both notes start, so the swish leads into the
    // chime. Move .gate and the two .at values together. E6 and B6 are a fifth apart, about 1319
    // and 1976 Hz, with the upper one at half the level.
    recipes.push_back(
        {.name = "score",
         .loudness = 0.17f,
         .tones = {{.wave = Wave::Noise,
                    .gate = 0.08f,
                    .hz = 0.0f,
                    .level = 0.5f,
                    .env = Held(0.03f, 0.1f, 0.2f, 0.08f),
                    .filter = Filter::BandPass,
                    .cutoff = 3500.0f,
                    .endCutoff = 1500.0f,
                    .resonance = 0.4f},
                   {.at = 0.08f, .gate = 0.02f, .hz = Hz("E6"), .level = 0.6f, .env = Pluck(0.5f, 0.2f)},
                   {.at = 0.08f, .gate = 0.02f, .hz = Hz("B6"), .level = 0.3f, .env = Pluck(0.4f, 0.2f)}}});
    return recipes;
}

}  // namespace

// Gives the hits first and the movement sounds after them, each group in the order it was written.
std::vector<SoundRecipe> ActionSounds() {
    std::vector<SoundRecipe> recipes = HitsAndBlasts();
    // The range-for keeps the temporary vector alive until the loop ends, so taking its elements
    // by non-const reference is valid. They can be moved out because nobody reads that vector
    // again; this spares a copy of every tone list.
    for (SoundRecipe& recipe : Movement()) {
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

// Engines and hums loop; their oscillators fit whole cycles into the loop as well.
std::vector<SoundRecipe> LoopSounds() {
    // In the three engines every hz and vibratoHz times loopSeconds is a whole number, so each
    // wave and each wobble ends the loop at the phase it began with. Keep that true when changing
    // either side. Their gates are twice loopSeconds, so no tone is released before the loop
    // point.
    std::vector<SoundRecipe> recipes;
    // Over the 1 s loop the saw makes 55 cycles, the square 110 and the vibrato 8. Saw and square
    // share rate and depth of vibrato, so they bend together and stay an octave apart.
    recipes.push_back({.name = "engine_car",
                       .loudness = 0.18f,
                       .loopSeconds = 1.0f,
                       .tones = {{.wave = Wave::Saw,
                                  .gate = 2.0f,
                                  .hz = 55.0f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 650.0f,
                                  .resonance = 0.3f,
                                  .vibratoHz = 8.0f,
                                  .vibratoSemitones = 0.25f},
                                 {.wave = Wave::Square,
                                  .gate = 2.0f,
                                  .hz = 110.0f,
                                  .level = 0.35f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 900.0f,
                                  .vibratoHz = 8.0f,
                                  .vibratoSemitones = 0.25f,
                                  .duty = 0.3f},
                                 {.wave = Wave::Noise,
                                  .gate = 2.0f,
                                  .hz = 330.0f,
                                  .level = 0.25f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 450.0f}}});
    // With half a second to fill, 80 Hz gives 40 cycles, 160 Hz gives 80 and the 12 Hz vibrato
    // gives 6. An odd vibrato rate such as 11 Hz would stop halfway through a swing. Only the
    // square wobbles, so it moves against the steady saw above it.
    recipes.push_back({.name = "engine_kart",
                       .loudness = 0.17f,
                       .loopSeconds = 0.5f,
                       .tones = {{.wave = Wave::Square,
                                  .gate = 1.0f,
                                  .hz = 80.0f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 1200.0f,
                                  .vibratoHz = 12.0f,
                                  .vibratoSemitones = 0.4f,
                                  .duty = 0.25f},
                                 {.wave = Wave::Saw,
                                  .gate = 1.0f,
                                  .hz = 160.0f,
                                  .level = 0.25f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 1500.0f}}});
    // The 110 and 220 Hz tones share a 6 Hz vibrato and float as one, over a steady 55 Hz saw that
    // is filtered down to 300 Hz. In a 1 s loop these make 110, 220, 6 and 55 whole cycles.
    recipes.push_back({.name = "engine_hover",
                       .loudness = 0.17f,
                       .loopSeconds = 1.0f,
                       .tones = {{.gate = 2.0f,
                                  .hz = 110.0f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .vibratoHz = 6.0f,
                                  .vibratoSemitones = 0.5f},
                                 {.wave = Wave::Triangle,
                                  .gate = 2.0f,
                                  .hz = 220.0f,
                                  .level = 0.4f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .vibratoHz = 6.0f,
                                  .vibratoSemitones = 0.5f},
                                 {.wave = Wave::Saw,
                                  .gate = 2.0f,
                                  .hz = 55.0f,
                                  .level = 0.3f,
                                  .env = Held(0.0f, 0.0f, 1.0f, 0.0f),
                                  .filter = Filter::LowPass,
                                  .cutoff = 300.0f}}});
    {
        // Made of short ticks instead of held tones. The 0.0625 passed to both calls goes into the
        // 0.5 s loop exactly eight times, so the rhythm carries on evenly across the loop point;
        // change it and loopSeconds together.
        SoundRecipe spin{.name = "spin", .loudness = 0.07f, .loopSeconds = 0.5f};
        Ticks(spin.tones,
              {.wave = Wave::Noise,
               .gate = 0.002f,
               .hz = 0.0f,
               .level = 0.6f,
               .env = Pluck(0.015f, 0.01f),
               .filter = Filter::BandPass,
               .cutoff = 3000.0f,
               .resonance = 0.4f},
              0.0625f, 0.6f);
        // Same two timing values as the noise ticks, so the pitched click lands on top of them.
        // Different values here would split each tick in two.
        Ticks(spin.tones, {.gate = 0.002f, .hz = 1800.0f, .level = 0.4f, .env = Pluck(0.02f, 0.01f)}, 0.0625f,
              0.6f);
        recipes.push_back(spin);
    }
    return recipes;
}

}  // namespace engine::synth
