/*
 * Runs one player on the physics step. FixedUpdate hands control to HumanStep or BotStep, saves
 * the heading, then lets ThrowBack act while IsDamage is set. Walking fills CreateBallTimer until
 * CountTowardBall sets IsCreate; from then on GrowBall trades MoveSpeed for Power until
 * PushTheBall launches a ball carrying that Power. A hit arrives from the flying ball as Target,
 * JumpPower and IsDamage, which blocks steering. It ends in DropOut if the edge is touched
 * meanwhile, or in HitPlayer once the slide has slowed.
 */
#include "minigames/arena/snowball/SnowBallPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/snowball/RemovePlayerPrefab.h"
#include "minigames/arena/snowball/SnowBallGameController.h"
#include "minigames/arena/snowball/SnowBallScript.h"
#include "shell/knockdown/HitController.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

// Zero degrees faces up the screen and positive angles turn left, which is why callers pass
// atan2(-x, y): a direction of (1, 0) gives atan2(-1, 0) = -90 degrees, a quarter turn to the
// right.
glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

// The parent's position and every position below it, in order.
void GatherPoints(const engine::Transform& from, std::vector<glm::vec3>& points) {
    // The root's own position counts as a roaming point too, so a root without children still
    // gives one.
    points.push_back(from.Position());
    for (const engine::Transform* child : from.Children()) {
        GatherPoints(*child, points);
    }
}

}  // namespace

void SnowBallPlayer::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void SnowBallPlayer::Start() {
    // GrowBall changes Power, so the configured value is kept here for ActivateMySnowBall to
    // restore with each new ball.
    StartPower = Power;
    if (engine::GameObject* ball = MySnowBall.Get()) {
        ball->SetName(Name());
    }
    Play("PlayerStopAnimation");
    if (MyBallAnim.IsValid()) {
        MyBallAnim->Play("StoneAnimation");
    }
    if (IsAIPlayer) {
        Points.clear();
        if (engine::GameObject* root = BotPoints.Get()) {
            GatherPoints(root->GetTransform(), Points);
        }
        // The upper bound is exclusive, so the result is a valid index. With no points the index
        // stays 0, and BotStep must test for an empty list before using it.
        RandomPoint = Points.empty() ? 0 : engine::Random::Range(0, static_cast<int>(Points.size()));
        BotWaitTime = engine::Random::Range(kSnowBall.botWaitMin, kSnowBall.botFirstWaitMax);
    }
}

// Being switched on clears a finished throw: DamageTimer has to return to zero here, as ThrowBack
// only adds to it. The wait for a ball also goes back to the first, shorter one.
void SnowBallPlayer::OnEnable() {
    DamageTimer = 0.0f;
    NeedToCreateTime = kSnowBall.firstBallAfter;
    IsDamage = false;
    MoveSpeed = kSnowBall.moveSpeed;
}

void SnowBallPlayer::Steps(float dt) {
    StepTimer += dt;
    if (StepTimer >= kSnowBall.stepEvery) {
        // Range(1, 3) yields 1 or 2, so the two step sounds are equally likely.
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip, 0.5f);
        }
        StepTimer = 0.0f;
    }
}

void SnowBallPlayer::PlaceBall(float scale) {
    // The ball rolls just ahead of the feet, whatever its size.
    if (engine::GameObject* ball = MySnowBall.Get()) {
        ball->GetTransform().SetLocalScale(glm::vec3(scale));
        // Half the scale is added to a fixed gap: scale 0.5 puts the centre at 0.65 and scale 1 at
        // 0.9, so the near side of a ball one unit wide stays at 0.4.
        ball->GetTransform().SetLocalPosition({0.0f, 0.4f + scale * 0.5f, 0.0f});
    }
}

void SnowBallPlayer::GrowBall(float dt) {
    engine::GameObject* ball = MySnowBall.Get();
    if (ball == nullptr) {
        return;
    }
    const glm::vec3 scale = ball->GetTransform().LocalScale();
    if (scale.y < MaxScale.y) {
        // Each step closes a share of the remaining gap, so growth slows near the limit. With a
        // share of 0.1 and a limit of 1, a scale of 0.5 becomes 0.55, then 0.595.
        PlaceBall(glm::mix(scale, MaxScale, dt * kSnowBall.growRate).y);
        // Power and speed change by a fixed amount per physics step, not scaled by dt, so changing
        // the step length changes how fast they build up. The test comes before the change, so the
        // last step may pass the limit slightly.
        if (Power < kSnowBall.mostPower) {
            Power += kSnowBall.powerPerStep;
        }
        if (MoveSpeed > kSnowBall.slowestSpeed) {
            MoveSpeed -= kSnowBall.speedLossPerStep;
        }
    } else {
        PlaceBall(MaxScale.y);
        Power = kSnowBall.mostPower;
        MoveSpeed = kSnowBall.slowestSpeed;
    }
}

