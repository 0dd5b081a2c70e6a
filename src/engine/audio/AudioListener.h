#pragma once

namespace engine {

// The global volume over everything heard, 0 to 1 (the game's mute switch sets 0 or 1).
class AudioListener {
public:
    // Clamped to 0-1; NaN is refused with a log line.
    static void SetVolume(float volume);
    static float GetVolume();
};

}  // namespace engine
