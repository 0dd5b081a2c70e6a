#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// The main camera's shake: a caller sets shakeDuration (0.25 s); while it is positive the camera
// sits at its rest position plus a random point of the unit sphere times shakeAmount, and the
// time runs down by the frame time times decreaseFactor; otherwise it is held at rest.
class CameraShake : public engine::Component {
public:
    engine::ObjectRef camTransform;  // the object that shakes; its own object unless the scene says
    float shakeDuration = 0.0f;
    float shakeAmount = 0.1f;
    float decreaseFactor = 1.0f;
    glm::vec3 originalPos{0.0f};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace shell
