/*
 * Handles the contacts of one ring piece: a solid bump against a "Player" or "Box" object only
 * plays a sound through PoolPlayer, while a "Finish" trigger uses the piece up.
 */
#include "minigames/arena/ufo/UFOcirclePartScript.h"

#include "engine/core/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/ufo/PoolPlayer.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void UFOcirclePartScript::Start() {
    IsAlive = true;
}

void UFOcirclePartScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if ((collision.CompareTag("Player") || collision.CompareTag("Box")) && PoolPlayer.IsValid()) {
        PoolPlayer->PlaySound();
    }
}

void UFOcirclePartScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Finish") || !IsAlive) {
        return;
    }
    // Cleared first, so a second trap touching this piece cannot call SetHealth again or spawn
    // more sparks.
    IsAlive = false;
    if (PoolPlayer.IsValid()) {
        PoolPlayer->SetHealth();
    }
    if (shell::ObjectPoller::Instance.IsValid()) {
        shell::ObjectPoller::Instance->SpawnFromPool("SmallExplosion", GetTransform().Position(),
                                                     GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
