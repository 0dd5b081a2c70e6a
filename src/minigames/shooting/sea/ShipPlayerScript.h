#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace shell {
class SteeringBasics;
}

namespace minigames {

class SeaBattle2GameController;

// A seat's ship in the survivor bay. A person pushes it with the stick and it turns its bow the
// way it is pushed; a bot's steering sails it about. A shell or a mine that touches it sinks it,
// once, leaving its wreck.
class ShipPlayerScript : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsMove = false;
    float speed = 5.0f;
    float MoveSpeed = 0.0f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float SoundTimer = 0.0f;
    std::string HorizontalAxys, VertivcalAxys;
    engine::Template Explosion, Boat;
    engine::AudioClipPtr ShipSound1, ShipSound2;
    engine::Ref<SeaBattle2GameController> Controller;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Animation> Anim;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void DestroyPlayer();
    bool IsSunk() const { return sunk_; }

private:
    bool sunk_ = false;
};

}  // namespace minigames
