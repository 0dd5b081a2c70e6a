/*
 * Replays an effect at each hand-out and hides it when its time is up. The pool calls
 * OnObjectSpawn, which restarts the particles and animations of the whole object tree and sets the
 * timer for Finish.
 */
#include "shell/pools/PooledEffect.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace shell {

void PooledEffect::OnObjectSpawn() {
    for (engine::ParticleSystem* particles :
         GetGameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
    // Its animations start over (the autoplay clip of each).
    for (engine::Animation* animation : GetGameObject().GetComponentsInChildren<engine::Animation>()) {
        if (!animation->Autoplay().empty()) {
            animation->Restart(animation->Autoplay());
        }
    }
    // The pool may hand out an effect that is still showing. With a lifetime of 1 second and a new
    // hand-out after 0.8, the old timer would otherwise hide it 0.2 seconds into the new showing.
    CancelInvoke(&PooledEffect::Finish);
    Invoke(&PooledEffect::Finish, lifetime);
}

void PooledEffect::Finish() {
    // Only switched off, never destroyed: the pool's queue still holds this object.
    GetGameObject().SetActive(false);
}

}  // namespace shell
