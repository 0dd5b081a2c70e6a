#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace progression {

// A scrolled list clicks once for every `offset` units it travels.
class ScrollSound : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Content;
    glm::vec2 StartPos{0.0f};
    glm::vec2 RectTransform{0.0f};
    float offset = 4.5f;
    engine::Ref<engine::AudioSource> ScrollSource;
    engine::AudioClipPtr SourceClip;
    int Clicks = 0;  // clicks played so far (what a listener hears, for tests)

    void Start() override;
    void Update() override;
};

}  // namespace progression
