#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class BumperCarGameController;

// A metal ball of the survival round: launched along its spawn point's up direction, it bounces
// off walls at the same speed and off a car at half as fast again while it is slower than 5. A
// goal it enters costs that seat a life; it leaves play 2.5 s later.
class MetalBallScript : public engine::Component, public shell::IPolledObject {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    glm::vec2 oldVel{0.0f};
    float mySpeed = 0.0f;
    float Speed = 4.0f;
    engine::Ref<BumperCarGameController> BGC;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr SpawnSound, HitSound1, HitSound2, HitSound3, TriggerSound1, TriggerSound2;

    void OnObjectSpawn() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Play(const engine::AudioClipPtr& clip);
    void JoinPlay();
    void LeavePlay();
};

}  // namespace minigames
