#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/shooting/zombie/ZombieTuning.h"

namespace shell {
class SteeringBasics;
}

namespace minigames {

// A living figure of the zombie round, person or bot, with its vacuum. A person walks with the
// stick, and the vacuum runs (its hum ramping up from silence, its dust blowing) only while it
// walks; a bot is moved by its steering, running from the nearest zombie, and its vacuum runs all
// round. A figure is caught once.
class ZombiePlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsMove = false;
    float MoveSpeed = kZombie.moveSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::Ref<engine::PointEffector2D> Effector;
    engine::Ref<engine::AudioSource> VacuumSource;
    engine::Ref<engine::ParticleSystem> ParticleSystem1;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    int interval = kZombie.rampEvery;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1, Step2;
    float StepTimer = 0.0f;
    engine::Ref<engine::Animation> Anim;
    float RotationAngle = 0.0f;

    void Start() override;
    void Update() override;

    void ActivatePlayers();
    void DeactivatePlayers();

    // The first catch of this figure says true; any later one (another zombie in the same step)
    // says false.
    bool TakeCatch();

private:
    void Ramp();
    void Vacuum(bool on);
    void Play(const char* clip);
    bool caught_ = false;
};

}  // namespace minigames
