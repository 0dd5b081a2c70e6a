#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

class NinjaPart;

// A ninja fighter: a ragdoll of bodies hinged together, moved only by pushes on its head. A
// person pushes with the stick; a bot pushes toward the nearest other fighter it has seen, or
// wanders. Its parts report what hits them (PartScript, WooshScript); at 0 health it explodes.
class NinjaScript : public engine::Component {
public:
    bool IsAiPlayer = false;
    bool IsSMove = false;
    float Health = kNinja.health;
    engine::ObjectRef HealthBar;
    engine::ObjectRef Head;
    engine::Ref<engine::Rigidbody2D> rb;
    std::vector<engine::Ref<engine::Rigidbody2D>> rbArray;
    float MoveSpeed = kNinja.moveSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    std::vector<engine::ObjectRef> WhiteLayer;
    engine::Template ExplosionPrefab;
    engine::ObjectRef TorsoObject;
    engine::Template ShurikanPrefab;
    engine::ObjectRef ShurikanTransform;
    engine::Ref<engine::AudioSource> Source;
    std::vector<engine::AudioClipPtr> DamageSounds, WhooshSounds;
    engine::AudioClipPtr ShurikanSounds, MedPackSounds;
    // The bot.
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    float min = kNinja.wanderLow;
    float max = kNinja.wanderHigh;
    glm::vec3 RandomVector{0.0f};
    float NeedTime = 1.0f;
    float ChangeDirection = 0.0f;
    // Its parts, whose cooldown clocks it keeps.
    std::vector<engine::Ref<NinjaPart>> Parts;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void ActiveGravity();
    void AddDamage(float value);
    void AddHealth(float value);
    void SetHealthBar();
    void SetShurikan();
    void HealthSound();
    void PunchSound();
    void HazardhSound();
    void Woosh();
    void LayerOff();

    bool IsOut() const { return out_; }

private:
    void PlayOne(const std::vector<engine::AudioClipPtr>& clips);
    void Play(const engine::AudioClipPtr& clip);
    glm::vec3 DrawWander() const;
    bool out_ = false;
};

}  // namespace minigames
