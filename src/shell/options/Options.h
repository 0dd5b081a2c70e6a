#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace engine {
class GameObject;
}

namespace shell {

// The options panel of the menu: two volume sliders that drive the mixer groups at once and store
// their positions, and the "none" icons of a slider at its bottom.
class Options : public engine::Component {
public:
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;
    engine::ObjectRef OptionsPanel;
    engine::Ref<engine::Slider> SoundSlider;
    engine::Ref<engine::Slider> MusicSlider;
    engine::ObjectRef MusicNone;
    engine::ObjectRef SoundNone;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetSoundLevel(float soundLevel);
    void SetMusicLevel(float musicLevel);
    void OpenOption();
    void CloseOptionsPanel();

private:
    engine::Ref<engine::AudioSource> Source;
};

// Builds the panel (hidden) under a canvas object and returns its component; the opening button
// is the caller's.
Options* BuildOptionsPanel(engine::GameObject* canvas);

}  // namespace shell
