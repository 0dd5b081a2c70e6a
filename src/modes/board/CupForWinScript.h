#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace modes {

// The new game's choice of how many cups win it, 1 to `Targets`, 3 at first; every change is
// stored at once as "NeedCupCount".
class CupForWinScript : public engine::Component {
public:
    int Targets = 5;
    int Index = 3;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr BackButtonSound;

    void Start() override;

    void BtnNext();
    void BtnPrev();

private:
    void Apply();
    void Play(const engine::AudioClipPtr& clip);
};

}  // namespace modes
