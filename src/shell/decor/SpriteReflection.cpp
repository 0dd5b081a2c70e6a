/*
 * Creates and positions a second sprite object that shows the caster's sprite. BuildCopy fills the
 * references that PlaceCopy and the deriving class rely on, so it has to run first; PlacingFrame
 * only answers whether this frame is due and leaves the placing to its caller.
 */
#include "shell/decor/SpriteReflection.h"

#include "engine/core/Time.h"

namespace shell {

void SpriteReflection::BuildCopy() {
    transCaster = &GetGameObject();
    engine::GameObject* copy = engine::GameObject::Create("Reflection", &GetGameObject());
    copy->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
    transShadow = copy;
    sprRendCaster = GetComponent<engine::SpriteRenderer>();
    ENGINE_ASSERT(sprRendCaster.IsValid(), "a reflection on " + Name() + " needs a sprite renderer to copy");
    sprRendShadow = copy->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = sprRendCaster->Sprite(),
        .color = IsPlane ? MyColor : kShadowColor,
        .sortingOrder = IsBoardGame ? SortingLevel : kShadowOrder,
    });
}

void SpriteReflection::PlaceCopy() {
    engine::GameObject* caster = transCaster.Get();
    engine::GameObject* copy = transShadow.Get();
    if (caster == nullptr || copy == nullptr) {
        return;
    }
    const glm::vec3 at = caster->GetTransform().Position();
    // Only x and y follow the caster; z is fixed at 0 whatever the caster's own z is.
    copy->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, 0.0f});
}

bool SpriteReflection::PlacingFrame() const {
    // The test for a positive interval comes first because a remainder by zero is undefined; 0
    // therefore means the copy is never due.
    return interval > 0 && engine::Time::FrameCount() % interval == 0;
}

}  // namespace shell
