#pragma once

#include "engine/core/Component.h"

namespace engine {

struct CanvasGroupDef {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades, locks or lets pointers through a whole panel: everything under its object takes its alpha,
// is not interactable when it is not, and is not hit when it does not block raycasts.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(CanvasGroupDef def = {});

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
