/*
 * Turns anchors, pivot, offset and size delta into rectangles, and local scale and rotation into a
 * map up to the canvas. Nothing is cached: each query finds the topmost canvas, recurses up to it
 * and resolves back down, so it reflects the hierarchy at that moment and costs a walk up the
 * parents. A rect is given in its parent's frame, before the element's own turn and scale;
 * toCanvas carries those separately, and CanvasBounds combines the two.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

struct Resolved {
    Rect rect;
    Affine2D toCanvas;
};

// The topmost canvas above (or at) an object, or nullptr.
const GameObject* CanvasRoot(const GameObject& object) {
    const GameObject* root = nullptr;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Canvas>() != nullptr) {
            // Keeps climbing after a match, so with nested canvases the outermost one wins.
            root = node;
        }
    }
    return root;
}

// The rect of `node` below `root` (the canvas's own rect at the root), parents first.
Resolved ResolveBelow(const GameObject* node, const GameObject* root) {
    // A null node means the walk ran out of parents without meeting a canvas; such objects are
    // laid out against the canvas root rect too.
    if (node == nullptr || node == root) {
        return Resolved{Canvas::RootRect(), Affine2D{}};
    }
    Resolved resolved = ResolveBelow(node->Parent(), root);
    // Objects without a RectTransform pass their parent's rect on unchanged.
    if (const auto* rect = node->GetComponent<RectTransform>()) {
        // Both calls need the parent's rect, so the map must be extended before rect is
        // overwritten. The child's map stands on the right because it applies first.
        resolved.toCanvas = resolved.toCanvas * rect->ToParent(resolved.rect);
        resolved.rect = rect->RectIn(resolved.rect);
    }
    return resolved;
}

Resolved Resolve(const GameObject& object, bool stopAtParent) {
    const GameObject* root = CanvasRoot(object);
    // The canvas object answers with the root rect even when its parent is asked for; starting
    // above it would never meet root.
    if (&object == root) {
        return ResolveBelow(root, root);
    }
    return ResolveBelow(stopAtParent ? object.Parent() : &object, root);
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

RectTransform::RectTransform(RectTransformDef def)
    : anchorMin_(Checked(def.anchorMin, glm::vec2(0.5f), "anchor")),
      anchorMax_(Checked(def.anchorMax, glm::vec2(0.5f), "anchor")),
      pivot_(Checked(def.pivot, glm::vec2(0.5f), "pivot")),
      anchoredPosition_(Checked(def.anchoredPosition, glm::vec2(0.0f), "position")),
      sizeDelta_(Checked(def.sizeDelta, glm::vec2(100.0f), "size")) {}

// One bad component rejects the whole vector. Setters pass the current value as the fallback, so a
// NaN or infinity leaves the field as it was.
glm::vec2 RectTransform::Checked(glm::vec2 value, glm::vec2 fallback, const char* what) {
    if (!Finite(value)) {
        Log::Error(std::string("rect ") + what + " is not a number; " + std::to_string(fallback.x) + ", " +
                   std::to_string(fallback.y) + " used");
        return fallback;
    }
    return value;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    anchorMin_ = Checked(anchor, anchorMin_, "anchor");
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    anchorMax_ = Checked(anchor, anchorMax_, "anchor");
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = Checked(pivot, pivot_, "pivot");
}
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = Checked(position, anchoredPosition_, "position");
}
void RectTransform::SetSizeDelta(glm::vec2 size) {
    sizeDelta_ = Checked(size, sizeDelta_, "size");
}

void RectTransform::Stretch() {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    anchoredPosition_ = glm::vec2(0.0f);
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 low = parentRect.min + anchorMin_ * parentSize;
    const glm::vec2 high = parentRect.min + anchorMax_ * parentSize;
    const glm::vec2 size = (high - low) + sizeDelta_;
    // On one axis, a parent from 0 to 400, anchors 0.25 and 0.75, size delta 20, pivot 0.5 and
    // offset 10 give a span of 100 to 300, a size of 220, a pivot at 210 and a rect from 100 to
    // 320.
    const glm::vec2 pivotPoint = low + (high - low) * pivot_ + anchoredPosition_;
    return Rect::FromMinSize(pivotPoint - pivot_ * size, size);
}

Affine2D RectTransform::ToParent(const Rect& parentRect) const {
    const Rect rect = RectIn(parentRect);
    const glm::vec2 pivotPoint = rect.min + pivot_ * rect.Size();
    const Transform& transform = GetTransform();
    const glm::mat3 rotation = glm::mat3_cast(transform.LocalRotation());
    const glm::vec3 scale = transform.LocalScale();
    const Affine2D turn{glm::vec2(rotation[0]) * scale.x, glm::vec2(rotation[1]) * scale.y, glm::vec2(0.0f)};
    // Read from the right: the pivot moves to the origin, the turn and scale apply, and it moves
    // back, so the pivot stays put. Scale 2 about 210 sends 100 to -10.
    return Affine2D::Translation(pivotPoint) * turn * Affine2D::Translation(-pivotPoint);
}

Rect RectTransform::GetRect() const {
    return Resolve(GetGameObject(), false).rect;
}

Affine2D RectTransform::ToCanvas() const {
    return Resolve(GetGameObject(), false).toCanvas;
}

Rect RectTransform::ParentRect() const {
    return Resolve(GetGameObject(), true).rect;
}

Rect RectTransform::CanvasBounds() const {
    const Resolved resolved = Resolve(GetGameObject(), false);
    return resolved.rect.BoundsUnder(resolved.toCanvas);
}

Canvas* RectTransform::GetCanvas() const {
    const GameObject* root = CanvasRoot(GetGameObject());
    return root != nullptr ? root->GetComponent<Canvas>() : nullptr;
}

}  // namespace engine
