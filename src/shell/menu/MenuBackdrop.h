#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace shell {

// The menu's shared background. The menu moves this object to the position of the screen it
// shows; the backdrop glides its pattern after it, a fraction of the way, so a change of screen
// feels like a camera move. The pattern repeats every `Period`, so it never runs out.
class MenuBackdrop : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Pattern;
    glm::vec2 Period{960.0f, 540.0f};
    float Parallax = 0.35f;
    // Seconds to cover most of the way (unscaled, so a paused game does not stop it).
    float FollowTime = 0.25f;

    void Start() override;
    void LateUpdate() override;

    glm::vec2 Offset() const { return offset_; }
    glm::vec2 Target() const;

private:
    void Place();

    glm::vec2 offset_{0.0f};
};

}  // namespace shell
