/*
 * Eases an offset toward this object's negated, scaled position each frame and places the pattern
 * at that offset, wrapped to one period.
 */
#include "shell/menu/MenuBackdrop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace shell {

glm::vec2 MenuBackdrop::Target() const {
    const glm::vec3 position = GetTransform().Position();
    return -glm::vec2(position.x, position.y) * Parallax;
}

void MenuBackdrop::Start() {
    offset_ = Target();
    Place();
}

void MenuBackdrop::LateUpdate() {
    // The exponential makes the glide independent of frame rate: after FollowTime seconds 1 -
    // e^-3, about 95 %, is covered.
    const float blend = 1.0f - std::exp(-engine::Time::UnscaledDeltaTime() * 3.0f / FollowTime);
    offset_ += (Target() - offset_) * blend;
    Place();
}

void MenuBackdrop::Place() {
    if (!Pattern.IsValid() || Period.x <= 0.0f || Period.y <= 0.0f) {
        return;
    }
    // floor handles negative offsets too: -100 with period 960 wraps to 860 and is placed at -100.
    const glm::vec2 wrapped{offset_.x - Period.x * std::floor(offset_.x / Period.x),
                            offset_.y - Period.y * std::floor(offset_.y / Period.y)};
    Pattern->SetAnchoredPosition(wrapped - Period);
}

}  // namespace shell
