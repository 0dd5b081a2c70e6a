/*
 * Carries a throw from button to release and turns the figure while it happens. PlayerButton picks
 * a target and schedules Prepare, which starts the animation and schedules DropDinamite, which
 * spawns the flying dynamite. A catch comes back through ActivateDinamite on the player struck,
 * and Hold then updates the controller. Turn reads BodyRot and ReturnRotation, which the other
 * methods set as opposites, to decide whether to face TargetTransform or go back to the start
 * pose.
 */
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/dynamite/DesertLevel2Controller.h"
#include "minigames/vehicle/dynamite/DinamitePrefabScript.h"
#include "minigames/vehicle/dynamite/DynamiteTuning.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

DesertPlayerLevel2* PlayerOf(const engine::ObjectRef& figure) {
    return figure.IsValid() ? figure->GetComponent<DesertPlayerLevel2>() : nullptr;
}

}  // namespace

void DesertPlayerLevel2::Start() {
    // The pose the figure was placed in is what Turn later returns to, so its facing must be set
    // before Start runs.
    StartRotation = GetTransform().Rotation();
    if (HeadObject.IsValid()) {
        HeadStartRotation = HeadObject->GetTransform().Rotation();
    }
    if (IsAIPlayer) {
        NeedTime = engine::Random::Range(kDynamite.firstThrowLow, kDynamite.firstThrowHigh);
    }
}

void DesertPlayerLevel2::PlayRandom(const std::vector<engine::AudioClipPtr>& clips) {
    if (!Source.IsValid() || clips.empty()) {
        return;
    }
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) {
        Source->PlayOneShot(clip);
    }
}

void DesertPlayerLevel2::Update() {
    // A bot's timer only advances while it holds the dynamite and may act, so waiting for a catch
    // costs it no time.
    if (IsAIPlayer && IsSMove && IsHaveDinamite) {
        AiTimer += engine::Time::DeltaTime();
        if (AiTimer >= NeedTime) {
            PlayerButton();
            AiTimer = 0.0f;
            // The first wait came from its own range in Start; every later one is drawn here.
            NeedTime = engine::Random::Range(kDynamite.throwLow, kDynamite.throwHigh);
        }
    }
    Turn();
}

void DesertPlayerLevel2::Turn() {
    engine::Transform& body = GetTransform();
    if (BodyRot && TargetTransform.IsValid()) {
        const glm::vec2 d =
            glm::vec2(body.Position()) - glm::vec2(TargetTransform->GetTransform().Position());
        // The angle points the body's up axis at the target. A target straight above gives d = (0,
        // -3) and 0 degrees; one to the right gives d = (-3, 0) and -90, a clockwise quarter turn.
        body.SetRotation(
            glm::slerp(body.Rotation(), TurnAboutZ(glm::degrees(std::atan2(d.x, -d.y))), kDynamite.bodyTurn));
        if (HeadObject.IsValid()) {
            engine::Transform& head = HeadObject->GetTransform();
            // The head is drawn facing down its y axis, so its angle differs from the body's by
            // half a turn: a target to the right gives +90 here where the body gets -90.
            head.SetRotation(glm::slerp(head.Rotation(), TurnAboutZ(-glm::degrees(std::atan2(d.x, d.y))),
                                        kDynamite.headTurn));
        }
    }
    if (ReturnRotation) {
        body.SetRotation(glm::slerp(body.Rotation(), StartRotation, kDynamite.bodyReturn));
        if (HeadObject.IsValid()) {
            engine::Transform& head = HeadObject->GetTransform();
            head.SetRotation(glm::slerp(head.Rotation(), HeadStartRotation, kDynamite.headReturn));
        }
        // Close enough is home: a turn that only ever halves would never arrive.
        if (std::abs(glm::dot(body.Rotation(), StartRotation)) > 0.99999f) {
            body.SetRotation(StartRotation);
            if (HeadObject.IsValid()) {
                HeadObject->GetTransform().SetRotation(HeadStartRotation);
            }
            ReturnRotation = false;
        }
    }
}

