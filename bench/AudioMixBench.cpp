// Mixing cost: 32 voices of the game's own clips, at mixed pitches, for one second of 48 kHz
// stereo, in the 10 ms blocks a device queue is fed with; then the same second advanced silently.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/VoiceMixer.h"

namespace {

constexpr int kRate = 48000;
// 48000 / 100 = 480 frames, which is 10 ms; kBlocks of them make up the measured second.
constexpr int kBlock = kRate / 100;
constexpr int kBlocks = 100;
constexpr int kVoices = 32;
constexpr int kRuns = 20;

using Clock = std::chrono::steady_clock;

void StartVoices(engine::VoiceMixer& mixer, const std::vector<std::string_view>& names) {
    for (int i = 0; i < kVoices; ++i) {
        // Dividing by kVoices - 1 spreads the pitches over both ends of the range: voice 0 gets
        // 0.5 and voice 31 gets 3.0.
        const float pitch = 0.5f + 2.5f * static_cast<float>(i) / (kVoices - 1);
        // Clips repeat when there are fewer than 32, so names must not be empty. Looping keeps a
        // short clip's voice busy for the whole second, and voices 0, 4, 8 and so on go to Music,
        // the rest to Sound.
        mixer.Start({.clip = engine::AudioClips::Get(names[static_cast<size_t>(i) % names.size()]),
                     .gain = 0.2f,
                     .pitch = pitch,
                     .loop = true,
                     .group = i % 4 == 0 ? engine::AudioGroup::Music : engine::AudioGroup::Sound});
    }
}

}  // namespace

int main() {
    const std::vector<std::string_view> names = engine::AudioClips::Names();
    // Stereo needs two floats per frame, so 960 for one block.
    std::vector<float> block(2 * kBlock);
    double bestRender = 1e9;
    double bestAdvance = 1e9;
    float sink = 0.0f;
    for (int run = 0; run < kRuns; ++run) {
        // A new mixer for each run starts the voices afresh, and the clock starts only after they
        // are set up.
        engine::VoiceMixer mixer(kRate);
        StartVoices(mixer, names);
        auto start = Clock::now();
        for (int i = 0; i < kBlocks; ++i) {
            mixer.Render(block.data(), kBlock);
            // Using the output keeps the optimiser from dropping the mixing; the sum is printed at
            // the end for the same reason.
            sink += block[static_cast<size_t>(i)];
        }
        // The fastest run is the one least disturbed by other work on the machine.
        bestRender =
            std::min(bestRender, std::chrono::duration<double, std::micro>(Clock::now() - start).count());

        engine::VoiceMixer silent(kRate);
        StartVoices(silent, names);
        start = Clock::now();
        for (int i = 0; i < kBlocks; ++i) {
            silent.Advance(kBlock);
        }
        bestAdvance =
            std::min(bestAdvance, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::printf("mixing %d voices, 1 s of %d Hz stereo in 10 ms blocks (best of %d runs)\n", kVoices, kRate,
                kRuns);
    // The time covers one second of sound, so 5000 us prints as 50 us per block and 5000 / 1e4 =
    // 0.5% of real time.
    std::printf("  render:  %8.2f us per 10 ms block  (%.3f%% of real time)\n", bestRender / kBlocks,
                bestRender / 1e4);
    std::printf("  advance: %8.3f us per 10 ms block  (headless, no sound)\n", bestAdvance / kBlocks);
    std::printf("  (checksum %g)\n", static_cast<double>(sink));
    return 0;
}
