/*
 * Decides when the inherited BuildCopy and PlaceCopy run; BuildCopy has to come first, because
 * PlaceCopy does nothing while there is no copy.
 */
#include "shell/decor/ReflectionScript.h"

namespace shell {

void ReflectionScript::Start() {
    if (!IsFishing) {
        BuildCopy();
        PlaceCopy();
    }
}

void ReflectionScript::OnEnable() {
    if (!IsFishing) {
        return;
    }
    // The copy is kept between showings, so enabling the object again adds no second one.
    if (!HasCopy()) {
        BuildCopy();
    }
    if (sprRendCaster.IsValid() && sprRendShadow.IsValid()) {
        sprRendShadow->SetSprite(sprRendCaster->Sprite());
    }
    PlaceCopy();
}

void ReflectionScript::LateUpdate() {
    if (IsFishing && PlacingFrame()) {
        PlaceCopy();
    }
}

}  // namespace shell
