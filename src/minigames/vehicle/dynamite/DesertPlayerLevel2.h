#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

class DesertLevel2Controller;

// A player of the dynamite throw. It stands still; holding the dynamite, its button (a bot's own
// timer) picks a random other player, winds up for 0.3 s and throws. The body turns to whoever
// it throws at or who throws at it, the head follows, and both turn back afterwards.
class DesertPlayerLevel2 : public engine::Component {
public:
    engine::Ref<DesertLevel2Controller> Controller;
    bool IsAIPlayer = false;
    bool IsSMove = false;
    bool IsHaveDinamite = false;
    engine::ObjectRef MyDinamite;
    engine::Template DinamitePrefab;
    engine::ObjectRef SpawnTransform;
    std::vector<engine::ObjectRef> TargetObjects;
    int RandomValue = 0;
    engine::ObjectRef TargetTransform;
    engine::ObjectRef HeadObject;
    glm::quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat HeadStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool BodyRot = false;
    bool ReturnRotation = false;
    float AiTimer = 0.0f;
    float NeedTime = 0.0f;
    std::vector<engine::AudioClipPtr> HitSound;
    std::vector<engine::AudioClipPtr> WooshSound;
    engine::Template DiePrefab;
    engine::Template ExplosionPrefab;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
    void Update() override;

    void PlayerButton();
    void Prepare();
    void DropDinamite();
    void TargetRotation();
    void ReturnToStartRotation();
    void ControllerDinamite();
    void ActivateDinamite();
    void RemoveMyTransform();
    // Explodes and leaves the round; a second call does nothing.
    void DestroyPlayer();

    bool IsOut() const { return out_; }

private:
    void Hold();
    void Turn();
    void PlayRandom(const std::vector<engine::AudioClipPtr>& clips);
    bool out_ = false;
};

}  // namespace minigames
