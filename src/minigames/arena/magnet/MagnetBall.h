#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class MagneteSence;

// The physics layers an item moves through: loose (what bots look for), then held or delivered.
inline constexpr int kLooseItemLayer = 8;
inline constexpr int kHeldItemLayer = 12;

// A pooled item: a ball, a gold ball or a bomb. It lies loose until a free magnet takes it, flies
// after that magnet, drops when the magnet lets go, and scores when it enters a goal, carried or
// pushed, then shrinks into the goal and goes back to its pool.
class MagnetBall : public engine::Component, public shell::IPolledObject {
public:
    // Set on the template.
    engine::Ref<engine::SpriteRenderer> SR;
    glm::vec3 StartSize{1.0f};
    glm::vec3 FinishSize{0.0f};
    engine::Ref<engine::AudioSource> Source;
    std::vector<engine::AudioClipPtr> HitSound;
    std::vector<engine::AudioClipPtr> GoalSound;
    bool IsGold = false;
    bool IsBomb = false;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> Col;

    // State.
    engine::Ref<MagneteSence> MSence;  // the last magnet touched
    engine::ObjectRef TragetTransform;
    bool FlytoTarget = false;
    bool IsParent = false;
    bool Goal = false;
    bool IsPlaySound = false;
    float SoundTimer = 2.0f;

    void OnObjectSpawn() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The pool handed this item out again while it still lay on the field.
    bool TookOverLiveItem() const { return tookOver_; }

private:
    engine::Routine DestroyBall();
    void Attach(MagneteSence& magnet);
    void Release();
    void Deliver(engine::GameObject& goal);
    void LeaveMagnet();
    void PlayHit();
    void MoveToward(const engine::GameObject& target, float step);
    static void PlayRandom(engine::AudioSource& source, const std::vector<engine::AudioClipPtr>& clips);

    bool onField_ = false;
    bool tookOver_ = false;
};

}  // namespace minigames
