/*
 * Builds test clips, measures sample buffers and runs an engine whose sound ends up in a vector.
 * After CaptureSound() the stereo rendered in a frame goes through CaptureOutput into captured_,
 * and LastFrames() hands back its left channel for measuring. Tests that skip CaptureSound() can
 * still advance playback with Frames() and ask a source for its time and state.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// A flat signal makes the gain directly readable: a 0.5 clip heard at 0.25 was halved. The length
// is cut down to whole samples.
inline AudioClipPtr ConstantClip(float value, float seconds, int rate = 48000) {
    return std::make_shared<const AudioClip>("constant", rate, 1,
                                             std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

inline AudioClipPtr SineClip(float hz, float amplitude, float seconds, int rate = 48000) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / rate);
    }
    return std::make_shared<const AudioClip>("sine", rate, 1, std::move(samples));
}

// One channel of interleaved stereo.
inline std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
    std::vector<float> picked;
    for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) {
        picked.push_back(stereo[i]);
    }
    return picked;
}

// Gives the largest magnitude, or 0 for an empty span. NaN samples are passed over, since a
// comparison with one is false.
inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

inline float Rms(std::span<const float> samples) {
    // Summed in double because a long clip adds up very many small squares, which would lose
    // digits in a float.
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// A device that keeps everything queued and always reports 33 ms waiting, so the audio system
// renders exactly one frame's time per frame, as it does headless.
class CaptureOutput final : public AudioOutput {
public:
    // A negative queued picks the default of rate / 30, which is 1600 frames at 48 kHz. The sink
    // is held by reference and must outlive this object.
    explicit CaptureOutput(std::vector<float>& sink, int rate = 48000, int queued = -1)
        : sink_(sink), rate_(rate), queued_(queued >= 0 ? queued : rate / 30) {}
    int SampleRate() const override { return rate_; }
    int QueuedFrames() const override { return queued_; }
    void Queue(const float* interleavedStereo, int frames) override {
        // A frame is one left and one right sample, hence two floats for each.
        sink_.insert(sink_.end(), interleavedStereo, interleavedStereo + 2 * frames);
    }

private:
    std::vector<float>& sink_;
    int rate_;
    int queued_;
};

class AudioTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kFrameSamples = 800;  // one 60 Hz frame at 48 kHz

    // Scene 0 is loaded at once so that a test starts inside a scene; scene 1 is there for tests
    // that change scenes.
    AudioTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.Scenes().Register(1, "Other", [] {});
        engine_.LoadNow(0);
    }

    void CaptureSound() { AudioSystem::Get().SetOutput(std::make_unique<CaptureOutput>(captured_)); }

    AudioSource* MakeSource(AudioSourceDef def = {}, GameObject* parent = nullptr) {
        return GameObject::Create("speaker", parent)->AddComponent<AudioSource>(std::move(def));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(kFrame);
        }
    }

    // The left channel of what the last `frames` frames sent to the device.
    std::vector<float> LastFrames(int frames) const {
        const std::vector<float> left = Channel(captured_, 0);
        // Two frames are 1600 samples. Less is returned when less has been captured, and nothing
        // when CaptureSound() was not called.
        const size_t count = std::min(left.size(), static_cast<size_t>(frames * kFrameSamples));
        return {left.end() - static_cast<std::ptrdiff_t>(count), left.end()};
    }

    std::vector<float> captured_;  // outlives the engine, which owns the output writing into it
    Engine engine_;
};

}  // namespace engine::testing