void SnowBallPlayer::CountTowardBall(float dt) {
    CreateBallTimer += dt;
    if (CreateBallTimer < NeedToCreateTime) {
        return;
    }
    IsCreate = true;
    CreateBallTimer = 0.0f;
    if (engine::GameObject* ball = MySnowBall.Get(); ball != nullptr && CreateSnowEffectPrefab) {
        // Activate first: it moves the ball to its starting place, and the snow effect is created
        // at that position.
        ActivateMySnowBall();
        engine::Instantiate(CreateSnowEffectPrefab, ball->GetTransform().Position(),
                            ball->GetTransform().Rotation());
    } else {
        ActivateMySnowBall();
    }
}

void SnowBallPlayer::ActivateMySnowBall() {
    Power = StartPower;
    PlaceBall(StartSnowBallScale.y);
    engine::SetActive(MySnowBall, true);
    if (MyBallAnim.IsValid()) {
        MyBallAnim->Play("StoneAnimation");
    }
}

void SnowBallPlayer::TurnToward(const glm::vec3& at, float factor) {
    const glm::vec2 offset = glm::vec2(at) - glm::vec2(GetTransform().Position());
    // A point exactly underfoot gives no direction, so the heading is kept.
    if (offset == glm::vec2(0.0f)) {
        return;
    }
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-offset.x, offset.y)));
    // Capping the factor at 1 keeps a long step from turning past the wanted heading.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, factor)));
}

void SnowBallPlayer::WalkAhead(float dt) {
    GetTransform().Translate(GetTransform().Up() * MoveSpeed * dt);
}

void SnowBallPlayer::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (IsSMove && !IsDamage) {
        if (IsAIPlayer) {
            BotStep(dt);
        } else {
            HumanStep(dt);
        }
    } else {
        Play("PlayerStopAnimation");
    }
    // HumanStep restores this heading while the stick is idle, so a spin from a bump between steps
    // does not last.
    LastRotation = GetTransform().Rotation();
    // This does not depend on IsSMove, so a player already hit still slides and falls when
    // movement is switched off.
    if (IsDamage) {
        ThrowBack(dt);
    }
}

void SnowBallPlayer::HumanStep(float dt) {
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * dt);
    // Letting go restarts the count, so the walking time before a ball must be unbroken. If a ball
    // is already carried, this is also the launch.
    if (!shell::StickHeld(stick)) {
        CreateBallTimer = 0.0f;
        GetTransform().SetRotation(LastRotation);
        StepTimer = 0.0f;
        Play("PlayerStopAnimation");
        if (IsCreate) {
            PushTheBall();
        }
        return;
    }
    if (MyBallAnim.IsValid()) {
        // The rolling animation follows the walking speed, so it slows as the ball gets heavier.
        MyBallAnim->SetSpeed("StoneAnimation", MoveSpeed * 0.5f);
    }
    if (IsCreate) {
        GrowBall(dt);
    } else {
        CountTowardBall(dt);
    }
    Steps(dt);
    Play("PlayerMoveChikkenAnimation");
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kSnowBall.turnRate)));
}

// A bot with a target first collects a ball, then carries it for BotWaitTime while roaming, then
// turns to the target for botAimFor and launches. Losing the target leaves the ball and both
// timers as they are, so the bot resumes where it stopped when a target appears again.
void SnowBallPlayer::BotStep(float dt) {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    engine::GameObject* target = Puck.Get();
    if (target != nullptr && !target->ActiveInHierarchy()) {
        target = nullptr;  // a knocked-down player is hidden for a moment
    }
    Play("PlayerMoveAnimation");
    if (target != nullptr && IsCreate) {
        lookTimer += dt;
        GrowBall(dt);
        if (lookTimer >= BotWaitTime) {
            BotShootTimer += dt;
            TurnToward(target->GetTransform().Position(), dt * kSnowBall.botTurnRate);
            WalkAhead(dt);
            Steps(dt);
            if (BotShootTimer >= kSnowBall.botAimFor) {
                PushTheBall();
                lookTimer = 0.0f;
                BotShootTimer = 0.0f;
                BotWaitTime = engine::Random::Range(kSnowBall.botWaitMin, kSnowBall.botWaitMax);
            }
        }
    } else if (target != nullptr) {
        lookTimer = 0.0f;
        CountTowardBall(dt);
    }
    // Roam unless the carrying time is over and a target is there to aim at.
    if ((target == nullptr || lookTimer < BotWaitTime) && !Points.empty()) {
        TurnToward(Points[static_cast<size_t>(RandomPoint)], dt * kSnowBall.botTurnRate);
        WalkAhead(dt);
    }
    // Checked while aiming as well. The draw may return the same point, in which case another is
    // drawn on the next step.
    if (!Points.empty() && glm::length(glm::vec2(Points[static_cast<size_t>(RandomPoint)]) -
                                       glm::vec2(GetTransform().Position())) <= kSnowBall.roamPointReach) {
        RandomPoint = engine::Random::Range(0, static_cast<int>(Points.size()));
    }
}

