/*
 * Jitters an object around a rest position taken when the component is enabled, and puts it back
 * there once the time has run out.
 */
#include "shell/camera/CameraShake.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace shell {

void CameraShake::Awake() {
    if (!camTransform.IsValid()) {
        camTransform = &GetGameObject();
    }
}

void CameraShake::OnEnable() {
    originalPos = camTransform->GetTransform().LocalPosition();
}

void CameraShake::Update() {
    if (shakeDuration > 0.0f) {
        // The offset is added to the rest position, not the current one, so successive frames do
        // not accumulate into drift.
        camTransform->GetTransform().SetLocalPosition(originalPos +
                                                      engine::Random::InsideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::DeltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        camTransform->GetTransform().SetLocalPosition(originalPos);
    }
}

}  // namespace shell
