#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

// A sea mine: it turns toward the nearest ship it senses and creeps after it, sinks a ship it
// touches (and is gone with it), and blows up by itself after LifeTime.
class SeaMineScript : public engine::Component {
public:
    float LifeTime = 7.0f;
    float Speed = 0.25f;
    float MoveSpeed = 0.0f;
    engine::Template Explosion;
    engine::AudioClipPtr StartSound;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void DestroyMine();

private:
    bool spent_ = false;
};

}  // namespace minigames
