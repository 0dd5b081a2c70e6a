#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// The clips every mini-game draws from, as recipes rendered on first use.
const std::vector<SoundRecipe>& SoundPresets();
const std::vector<MusicRecipe>& MusicPresets();

// The groups the sound table is made of, one file each.
std::vector<SoundRecipe> InterfaceSounds();  // clicks, coins, rewards
std::vector<SoundRecipe> ActionSounds();     // hits, blasts, shots, steps, jumps, splashes
std::vector<SoundRecipe> LoopSounds();       // engines and hums
std::vector<SoundRecipe> SignalSounds();     // countdown, start, fanfares, whistles, alarms

// A note name as a frequency ("A4" is 440 Hz); a bad name is a programmer error.
float Hz(std::string_view note);

}  // namespace engine::synth
