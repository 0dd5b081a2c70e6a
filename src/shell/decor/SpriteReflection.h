#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace shell {

// What the two reflection components share: a faint copy of the caster's sprite, a child named
// "Reflection", drawn just behind the caster and shifted by `offset` on the ground plane.
class SpriteReflection : public engine::Component {
public:
    int interval = 2;  // re-place the copy every second frame
    bool IsPlane = false;
    engine::Color MyColor = engine::Color::White();  // the copy's colour with IsPlane
    glm::vec2 offset{-0.01f, -0.01f};
    bool IsBoardGame = false;
    int SortingLevel = 0;  // the copy's sorting order with IsBoardGame

    static constexpr int kShadowOrder = -10;
    static constexpr engine::Color kShadowColor = engine::Color::FromBytes(250, 250, 250, 200);

protected:
    void BuildCopy();
    void PlaceCopy();
    bool HasCopy() const { return transShadow.IsValid(); }
    // A frame on which the copy is due to be placed again.
    bool PlacingFrame() const;

    engine::Ref<engine::SpriteRenderer> sprRendCaster;
    engine::Ref<engine::SpriteRenderer> sprRendShadow;
    engine::ObjectRef transCaster;
    engine::ObjectRef transShadow;
};

}  // namespace shell
