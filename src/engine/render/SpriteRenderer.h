#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TintGroup;

struct SpriteRendererDef {
    std::string sprite{};  // an id of the sprite library; empty draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    glm::vec2 scale{1.0f, 1.0f};  // drawing units to the object's units
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// Draws one sprite drawing at its object, tinted by its colour (and by the tint group of the
// figure it belongs to, if any), mirrored by the flips.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(SpriteRendererDef def = {});

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string id);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    glm::vec2 Scale() const { return scale_; }
    void SetScale(glm::vec2 scale);

    // The library index of the sprite (the placeholder's for an unknown id), or -1 for no sprite.
    int SpriteIndex() const;
    // The colour drawn: own colour times the tint group's.
    Color DrawnColor() const;

    void AppendTo(RenderList& list) override;

private:
    const TintGroup* Group() const;

    std::string sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    glm::vec2 scale_{1.0f};
    mutable int spriteIndex_ = -1;
    mutable uint64_t spriteVersion_ = 0;
    mutable Ref<TintGroup> group_;
    mutable uint64_t groupTransformVersion_ = 0;
    mutable uint64_t groupEpoch_ = 0;
};

}  // namespace engine
