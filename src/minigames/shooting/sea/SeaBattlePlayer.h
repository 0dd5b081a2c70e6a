#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

// A seat's sling cannon on the quay. A person pushes the stick to draw the sling and aim (pulling
// back aims the other way, as a sling does) and lets go to fire; a loaded ball comes back 2 s
// after each shot. A bot turns toward the nearest ship, draws when its sight meets something
// 5.5-7.5 away and fires once that is within 5.5.
class SeaBattlePlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsSMove = false;
    engine::Template CannonBall;
    engine::ObjectRef Balltransform;
    std::string BolletName;
    engine::ObjectRef FakeBall;
    engine::Ref<engine::LineRenderer> LeftLine, RightLine;
    std::array<engine::ObjectRef, 4> LineTransforms;
    std::string HorizontalAxys, VertivcalAxys;
    bool IsReady = false;
    bool isFire = false;
    bool isShoot = true;
    float ReloadTimer = 0.0f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    uint32_t SightLayers = 0xFFFFFFFFu;  // what a bot's sight ray can meet
    engine::AudioClipPtr RopeSound, ShootSound1, ShootSound2, ReloadSound;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Fire();
    void Draw(const char* animation);

private:
    void Sensors();
    void Play(const engine::AudioClipPtr& clip);
};

}  // namespace minigames
