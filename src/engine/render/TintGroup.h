#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class RenderSystem;

// One tint for every sprite renderer of a figure's parts: each renderer at or under this object
// draws its own colour times the group's, the way a skinned figure's meshes all take one tint.
// The nearest enabled group above a renderer is the one that applies.
class TintGroup : public Component {
public:
    explicit TintGroup(Color color = Color::White());
    ~TintGroup() override;

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* system_;
    bool counted_ = false;
    Color color_;
};

}  // namespace engine