void DesertPlayerLevel2::PlayerButton() {
    if (!IsSMove || !IsHaveDinamite) {
        return;
    }
    // The list may be older than the last explosion, so anyone gone or out is dropped before the
    // draw.
    std::erase_if(TargetObjects, [](const engine::ObjectRef& figure) {
        const DesertPlayerLevel2* player = PlayerOf(figure);
        return player == nullptr || player->IsOut();
    });
    if (TargetObjects.empty()) {
        return;
    }
    RandomValue = engine::Random::Range(0, static_cast<int>(TargetObjects.size()));
    TargetTransform = TargetObjects[static_cast<size_t>(RandomValue)];
    // Cleared at the press, so a second press during the wind-up does nothing. The controller's
    // IsCanDestroy stays true until DropDinamite, so a fuse that ends during the wind-up still
    // takes this player.
    IsHaveDinamite = false;
    if (IsAIPlayer) {
        AiTimer = 0.0f;
    }
    BodyRot = true;
    ReturnRotation = false;
    Invoke(&DesertPlayerLevel2::Prepare, kDynamite.prepareAfter);
}

void DesertPlayerLevel2::Prepare() {
    if (Anim.IsValid()) {
        // The range yields 1 or 2, one for each throw animation.
        Anim->Restart(engine::Random::Range(1, 3) == 1 ? "PlayerDropAnimation" : "PlayerDropAnimation2");
    }
    Invoke(&DesertPlayerLevel2::DropDinamite, kDynamite.dropAfter);
}

void DesertPlayerLevel2::DropDinamite() {
    PlayRandom(WooshSound);
    DesertPlayerLevel2* target = PlayerOf(TargetTransform);
    if (target != nullptr) {
        // The target's own TargetTransform is borrowed to make it look at the thrower;
        // PlayerButton overwrites it when that player throws.
        target->TargetTransform = &GetGameObject();
        target->TargetRotation();
    }
    if (Controller.IsValid()) {
        // From here no one holds the dynamite, although BombPlayerName still names the thrower;
        // this flag keeps an expiring fuse from blowing the thrower up.
        Controller->IsCanDestroy = false;
    }
    engine::SetActive(MyDinamite, false);
    const engine::Transform& spawn =
        SpawnTransform.IsValid() ? SpawnTransform->GetTransform() : GetTransform();
    if (DinamitePrefab) {
        engine::GameObject* flying = engine::Instantiate(DinamitePrefab, spawn.Position(), spawn.Rotation());
        if (auto* script = flying->GetComponent<DinamitePrefabScript>()) {
            script->TargetTransform = TargetTransform;
            script->Thrower = &GetGameObject();
        }
    }
    BodyRot = false;
    ReturnRotation = true;
}

void DesertPlayerLevel2::TargetRotation() {
    BodyRot = true;
    ReturnRotation = false;
    Invoke(&DesertPlayerLevel2::ReturnToStartRotation, kDynamite.lookBackFor);
}

void DesertPlayerLevel2::ReturnToStartRotation() {
    BodyRot = false;
    ReturnRotation = true;
}

// The one place where a player becomes holder, by handout or catch. The flag and the name are set
// together, because the controller finds its victim by that name.
void DesertPlayerLevel2::Hold() {
    engine::SetActive(MyDinamite, true);
    IsHaveDinamite = true;
    if (Controller.IsValid()) {
        Controller->IsCanDestroy = true;
        Controller->SetBombPlayerName(GetGameObject().Name());
    }
}

void DesertPlayerLevel2::ControllerDinamite() {
    Hold();
}

void DesertPlayerLevel2::ActivateDinamite() {
    Hold();
    PlayRandom(HitSound);
}

void DesertPlayerLevel2::RemoveMyTransform() {
    const std::string& own = GetGameObject().Name();
    std::erase_if(TargetObjects, [&](const engine::ObjectRef& figure) {
        // Figures are told apart by name, here and in the controller, so names must be unique
        // among the players.
        return !figure.IsValid() || figure->Name() == own;
    });
}

void DesertPlayerLevel2::DestroyPlayer() {
    if (out_) {
        return;
    }
    // Set first, so IsOut already holds when the controller hears of the explosion below.
    out_ = true;
    // A throw still winding up dies with its thrower.
    CancelInvoke();
    IsHaveDinamite = false;
    IsSMove = false;
    if (DiePrefab) {
        engine::Instantiate(DiePrefab, GetTransform().Position(), GetTransform().Rotation());
    }
    if (ExplosionPrefab) {
        // The blast comes from the dynamite in the hand, or from the body's centre when none is
        // set.
        const engine::Transform& at = MyDinamite.IsValid() ? MyDinamite->GetTransform() : GetTransform();
        engine::Instantiate(ExplosionPrefab, at.Position(), at.Rotation());
    }
    if (Controller.IsValid()) {
        Controller->PlayerOut(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
