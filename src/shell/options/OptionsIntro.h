#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// Applies the stored volumes and the mute switch at start-up and writes the first-start values;
// lives on a persistent object made once per run by the intro scene.
class OptionsIntro : public engine::Component {
public:
    static engine::Ref<OptionsIntro> Instance;

    int AudioCheck = 0;

    static constexpr float kFirstMusicSlider = 0.6647319f;
    static constexpr float kFirstMusicDecibels = -4.0f;

    void Awake() override;
    void Start() override;

    void OffAllSound();
    void OnAllSound();
};

}  // namespace shell
