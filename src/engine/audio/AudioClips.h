#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds and music, synthesised from small recipes on first use and kept for the run:
// mono, 22050 Hz. Sound effects fade in and out; names starting "engine_" and "music_", and
// "spin", are seamless loops.
class AudioClips {
public:
    static constexpr int kSampleRate = 22050;

    // Never null: an unknown name is logged (once) and gets a short silent clip.
    static AudioClipPtr Get(std::string_view presetName);
    // Several at once, in order (a figure's alternative steps or hits).
    static std::vector<AudioClipPtr> GetAll(std::initializer_list<std::string_view> presetNames);
    // While on, clips are silence of each preset's own length and nothing is synthesised: for
    // runs that have nowhere to play sound (headless), where only playback positions matter.
    static void SetSilent(bool silent);
    // Every preset, sound effects first, then the music loops.
    static std::vector<std::string_view> Names();
};

}  // namespace engine
