#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"

namespace minigames {

class RunGameController;

// A runner of the gravity run: it runs right by itself (once IsSMove is set), and its button flips its
// gravity between floor and ceiling (not during a dash). A speed pad makes it dash at 3.2 times the speed for
// 0.35 s; a saw, spikes or a fall kill it, the finish line ends its run. A bot decides its flips
// by seven rays cast every physics step, at most one flip per 0.5 s.
class PlayerScript : public engine::Component {
public:
    // Scene data.
    engine::Ref<RunGameController> Controller;
    engine::ObjectRef MySR;  // the sprite object: its position and colour for the afterimages
    engine::AudioClipPtr Jump1, Jump2, Powerup;
    engine::Template SpeedPrefab, DustPrefab, DeathPrefab, FinishStarsPrefab;
    uint32_t layerMask = 0;  // every layer but the runners'
    uint32_t probeMask = 0;  // every layer but the one rays ignore

    // State.
    bool IsAIPlayer = false;
    bool IsSMove = false;
    float Movespeed = 4.5f;
    int IsSpeedUp = 0;
    float timer = 0.0f;
    int NumCount = 0;
    float MyGravety = 2.3f;
    engine::Color MyColor = engine::Color::White();
    bool IsJump = false;
    bool IsGound = false;
    bool IsGound2 = false;
    float SensorLenght = 1.5f;
    glm::vec3 frontSensorPos{0.4f, -0.37f, 0.0f};
    float FrontSideSensorPosition = 0.2f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void PlayerButton();
    void AiPlayerJump();
    void JumpOff();
    void SpeedDown();
    void Sensors();
    // Whether the runner's run is over (finished or fallen): it reports once.
    bool Done() const { return done_; }

private:
    void Flip(float gravity);
    void Fall(engine::GameObject& at);
    void Finish();
    void Play(const engine::AudioClipPtr& clip);
    void SpawnAfterimage();

    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Rigidbody2D> rb;
    bool done_ = false;
};

}  // namespace minigames
