/*
 * Hands out clips by preset name, building each one on its first request and sharing that instance
 * afterwards. Get picks the cache for the current mode; on a miss, Render searches the sound
 * recipes and then the music recipes. SetSilent only switches which cache later requests use, so
 * clips already handed out stay as they are.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/synth/Presets.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr float kSilenceSeconds = 0.05f;

// Clips are immutable and the same in every engine, so one cache serves the whole process.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

bool& Silent() {
    static bool silent = false;
    return silent;
}

// Kept apart from the rendered clips, so a change of mode cannot return a clip made for the other
// one.
std::map<std::string, AudioClipPtr, std::less<>>& SilentCache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

AudioClipPtr Make(std::string_view name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::string(name), AudioClips::kSampleRate, 1,
                                             std::move(samples));
}

// The first match wins, so a sound effect hides a music loop of the same name. Null means no
// recipe has the name, which Get turns into Silence().
AudioClipPtr Render(std::string_view name, bool silent) {
    constexpr int kRate = AudioClips::kSampleRate;
    for (const synth::SoundRecipe& recipe : synth::SoundPresets()) {
        if (recipe.name == name) {
            return silent ? AudioClip::Silent(std::string(name), kRate, synth::SoundFrames(recipe, kRate))
                          : Make(name, synth::RenderSound(recipe, kRate));
        }
    }
    for (const synth::MusicRecipe& recipe : synth::MusicPresets()) {
        if (recipe.name == name) {
            return silent ? AudioClip::Silent(std::string(name), kRate, synth::MusicFrames(recipe, kRate))
                          : Make(name, synth::RenderMusic(recipe, kRate));
        }
    }
    return nullptr;
}

// One clip shared by every unknown name: 0.05 s at 22050 Hz is 1102.5, cut to 1102 frames.
AudioClipPtr Silence() {
    static const AudioClipPtr silence = std::make_shared<const AudioClip>(
        "silence", AudioClips::kSampleRate, 1,
        std::vector<float>(static_cast<size_t>(kSilenceSeconds * AudioClips::kSampleRate), 0.0f));
    return silence;
}

}  // namespace

void AudioClips::SetSilent(bool silent) {
    Silent() = silent;
}

// Unknown names still take their place in the result, so clip i belongs to name i.
std::vector<AudioClipPtr> AudioClips::GetAll(std::initializer_list<std::string_view> presetNames) {
    std::vector<AudioClipPtr> clips;
    clips.reserve(presetNames.size());
    for (std::string_view name : presetNames) {
        clips.push_back(Get(name));
    }
    return clips;
}

AudioClipPtr AudioClips::Get(std::string_view presetName) {
    auto& cache = Silent() ? SilentCache() : Cache();
    // The std::less<> comparator lets the map compare a string_view directly, so a hit builds no
    // string.
    if (auto found = cache.find(presetName); found != cache.end()) {
        return found->second;
    }
    AudioClipPtr clip = Render(presetName, Silent());
    if (clip == nullptr) {
        // Unknown names are not cached and are searched for again each time; this set is what
        // keeps the log to one line per name.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(presetName)).second) {
            Log::Warning("no sound preset named \"" + std::string(presetName) + "\"; it plays silence");
        }
        return Silence();
    }
    cache.emplace(std::string(presetName), clip);
    return clip;
}

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const synth::SoundRecipe& recipe : synth::SoundPresets()) {
        names.push_back(recipe.name);
    }
    for (const synth::MusicRecipe& recipe : synth::MusicPresets()) {
        names.push_back(recipe.name);
    }
    return names;
}

}  // namespace engine
