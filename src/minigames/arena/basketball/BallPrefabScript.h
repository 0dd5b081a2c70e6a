#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/pools/IPolledObject.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

class BasketBallGameController;

// A loose or thrown basketball. A throw flies over the players (growing as if it rose), lands on
// a fence or another ball and bounces twice, or drops through the hoop and scores its thrower the
// throw's value, once. A free player who touches it picks it up.
class BallPrefabScript : public engine::Component, public shell::IPolledObject {
public:
    static constexpr int kFlyingLayer = 13;
    static constexpr int kLandedLayer = 2;

    engine::Ref<shell::ObjectPoller> objectPooler;
    engine::Ref<BasketBallGameController> Controller;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;
    bool IsLevel2 = false;
    bool IsFirstTouch = false;
    bool IsDestroy = false;
    int ScoreCount = 0;
    engine::Ref<engine::SpriteRenderer> Image;
    engine::Ref<engine::SpriteRenderer> Shadow;
    float force = 1.2f;
    float ForcePower = 2.6f;
    glm::vec3 BigSize{1.0f};
    glm::vec3 NormalSize{0.55f};
    bool ChangeSize = false;
    bool IsShoting = true;
    bool IsScore = false;
    engine::ObjectRef CenterPos;
    engine::AudioClipPtr ShootSound, Score1, Score2, Hit1, Hit2, FenceHit1, FenceHit2, ScoreClip;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnObjectSpawn() override {}

    void PushTheBall();
    void StopPos();
    void PlaySound();
    void Size2();
    void PlaySound2();
    void Size3();
    void PlaySound3();

private:
    void Land(const glm::vec2& contact);
    void SetOrders(int image, int shadow);
    void PlayHit();
    bool scored_ = false;  // this throw has gone in already
};

}  // namespace minigames