// The impulse is repeated on every step until throwBackFor has passed, so the push builds up with
// the number of steps. After that the player slides freely and is knocked down only when slower
// than knockDownBelow; without a body that happens at once.
void SnowBallPlayer::ThrowBack(float dt) {
    DamageTimer += dt;
    if (DamageTimer < kSnowBall.throwBackFor) {
        // Face the ball that hit and take the push backwards (JumpPower is negative).
        const glm::vec2 offset = glm::vec2(Target) - glm::vec2(GetTransform().Position());
        if (offset != glm::vec2(0.0f)) {
            GetTransform().SetRotation(TurnAboutZ(glm::degrees(std::atan2(-offset.x, offset.y))));
        }
        if (rb.IsValid()) {
            rb->AddForce(glm::vec2(GetTransform().Up()) * JumpPower, engine::ForceMode2D::Impulse);
        }
    } else if (!rb.IsValid() || glm::length(rb->Velocity()) < kSnowBall.knockDownBelow) {
        IsDamage = false;
        HitPlayer();
    }
}

void SnowBallPlayer::PushTheBall() {
    engine::GameObject* ball = MySnowBall.Get();
    engine::SetActive(MySnowBall, false);
    IsCreate = false;
    if (ball != nullptr && SnowBallPrefab) {
        // A little ahead of the carried ball, so the bigger flying one starts clear of its thrower.
        const float scale = ball->GetTransform().LocalScale().x;
        const glm::vec3 from = ball->GetTransform().Position() + GetTransform().Up() * (scale * 0.4f);
        engine::GameObject* flying =
            engine::Instantiate(SnowBallPrefab, from, ball->GetTransform().Rotation());
        // SnowBallScript recognises the thrower by this name, so players need distinct names: a
        // ball ignores any player who shares its name.
        flying->SetName(Name());
        flying->GetTransform().SetLocalScale(glm::vec3(scale * kSnowBall.launchScale));
        if (auto* script = flying->GetComponent<SnowBallScript>()) {
            // Negated because ThrowBack turns the victim to face the ball and pushes along its up
            // axis; a negative push therefore sends it away.
            script->JumpPower = -Power;
        }
    }
    MoveSpeed = kSnowBall.moveSpeed;
    NeedToCreateTime = kSnowBall.nextBallAfter;
}

void SnowBallPlayer::DeactivateMyBall() {
    engine::SetActive(MySnowBall, false);
    IsCreate = false;
    Invoke(&SnowBallPlayer::RestartPlayerSpeed, kSnowBall.releaseSpeedAfter);
}

void SnowBallPlayer::RestartPlayerSpeed() {
    MoveSpeed = kSnowBall.moveSpeed;
}

void SnowBallPlayer::AddDamage() {
    IsDamage = true;
}

void SnowBallPlayer::HitPlayer() {
    // A player who has dropped out still exists until the end of the frame and must not be knocked
    // down as well.
    if (out_) {
        return;
    }
    DeactivateMyBall();
    if (engine::GameObject* holder = HitControllerObject.Get()) {
        if (auto* knockDown = holder->GetComponent<shell::HitController>()) {
            knockDown->WispinHitMoney();
        }
    }
    engine::SetActive(MySnowBall, false);
    IsCreate = false;
}

void SnowBallPlayer::DropOut() {
    // However many contacts report the edge, in one step or during the fall, the player drops once.
    if (out_) {
        return;
    }
    out_ = true;
    IsSMove = false;
    if (RemovePlayer) {
        engine::GameObject* falling =
            engine::Instantiate(RemovePlayer, GetTransform().Position(), GetTransform().Rotation());
        if (auto* fall = falling->GetComponent<RemovePlayerPrefab>()) {
            // The falling copy takes over the push that threw the player out.
            fall->ForcePower = JumpPower;
        }
    }
    // The object lasts until the end of the frame, so Name() can still be read below.
    engine::Destroy(&GetGameObject());
    if (Controller.IsValid()) {
        Controller->AddName(Name());
    }
}

void SnowBallPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Walking into the edge is harmless; only a player being thrown back drops out.
    if (IsDamage && collision.CompareTag("Ground")) {
        DropOut();
    }
}

void SnowBallPlayer::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!collision.CompareTag("Ground")) {
        return;
    }
    if (IsDamage) {
        // Thrown back while already against the edge: out too, or a player who stands in a corner
        // could never be put out.
        DropOut();
        return;
    }
    // Contact with the edge keeps restarting the count, so no new ball forms while leaning on it.
    CreateBallTimer = 0.0f;
    IsCreate = false;
}

}  // namespace minigames
