#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class BumperLightGameController;

// A glowing ball of the light-ball round. It belongs to the car that touched it last (its object
// takes the car's name) and glows in that seat's colour. In a goal it gives its owner a point, or
// takes one away in the owner's own goal, once; then it leaves play 2.5 s later. A ball launched
// again starts white and without an owner, so a ball nobody touched scores nothing.
class LightBall : public engine::Component, public shell::IPolledObject {
public:
    static constexpr const char* kUnowned = "LightBall";

    engine::Ref<BumperLightGameController> BGC;
    engine::Ref<engine::Rigidbody2D> rb;
    glm::vec2 oldVel{0.0f};
    float Speed = 4.5f;
    engine::Ref<engine::SpriteRenderer> MySprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;  // 1 and 2: the glow
    std::string PlayerKey;
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    float AlphaCount = 255.0f;
    bool IsFinish = false;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr SpawnSound, HitSound1, HitSound2, HitSound3, TriggerSound1, TriggerSound2;

    void OnObjectSpawn() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Called by the car that touched the ball, once it has set the name and PlayerKey.
    void GetColor();

private:
    void Play(const engine::AudioClipPtr& clip);
    void JoinPlay();
    void LeavePlay();
};

}  // namespace minigames
