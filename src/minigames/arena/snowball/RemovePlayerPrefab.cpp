/*
 * Sets its own end when it starts, then slides along its up axis and shrinks with each frame.
 */
#include "minigames/arena/snowball/RemovePlayerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace minigames {

void RemovePlayerPrefab::Start() {
    engine::Destroy(&GetGameObject(), kSnowBall.fallLife);
    if (!Source.IsValid()) {
        Source = GetComponent<engine::AudioSource>();
    }
    if (Source.IsValid()) {
        Source->SetVolume(kSnowBall.fallSoundVolume);
        if (FallingSound) {
            Source->PlayOneShot(FallingSound);
        }
    }
}

void RemovePlayerPrefab::Update() {
    GetTransform().Translate(GetTransform().Up() * ForcePower * 2.0f * engine::Time::DeltaTime());
    // Without the floor at zero the scale would turn negative and the figure would grow again,
    // mirrored.
    GetTransform().SetLocalScale(glm::max(GetTransform().LocalScale() - NewScale, glm::vec3(0.0f)));
}

}  // namespace minigames
