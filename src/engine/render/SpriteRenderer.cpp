/*
 * Turns a sprite id, colour, flips and scale into one render item per AppendTo call. The id is
 * resolved to a library index lazily and kept until the library's version changes; the tint group
 * is cached in a similar way, against the system's tint epoch and the transform's version. Both
 * caches are mutable, so the const getters can refresh them.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TintGroup.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpriteRendererDef def)
    : Renderer(std::move(def.sortingLayer), def.sortingOrder),
      sprite_(std::move(def.sprite)),
      flipX_(def.flipX),
      flipY_(def.flipY) {
    // Goes through the setters so a definition gets the same checks as later changes; a scale that
    // is not finite leaves the default of 1 x 1.
    SetColor(def.color);
    SetScale(def.scale);
}

void SpriteRenderer::SetSprite(std::string id) {
    if (id != sprite_) {
        sprite_ = std::move(id);
        // The library's version starts at 1 and only rises, so 0 never matches and the next
        // SpriteIndex call resolves the new id.
        spriteVersion_ = 0;
    }
}

void SpriteRenderer::SetColor(Color color) {
    if (!color.IsValid()) {
        Log::Error("sprite \"" + sprite_ + "\" colour outside 0-1; clamped");
    }
    color_ = color.Clamped();
}

void SpriteRenderer::SetScale(glm::vec2 scale) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) {
        Log::Error("sprite \"" + sprite_ + "\" scale is not a number; kept");
        return;
    }
    scale_ = scale;
}

int SpriteRenderer::SpriteIndex() const {
    if (sprite_.empty()) {
        return -1;
    }
    SpriteLibrary& library = System().Sprites();
    if (spriteVersion_ != library.Version()) {
        spriteIndex_ = library.Resolve(sprite_);
        // Read after Resolve, which may itself register waiting sets and raise the version; an
        // earlier reading would cause a needless second resolve.
        spriteVersion_ = library.Version();
    }
    return spriteIndex_;
}

const TintGroup* SpriteRenderer::Group() const {
    RenderSystem& system = System();
    if (!system.HasTintGroups()) {
        return nullptr;
    }
    const uint64_t version = GetTransform().Version();
    if (groupEpoch_ != system.TintEpoch() || groupTransformVersion_ != version) {
        groupEpoch_ = system.TintEpoch();
        groupTransformVersion_ = version;
        group_ = nullptr;
        // The walk starts at this object and goes up through its parents, so the nearest enabled
        // group wins and groups further up are not combined with it.
        for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
            if (TintGroup* found = object->GetComponent<TintGroup>(); found != nullptr && found->Enabled()) {
                group_ = found;
                break;
            }
        }
    }
    const TintGroup* group = group_.Get();
    // Tested on every call, not just when the cache is refilled; a cached group that fails it
    // gives no tint.
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

Color SpriteRenderer::DrawnColor() const {
    const TintGroup* group = Group();
    return group != nullptr ? color_ * group->GetColor() : color_;
}

void SpriteRenderer::AppendTo(RenderList& list) {
    const int index = SpriteIndex();
    if (index < 0) {
        return;
    }
    RenderItem item = MakeItem(RenderItemKind::Sprite);
    // A flip is a negative scale: scale (2, 3) with flipX becomes (-2, 3), mirroring the drawing
    // about its own origin.
    const glm::vec2 mirror{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f};
    item.transform = WorldPlacement() * Affine2D::Scaling(scale_ * mirror);
    item.color = DrawnColor();
    item.spriteIndex = index;
    item.drawing = &System().Sprites().Get(index);
    list.items.push_back(item);
}

}  // namespace engine
