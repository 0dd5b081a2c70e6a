/*
 * Plays out a wreck's fall and its end. Start picks a sound and a fall animation and schedules
 * DestroyObject, which leaves the explosion and the effect behind and removes the wreck.
 */
#include "minigames/shooting/plane/BigPlaneDownScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace minigames {

void BigPlaneDownScript::Start() {
    if (Source.IsValid() && !DownSound.empty()) {
        const auto& clip =
            DownSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(DownSound.size())))];
        if (clip) {
            Source->PlayOneShot(clip);
        }
    }
    const int fall = engine::Random::Range(1, 5);
    if (Anim.IsValid()) {
        // The roll is 1 to 4, as Range leaves out the 5. The first clip's name has no number, so 1
        // plays PlaneDownAnimation and 3 plays PlaneDownAnimation3.
        Anim->Play(fall == 1 ? std::string("PlaneDownAnimation")
                             : "PlaneDownAnimation" + std::to_string(fall));
    }
    Invoke(&BigPlaneDownScript::DestroyObject, FallFor);
}

void BigPlaneDownScript::DestroyObject() {
    // The fall clips move Base and not the root, so the burst has to take its place from Base.
    const engine::Transform& at = Base.IsValid() ? Base->GetTransform() : GetTransform();
    if (Explosion) {
        engine::Instantiate(Explosion, at.Position(), at.Rotation());
    }
    if (Effect) {
        engine::Instantiate(Effect, at.Position(), at.Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
