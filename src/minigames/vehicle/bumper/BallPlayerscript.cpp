/*
 * Moves a bumper car along its track and hands light balls it touches to its seat. A button press
 * just sets the signed speed; the physics step then moves the car, either by that speed or, for a
 * bot, towards the ball its sensor reported. Both ways hold the car within the track's ends.
 */
#include "minigames/vehicle/bumper/BallPlayerscript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "minigames/vehicle/bumper/LightBall.h"

namespace minigames {

void BallPlayerscript::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
}

// RandomSpeed works as a two-way switch between 0 and 1. From the initial 0, a Speed of 5 gives
// -5, then 5, then -5 on successive presses. The lean is worked out first because it depends on
// the switch's old value.
void BallPlayerscript::PressButton() {
    if (IsAIPlayer) {
        return;
    }
    IsStart = true;
    // The body leans into the new way of travel.
    const float lean = RandomSpeed <= 0 ? kBumper.carLean : -kBumper.carLean;
    if (RandomSpeed <= 0) {
        RandomSpeed = 1;
        curSpeed = -Speed;
    } else {
        RandomSpeed = 0;
        curSpeed = Speed;
    }
    if (CarObject.IsValid()) {
        CarObject->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, lean});
    }
}

void BallPlayerscript::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (IsAIPlayer) {
        if (IsMove) {
            FollowBall(step);
        }
    } else if (IsStart) {
        // A person's car moves from the first press on, also before the start and after the end.
        DriveByButton(step);
    }
}

// Limits just the coordinate along the track; the other one passes through unchanged.
glm::vec2 BallPlayerscript::Clamped(glm::vec2 at) const {
    if (IsXPos) {
        at.x = std::clamp(at.x, MinPosition.x, MaxPosition.x);
    } else {
        at.y = std::clamp(at.y, MinPosition.y, MaxPosition.y);
    }
    return at;
}

void BallPlayerscript::DriveByButton(float step) {
    // The speed counts along the car's own right side, so a car turned by 180 degrees moves
    // towards +x at a negative speed. At a track end curSpeed stays set and the clamp holds the
    // car, so the next press drives it away at once.
    const glm::vec2 at =
        glm::vec2(GetTransform().Position()) + glm::vec2(GetTransform().Right()) * curSpeed * step;
    if (rb.IsValid()) {
        rb->MovePosition(Clamped(at));
    } else {
        GetTransform().SetPosition({Clamped(at), 0.0f});
    }
}

void BallPlayerscript::FollowBall(float step) {
    // When the sensor has no ball, the previous one is kept as long as it still exists.
    if (Sense.IsValid() && Sense->Puck.IsValid()) {
        Puck = Sense->Puck;
    }
    if (!Puck.IsValid() || !rb.IsValid()) {
        return;
    }
    // The bot's pace is drawn anew each step, between half and full Speed: with Speed 5 and r =
    // 0.6 it lies between 3 and 5.
    const float r = engine::Random::Range(0.5f, 1.0f);
    const float speed = engine::Random::Range(Speed * r, Speed);
    const glm::vec3 ball = Puck->GetTransform().Position();
    targetPosition = {std::clamp(ball.x, playerBoundary.Left, playerBoundary.Right),
                      std::clamp(ball.y, playerBoundary.Down, playerBoundary.Up)};
    const glm::vec2 body = rb->Position();
    const glm::vec2 aim = IsXPos ? glm::vec2(targetPosition.x, body.y) : glm::vec2(body.x, targetPosition.y);
    const glm::vec2 way = aim - body;
    const float length = glm::length(way);
    const float reach = speed * step;
    // Landing on the aim when it is within reach prevents overshooting, and also avoids dividing
    // by zero when the car is already there.
    rb->MovePosition(length <= reach ? aim : body + way / length * reach);
}

void BallPlayerscript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.CompareTag("Road") || !collision.gameObject.IsValid()) {
        return;
    }
    if (auto* ball = collision.gameObject->GetComponent<LightBall>()) {
        // The ball's name records its owner too: it is created as LightBall::kUnowned and takes
        // the car's name here.
        collision.gameObject->SetName(GetGameObject().Name());
        ball->PlayerKey = ColorKey;
        ball->GetColor();
    }
}

}  // namespace minigames
