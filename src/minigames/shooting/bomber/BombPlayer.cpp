/*
 * Drives a figure by two paths that share the clips, the step sounds and LastRotation. A person is
 * moved in FixedUpdate and turned, animated and heard in Update; a bot does all of it in
 * FixedUpdate through BotStep, pushed by force towards its sensor's Puck. Both stand still until
 * the controller sets IsSMove. A trigger contact tagged "Box" ends either kind and reports its
 * name to the controller on the main camera.
 */
#include "minigames/shooting/bomber/BombPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "minigames/shooting/bomber/BombGameController.h"
#include "shell/camera/CameraShake.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

constexpr float kArrived = 0.29f;
constexpr float kStandBand = 0.3f;

}  // namespace

void BombPlayer::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    Anim = GetComponent<engine::Animation>();
    Source = GetComponent<engine::AudioSource>();
    LastRotation = GetTransform().Rotation();
}

void BombPlayer::Play(const char* clip) {
    // Callers ask for the same clip step after step, so one that is already playing must not be
    // started over.
    if (Anim.IsValid() && !Anim->IsPlaying(clip)) {
        Anim->Play(clip);
    }
}

void BombPlayer::Steps(float dt) {
    StepTimer += dt;
    if (StepTimer >= kBomber.stepEvery) {
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip, 0.5f);
        }
        StepTimer = 0.0f;
    }
}

void BombPlayer::FixedUpdate() {
    if (!IsSMove) {
        Play("PlayerStopAnimation");
        return;
    }
    if (IsAIPlayer) {
        BotStep();
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::DeltaTime());
    LastRotation = GetTransform().Rotation();
}

void BombPlayer::Update() {
    if (IsAIPlayer) {
        return;
    }
    const float h = engine::Input::GetAxis(HorizontalAxys);
    const float v = engine::Input::GetAxis(VertivcalAxys);
    if ((h == 0.0f && v == 0.0f) || !IsSMove) {
        // Holds the heading last saved by FixedUpdate while the stick is idle or movement is off.
        GetTransform().SetRotation(LastRotation);
        StepTimer = 0.0f;
        Play("PlayerStopAnimation");
        return;
    }
    const float dt = engine::Time::DeltaTime();
    Steps(dt);
    Play("PlayerMoveAnimation");
    // A person's front is the up axis, hence -h first: stick right (1, 0) gives atan2(-1, 0) = -90
    // degrees, which turns up to right.
    RotationAngle = glm::degrees(std::atan2(-h, v));
    // The cap at 1 keeps a long frame from turning past the target.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), TurnAboutZ(RotationAngle),
                                          std::min(1.0f, kBomber.turnRate * dt)));
}

void BombPlayer::Stand() {
    StepTimer = 0.0f;
    Play("PlayerStopAnimation");
    IsRotation = true;
    GetTransform().SetRotation(LastRotation);
}

void BombPlayer::BotStep() {
    Puck = Sence.IsValid() ? Sence->Puck : engine::ObjectRef();
    if (!Puck.IsValid()) {
        // Losing the target withdraws the leave to move, so setting off for the next one needs
        // MoveActivator again.
        CanMove = false;
        if (!IsRotation) {
            StepTimer = 0.0f;
            Play("PlayerStopAnimation");
            IsRotation = true;
        }
        GetTransform().SetRotation(LastRotation);
        return;
    }
    if (!CanMove) {
        Invoke(&BombPlayer::MoveActivator, kBomber.botWakeDelay);
    }
    targetPosition = Puck->GetTransform().Position();
    const glm::vec2 to = glm::vec2(targetPosition) - glm::vec2(GetTransform().Position());
    const float distance = glm::length(to);
    if (distance > kStandBand) {
        if (!CanMove) {
            return;
        }
        // A bot's front is the right axis, so a target straight above gives 90 degrees. The turn
        // comes first because the force follows Right().
        GetTransform().SetRotation(TurnAboutZ(glm::degrees(std::atan2(to.y, to.x))));
        if (rb.IsValid()) {
            rb->AddForce(glm::vec2(GetTransform().Right()) * speed);
        }
        IsRotation = false;
        Steps(engine::Time::DeltaTime());
        Play("PlayerMoveAnimation");
        LastRotation = GetTransform().Rotation();
        return;
    }
    Stand();
    // Between 0.29 and 0.3 the bot stands but keeps CanMove, so a nudge out to 0.31 sets it off at
    // once; at 0.29 or less it needs MoveActivator first.
    if (distance <= kArrived) {
        CanMove = false;
    }
}

void BombPlayer::MoveActivator() {
    CanMove = true;
}

void BombPlayer::OnRotation() {
    IsRotation = true;
}

void BombPlayer::OffRotation() {
    IsRotation = false;
}

void BombPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    // Several blasts can touch a figure in one step: it drops out once.
    if (dead_ || !other.GetGameObject().CompareTag("Box")) {
        return;
    }
    dead_ = true;
    if (DiePrefab) {
        engine::Instantiate(DiePrefab, GetTransform().Position(), GetTransform().Rotation());
    }
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* shake = camera->GetComponent<shell::CameraShake>()) {
            shake->shakeDuration = kBomber.shake;
        }
        if (auto* controller = camera->GetComponent<BombGameController>()) {
            controller->AddName(GetGameObject().Name());
        }
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
