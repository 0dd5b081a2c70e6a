/*
 * Runs one hazard cell from warning to blast. StartHazard claims the tile under the cell and
 * schedules the pulse and the explosion; the explosion takes a blast from the pool and destroys
 * the cell, and OnDestroy gives the tile back. LifeTime must be set before StartHazard, which
 * reads it at once.
 */
#include "minigames/shooting/bomber/HazardAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "minigames/shooting/bomber/BomberBlast.h"
#include "minigames/shooting/bomber/BomberFloor.h"
#include "minigames/shooting/bomber/BomberTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void HazardAnimationScript::Awake() {
    Anim = GetComponent<engine::Animation>();
    objectPooler = shell::ObjectPoller::Instance;
}

void HazardAnimationScript::OnDestroy() {
    // Releasing the tile here also covers a cell that is destroyed before it explodes.
    if (Floor.IsValid()) {
        Floor->MarkSafe(tile_);
    }
    tile_ = -1;
}

void HazardAnimationScript::StartHazard() {
    // A tile already held is not marked a second time, so one MarkUnsafe is matched by one
    // MarkSafe.
    if (Floor.IsValid() && tile_ < 0) {
        tile_ = BomberFloor::TileAt(glm::vec2(GetTransform().Position()));
        Floor->MarkUnsafe(tile_);
    }
    if (Anim.IsValid()) {
        Anim->Restart("HazardAnimation");
    }
    Invoke(&HazardAnimationScript::PlayLoop, kBomber.loopAfter);
    Invoke(&HazardAnimationScript::StartExplosion,
           LifeTime + engine::Random::Range(0.0f, kBomber.explosionSpread));
}

void HazardAnimationScript::PlayLoop() {
    if (Anim.IsValid()) {
        Anim->Restart("HazardLoopAnimation");
    }
}

void HazardAnimationScript::StartExplosion() {
    if (objectPooler.IsValid()) {
        engine::GameObject* blast =
            objectPooler->SpawnFromPool("Explosion", GetTransform().Position(), GetTransform().Rotation());
        // The blast learns its tile before the cell is destroyed and lifts its own mark. Without a
        // blast the cell still goes.
        if (auto* script = blast != nullptr ? blast->GetComponent<BomberBlast>() : nullptr) {
            script->Cover(BomberFloor::TileAt(glm::vec2(GetTransform().Position())));
        }
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
