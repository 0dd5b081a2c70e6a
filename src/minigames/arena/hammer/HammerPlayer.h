#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/hammer/HammerTuning.h"

namespace shell {
class GameObjectSens;
class SteeringBasics;
}  // namespace shell

namespace minigames {

// A hammer player, person or bot. A person walks with the stick (facing along its up axis) and
// swings on letting go after walking; a bot (facing along its right axis) roams, then chases the
// nearest mushroom or player and swings once within reach. A swing blocks movement for 0.88 s:
// the blow lands after 0.33 s, its head touches for 0.25 s, 0.3 s of recovery follow. A player
// struck by another's hammer is dazed for 2 s and ignores further blows meanwhile.
class HammerPlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    engine::ObjectRef AIPlayer;                  // the drawing that the daze wobbles and resizes
    engine::Ref<engine::Collider2D> AiCollider;  // the hammer head's trigger, on while a blow lands
    engine::ObjectRef DizzyPrefab;
    engine::ObjectRef HitEffectTransform;
    float MoveSpeed = kHammer.moveSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::AudioClipPtr Step1, Step2;
    engine::AudioClipPtr bounce1, bounce2, bounce3;
    engine::AudioClipPtr SwingSound;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::Ref<shell::SteeringBasics> SteeringBasics;

    bool IsMove = false;
    bool IsCanMove = true;
    bool IsHit = false;
    bool IsCanHit = false;
    float ClickTimer = 0.0f;
    float StepTimer = 0.0f;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Sensors();
    // The steps of a swing, each scheduled by the one before.
    void HitCol();
    void HitColliderOff();
    void IsHitOff();
    void MoveOn();

    void StartBlow();
    void Daze();

private:
    void StopSteering();
    void FaceTarget(const glm::vec2& at);
    void Steps(float dt);
    void Play(const char* clip);
};

}  // namespace minigames
