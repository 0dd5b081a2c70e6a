/*
 * Integrates a thrown piece frame by frame, without a physics engine: gravity changes the
 * velocity, which then moves the rect, and age drives the fade and the removal.
 */
#include "progression/rewards/UiBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace progression {

void UiBody::PushUp(float strength) {
    const float radians = glm::radians(GetGameObject().GetTransform().LocalEulerAngles().z);
    // With no rotation this points to (0, 1); at 90 degrees it points to (-1, 0).
    velocity += glm::vec2(-std::sin(radians), std::cos(radians)) * strength;
}

void UiBody::Update() {
    const float dt = engine::Time::DeltaTime();
    age_ += dt;
    velocity.y -= gravity * dt;
    engine::Transform& transform = GetGameObject().GetTransform();
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + velocity * dt);
    }
    glm::vec3 angles = transform.LocalEulerAngles();
    angles.z += spin * dt;
    transform.SetLocalEulerAngles(angles);
    if (auto* graphic = GetGameObject().GetComponent<engine::Graphic>()) {
        // Alpha falls over the last 0.4 seconds. With a lifeTime of 1.6 it stays 1 until 1.2 and
        // is 0.5 at 1.4.
        const float fade = glm::clamp((lifeTime - age_) / 0.4f, 0.0f, 1.0f);
        engine::Color color = graphic->GetColor();
        color.a = fade;
        graphic->SetColor(color);
    }
    if (age_ >= lifeTime) {
        engine::Destroy(&GetGameObject());
        // Disabling keeps Update from running again on a piece already given up.
        SetEnabled(false);
    }
}

}  // namespace progression
