#include "minigames/shooting/bomber/BomberBlast.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/shooting/bomber/BomberFloor.h"

namespace minigames {

void BomberBlast::OnObjectSpawn() {
    // A blast taken back from the pool while still burning gives its old tile up first.
    Uncover();
    CancelInvoke();
    for (engine::ParticleSystem* particles :
         GetGameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
    Invoke(&BomberBlast::Finish, life);
}

void BomberBlast::OnDisable() {
    Uncover();
}

void BomberBlast::Cover(int tile) {
    Uncover();
    tile_ = tile;
    if (Floor.IsValid()) {
        Floor->MarkUnsafe(tile_);
    }
}

void BomberBlast::Uncover() {
    if (tile_ >= 0 && Floor.IsValid()) {
        Floor->MarkSafe(tile_);
    }
    tile_ = -1;
}

void BomberBlast::Finish() {
    GetGameObject().SetActive(false);
}

}  // namespace minigames
