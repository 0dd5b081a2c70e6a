/*
 * Eases an object's scale from zero to a target by a fixed share per frame: towards 1 it goes
 * 0.05, 0.0975 and so on.
 */
#include "minigames/shooting/rocket/BirdSizeScript.h"

#include "engine/core/Transform.h"

namespace minigames {

void BirdSizeScript::Awake() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void BirdSizeScript::Start() {
    NewScale = glm::vec3(NeedSize);
}

void BirdSizeScript::Update() {
    const glm::vec3 scale = GetTransform().LocalScale();
    const glm::vec3 gap = NewScale - scale;
    // Compares squared lengths, so growth ends once the gap is below 0.00001.
    if (glm::dot(gap, gap) >= 1e-10f) {
        GetTransform().SetLocalScale(scale + gap * 0.05f);
    }
}

}  // namespace minigames
