/*
 * Turns a sensed threat into motion away from it. FleeUnit reads its sensor each physics step,
 * asks Flee for an acceleration and passes that to SteeringBasics, which moves and turns the body.
 * Flee also switches IsSMove, the flag that decides whether Steer moves or stops the figure. With
 * no threat, the witch unit moves itself toward a star instead of steering.
 */
#include "shell/steering/Flee.h"

#include <cmath>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace shell {

namespace {

void Face(engine::Transform& transform, glm::vec2 offset) {
    // Zero degrees points along +x, so an offset of (0, 1) turns the figure to 90.
    transform.SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(offset.y, offset.x))});
}

}  // namespace

void Flee::Awake() {
    if (IsSnowGame) {
        SteeringBasics = GetComponent<shell::SteeringBasics>();
        Anim = GetComponent<engine::Animation>();
    } else if (IsWitchGame) {
        SteeringBasics = GetComponent<shell::SteeringBasics>();
    }
    rb = GetComponent<engine::Rigidbody2D>();
}

void Flee::Update() {
    // Refreshed once a frame, while GetSteering runs from the physics step, so the value can lag
    // behind acceleration. It is 0 until the first flight has been computed.
    Magnitude = glm::length(acceleration);
}

void Flee::SetSteering(bool moving) {
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = moving;
    }
    if (IsSnowGame && Anim.IsValid()) {
        Anim->Play("PlayerMoveChikkenAnimation");
    }
}

glm::vec3 Flee::GetSteering(const glm::vec3& targetPosition) {
    // Points from the target to the figure, the direction of flight; its length is the distance
    // that panicDist is compared with.
    acceleration = GetTransform().Position() - targetPosition;
    const bool gameMode = IsSnowGame || IsWitchGame;
    // The test reads the length as it was refreshed last frame.
    if (Magnitude == 0.0f) {
        if (gameMode) {
            SetSteering(true);
        }
    } else if (glm::length(acceleration) > panicDist) {
        if (gameMode) {
            SetSteering(true);
        } else {
            // Counts only while the target is beyond panicDist, and is cleared only when it comes
            // closer. Once half a second is reached, every further far call walks a step, not one
            // step per half second.
            Timer += engine::Time::DeltaTime();
            if (Timer >= 0.5f) {
                // Both bounds are drawn between half and full MoveSpeed, so a MoveSpeed of 3 gives
                // a speed between 1.5 and 3, new on each call.
                const float speed = engine::Random::Range(MoveSpeed * engine::Random::Range(0.5f, 1.0f),
                                                          MoveSpeed * engine::Random::Range(0.5f, 1.0f));
                const glm::vec2 here(GetTransform().Position());
                // The middle of the arena is the world origin, so the way there is the negated
                // position.
                Face(GetTransform(), -here);
                const glm::vec2 next =
                    engine::MoveTowards(here, glm::vec2(0.0f), speed * engine::Time::DeltaTime());
                if (rb.IsValid()) {
                    rb->MovePosition(next);
                } else {
                    GetTransform().SetPosition({next, GetTransform().Position().z});
                }
            }
        }
    } else {
        Timer = 0.0f;
        if (gameMode) {
            SetSteering(false);
        }
    }
    // Whatever branch ran, the result is the flight direction at full maxAcceleration. A figure
    // exactly on the target has no direction and gets zero, which also avoids dividing by zero.
    const float length = glm::length(acceleration);
    return length > 0.0f ? acceleration / length * maxAcceleration : glm::vec3(0.0f);
}

void FleeUnit::Start() {
    if (IsWitch) {
        // The witch unit works with two sensors, which must be assigned from outside; an empty one
        // counts as seeing nothing.
        rb = GetComponent<engine::Rigidbody2D>();
    } else {
        CheckTarget = GetComponent<GameObjectSens>();
    }
    steeringBasics = GetComponent<shell::SteeringBasics>();
    flee = GetComponent<Flee>();
}

void FleeUnit::FleeFrom(const engine::GameObject& threat) {
    target = const_cast<engine::GameObject*>(&threat);
    if (!flee.IsValid() || !steeringBasics.IsValid()) {
        return;
    }
    // The threat's world position scaled about the origin: fleeing a little beyond it.
    const glm::vec3 away = flee->GetSteering(threat.GetTransform().Position() * 1.5f);
    // GetSteering has to run before this: in the snow and witch modes it sets IsSMove, which Steer
    // reads. The turn comes last because it follows the velocity Steer has just set.
    steeringBasics->Steer(away);
    steeringBasics->LookWhereYoureGoing();
}

void FleeUnit::FixedUpdate() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    engine::GameObject* threat = Puck.Get();
    if (!IsWitch) {
        if (threat != nullptr) {
            FleeFrom(*threat);
        }
        return;
    }
    // A threat takes priority over stars: the witch flees and returns before the star sensor is
    // read.
    IsWarning = threat != nullptr;
    if (threat != nullptr) {
        FleeFrom(*threat);
        return;
    }
    engine::GameObject* star = CheckTargetSTARS.IsValid() ? CheckTargetSTARS->Puck.Get() : nullptr;
    if (star != nullptr) {
        Stars = star;
        // With a MoveSpeed of 3 this lies between 2.1 and 2.4.
        const float speed = engine::Random::Range(MoveSpeed * engine::Random::Range(0.7f, 0.8f),
                                                  MoveSpeed * engine::Random::Range(0.7f, 0.8f));
        targetPosition = star->GetTransform().Position();
        if (steeringBasics.IsValid()) {
            steeringBasics->IsSMove = false;
        }
        if (rb.IsValid()) {
            // Keeps physics from spinning the body while Face sets its angle directly; released
            // below once there is neither threat nor star.
            rb->SetFreezeRotation(true);
        }
        const glm::vec2 here(GetTransform().Position());
        Face(GetTransform(), glm::vec2(targetPosition) - here);
        const glm::vec2 next =
            engine::MoveTowards(here, glm::vec2(targetPosition), speed * engine::Time::DeltaTime());
        if (rb.IsValid()) {
            rb->MovePosition(next);
        } else {
            // Only x and y move; z is kept so the figure stays at its depth.
            GetTransform().SetPosition({next, GetTransform().Position().z});
        }
        return;
    }
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    // Nothing to chase or flee: lift the hold set during a star chase, so the next Steer can move
    // the figure again.
    if (steeringBasics.IsValid()) {
        steeringBasics->IsSMove = true;
    }
}

}  // namespace shell
