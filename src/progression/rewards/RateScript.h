#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace progression {

// The rate prompt on the menu: shown when its counter is due, first with a choice to be asked
// later, the second time with a choice to refuse. Rating or refusing ends it for good.
class RateScript : public engine::Component {
public:
    engine::ObjectRef RatePanel;
    int RateCount = 0;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBack;
    engine::AudioClipPtr OpenPanelSound;
    engine::Ref<engine::AudioSource> Source;
    std::vector<engine::ObjectRef> Text1;
    std::vector<engine::ObjectRef> Text2;
    int RandomCount = 0;
    engine::ObjectRef LaterButton;
    engine::ObjectRef NoButton;
    std::string RateURL;

    void Start() override;

    void Later();
    void RateNow();
    void NoThanks();
};

}  // namespace progression
