/*
 * Start sets a constant velocity, and the drops run on a flag and a timer: a "SpawnPos" trigger
 * raises IsPosition, then Update counts WaitTime up to RandomCount, drops a box and lowers the
 * flag. A "Finish" trigger destroys the plane.
 */
#include "minigames/vehicle/tanks/PlaneScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace minigames {

void PlaneScript::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity(glm::vec2(GetTransform().Right()) * Speed);
    }
    // Drawn once, so every drop of this plane lags alike: 0.3 s at speed 3 is 0.9 units into the
    // zone.
    RandomCount = engine::Random::Range(0.1f, 0.5f);
}

void PlaneScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("SpawnPos")) {
        IsPosition = true;
    } else if (other.CompareTag("Finish")) {
        engine::Destroy(&GetGameObject());
    }
}

void PlaneScript::Update() {
    if (!IsPosition) {
        return;
    }
    WaitTime += engine::Time::DeltaTime();
    if (WaitTime >= RandomCount) {
        if (BoxPrefab && SpawnTransform.IsValid()) {
            engine::Instantiate(BoxPrefab, SpawnTransform->GetTransform().Position(), glm::quat(1, 0, 0, 0));
            ++Drops;
        }
        WaitTime = 0.0f;
        IsPosition = false;
    }
}

}  // namespace minigames
