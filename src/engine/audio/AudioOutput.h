#pragma once

namespace engine {

// Where the mixed sound goes: a device queue fed from the main thread. The audio system keeps the
// queue a little ahead of the device; without an output it only advances playback positions.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int SampleRate() const = 0;
    // Stereo frames queued and not yet played.
    virtual int QueuedFrames() const = 0;
    virtual void Queue(const float* interleavedStereo, int frames) = 0;
};

}  // namespace engine
