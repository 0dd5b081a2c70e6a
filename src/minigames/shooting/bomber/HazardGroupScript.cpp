/*
 * Starts the cells of a hazard group and times its sounds and its removal from MyLifeTime, which
 * must be set before StartPlay.
 */
#include "minigames/shooting/bomber/HazardGroupScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "minigames/shooting/bomber/BomberTuning.h"
#include "minigames/shooting/bomber/HazardAnimationScript.h"

namespace minigames {

void HazardGroupScript::StartPlay() {
    for (const engine::ObjectRef& cell : Hazard) {
        if (auto* hazard = cell.IsValid() ? cell->GetComponent<HazardAnimationScript>() : nullptr) {
            // The cell schedules its explosion inside StartHazard, so its life time has to be in
            // place first.
            hazard->LifeTime = MyLifeTime;
            hazard->StartHazard();
        }
        // For a life of 3 s the warning sounds at 2 s, the explosion at 3 s, and the group goes at
        // 3.5 s, after the last cell's spread of up to 0.2 s.
        SoundTime = MyLifeTime - kBomber.warningBefore;
        Invoke(&HazardGroupScript::PlaySound, SoundTime);
        Invoke(&HazardGroupScript::PlayExplosionSound, MyLifeTime);
        HazardGroupLife = MyLifeTime + kBomber.removeAfter;
        Invoke(&HazardGroupScript::RemoveGroup, HazardGroupLife);
    }
}

void HazardGroupScript::PlaySound() {
    if (Source.IsValid() && WarningSound) {
        Source->SetVolume(kBomber.warningVolume);
        Source->PlayOneShot(WarningSound);
    }
}

void HazardGroupScript::PlayExplosionSound() {
    if (Source.IsValid() && ExplosionSound) {
        Source->SetVolume(kBomber.explosionVolume);
        Source->PlayOneShot(ExplosionSound);
    }
}

void HazardGroupScript::RemoveGroup() {
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
