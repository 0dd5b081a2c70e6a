/*
 * Start makes the shadow as a child of the caster, and LateUpdate puts it back at its offset after
 * the frame's movement, on every `interval`-th frame.
 */
#include "minigames/vehicle/tanks/ActiveSpriteShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames {

void ActiveSpriteShadow::Start() {
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", &GetGameObject());
    shadow->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = sprite, .color = engine::Color::FromBytes(0, 0, 0, 80), .sortingOrder = sortingOrder - 1});
    Shadow = shadow;
    Place();
}

void ActiveSpriteShadow::LateUpdate() {
    // Testing for 1 or less first also keeps a zero interval out of the modulo.
    if (interval <= 1 || engine::Time::FrameCount() % interval == 0) {
        Place();
    }
}

void ActiveSpriteShadow::Place() {
    if (Shadow.IsValid()) {
        // Written as a world position: a local one would swing round with the turning caster.
        Shadow->GetTransform().SetPosition(GetTransform().Position() + glm::vec3(offset, 0.0f));
    }
}

}  // namespace minigames
