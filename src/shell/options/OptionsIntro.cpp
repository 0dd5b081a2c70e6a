/*
 * Brings the stored sound settings into effect for the run. Awake publishes the persistent
 * instance and applies the stored mute switch through the listener volume, and Start sets the two
 * mixer groups from the saved slider positions. Muting therefore never touches the group levels,
 * and unmuting brings back the same balance.
 */
#include "shell/options/OptionsIntro.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "shell/options/Volume.h"

namespace shell {

engine::Ref<OptionsIntro> OptionsIntro::Instance;

void OptionsIntro::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    AudioCheck = engine::Settings::GetInt("AudioCheck");
    // A stored value other than 0 or 1 leaves the listener volume as it was.
    if (AudioCheck == 1) {
        engine::AudioListener::SetVolume(0.0f);
    } else if (AudioCheck == 0) {
        engine::AudioListener::SetVolume(1.0f);
    }
}

void OptionsIntro::Start() {
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    if (engine::Settings::HasKey("SoundV")) {
        mixer.SetFloat("SoundVolume", SliderToDecibels(engine::Settings::GetFloat("SoundV")));
    } else {
        // Full volume: slider 1.0 is 20 log10(1) = 0 dB, so the two values written here agree.
        mixer.SetFloat("SoundVolume", 0.0f);
        engine::Settings::SetFloat("SoundV", 1.0f);
    }
    if (engine::Settings::HasKey("MusicV")) {
        mixer.SetFloat("MusicVolume", SliderToDecibels(engine::Settings::GetFloat("MusicV")));
    } else {
        mixer.SetFloat("MusicVolume", kFirstMusicDecibels);
        engine::Settings::SetFloat("MusicV", kFirstMusicSlider);
    }
}

void OptionsIntro::OffAllSound() {
    AudioCheck = 1;
    engine::AudioListener::SetVolume(0.0f);
    engine::Settings::SetInt("AudioCheck", 1);
}

void OptionsIntro::OnAllSound() {
    AudioCheck = 0;
    engine::AudioListener::SetVolume(1.0f);
    engine::Settings::SetInt("AudioCheck", 0);
}

}  // namespace shell
