#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

// A bumper car: it slides to and fro on one straight track in front of its seat's goal. A person
// drives it with one button, each press reversing it (the first one drives towards the track's
// lower end) and the ends stop it; a bot follows the nearest ball along the track. A light ball
// the car touches becomes its seat's.
class BallPlayerscript : public engine::Component {
public:
    // Scene data.
    std::string ColorKey;  // "ColorRed" ...
    float Speed = 5.0f;
    engine::ObjectRef CarObject;  // the body that leans with the way of travel
    bool IsXPos = true;           // the track runs along x, else along y
    glm::vec3 MinPosition{0.0f};
    glm::vec3 MaxPosition{0.0f};
    engine::Ref<shell::GameObjectSens> Sense;
    shell::Boundary playerBoundary;

    // State.
    bool IsAIPlayer = false;
    bool IsMove = false;
    bool IsStart = false;
    float curSpeed = 0.0f;
    int RandomSpeed = 0;
    engine::ObjectRef Puck;  // the ball a bot follows: the last one its sensor saw
    glm::vec2 targetPosition{0.0f};

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void PressButton();

private:
    void DriveByButton(float step);
    void FollowBall(float step);
    glm::vec2 Clamped(glm::vec2 at) const;

    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace minigames
