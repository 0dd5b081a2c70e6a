#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// One UI element as laid out now.
struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    Rect rect{};                     // in its own frame
    Affine2D toCanvas{};             // its frame to canvas units
    bool clipped = false;            // inside a scroll view's viewport
    Rect clip{};                     // canvas units
    float alpha = 1.0f;              // of the canvas groups above it
    bool blocksRaycasts = true;
    bool hittable = false;    // has an enabled graphic that is a raycast target
    size_t firstGraphic = 0;  // its enabled graphics, in component order
    size_t graphicCount = 0;
};

// The UI elements of every active canvas in drawing order: canvases by sort order (then creation),
// each depth first, a parent before its children, later siblings after earlier ones. Hit tests
// walk it back to front.
class UiTree {
public:
    void Build(const std::vector<Canvas*>& canvases, const std::vector<const RectTransform*>& viewports);

    const std::vector<UiNode>& Nodes() const { return nodes_; }
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    // The topmost element under a canvas point that pointers hit, or nullptr.
    GameObject* Raycast(glm::vec2 point) const;
    // The node of an object, or nullptr when it is not on an active canvas.
    const UiNode* Find(const GameObject& object) const;

private:
    void Walk(GameObject& object, const Canvas& canvas, const Rect& parentRect,
              const Affine2D& parentToCanvas, bool clipped, const Rect& clip, float alpha, bool blocks,
              bool isRoot);

    std::vector<UiNode> nodes_;
    std::vector<Graphic*> graphics_;
    std::vector<const Canvas*> roots_;
    const std::vector<const RectTransform*>* viewports_ = nullptr;
};

}  // namespace engine
