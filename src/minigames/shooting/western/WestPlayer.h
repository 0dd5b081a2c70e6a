#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "minigames/shooting/western/WestTuning.h"

namespace minigames {

class WestGameController;

// A gunslinger, person or bot. It walks round the arena's centre on its circle; every press of
// its button turns it round and, while the magazine holds a volley, fires both pistols. An
// empty magazine refills 2 s after the last volley. A bot looks along three sight rays from time
// to time and fires at what they meet, on the throw of a coin.
class WestPlayer : public engine::Component {
public:
    engine::Ref<WestGameController> Controller;
    bool IsAIPlayer = false;
    bool IsMove = false;
    bool IsLive = true;
    float Speed = kWest.walkSpeed[0];
    float Radius = kWest.circleRadius;  // the circle the figure keeps to
    int RandomSpeed = 0;
    float target = 0.0f;
    int BulletCount = kWest.magazine;
    float BulletTimer = 0.0f;
    bool IsReloadSound = false;
    std::array<engine::ObjectRef, 5> Bullets;
    std::array<engine::ObjectRef, 2> ShootTransform;
    std::array<engine::Template, 2> BooletPrefab;
    std::vector<engine::ObjectRef> FlashLights;
    engine::Ref<engine::AudioSource> ShootSource;
    engine::AudioClipPtr Shoot1, Shoot2, ReloadSound;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1, Step2;
    float StepTimer = 0.0f;
    engine::Ref<engine::Animation> Anim;
    engine::Template DiePrefab;
    engine::Template DeathWispinPrefab;
    engine::ObjectRef DeathWispinTransform;
    glm::vec3 frontSensorPos{0.2f, 0.0f, 0.0f};
    std::string ColliderTeag;
    uint32_t SightLayers = 0xFFFFFFFFu;  // what the sight rays can meet (not the bullets)
    float WaitTimer = 0.0f;
    float spawnWait = 0.0f;
    float MinValue = kWest.botWaitMin;
    float MaxValue = kWest.botWaitMax;
    int RandomAiMove = 0;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void PressButton();
    void ChangeSpeed();
    void LightsOff();
    void DestroyPlayer();
    // A volley: turns round, and fires both pistols when the magazine is not empty.
    void Shot();
    // A bot's look along its three sight rays.
    void Look();

private:
    void Walk(float dt);
    void Magazine(float dt);
    bool RayCounts(glm::vec2 origin, glm::vec2 direction, bool anyCover);
    void PlayEither(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& a,
                    const engine::AudioClipPtr& b);
};

}  // namespace minigames
