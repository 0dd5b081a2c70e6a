#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace modes {

// The new game's pages on how the board plays, one shown at a time.
class TutorialGroupScript : public engine::Component {
public:
    std::vector<engine::ObjectRef> gallery;
    int i = 0;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr BackSound;

    void Start() override;
    void BtnNext();
    void BtnPrev();

private:
    void Show();
};

}  // namespace modes
