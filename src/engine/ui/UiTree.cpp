/*
 * Flattens the canvas hierarchy into an array of nodes in drawing order, with their graphics
 * packed into a second array that nodes refer to by range. Build picks and sorts the root
 * canvases, and Walk descends each one, handing down frame, clip, alpha and raycast state. Raycast
 * and Find read the last Build, so later changes to the hierarchy do not show until the next.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A canvas nested in another is reached by the walk from its root; starting from it as well would
// list its elements twice.
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UiTree::Build(const std::vector<Canvas*>& canvases, const std::vector<const RectTransform*>& viewports) {
    nodes_.clear();
    graphics_.clear();
    // Borrowed for the length of this call so Walk need not pass it along; cleared at the end so
    // no pointer to the caller's vector remains.
    viewports_ = &viewports;
    roots_.clear();
    for (const Canvas* canvas : canvases) {
        if (!HasCanvasAbove(canvas->GetGameObject())) {
            roots_.push_back(canvas);
        }
    }
    // Sequence settles equal sort orders, since std::sort alone promises no order for ties.
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder()
                                                : a->Sequence() < b->Sequence();
    });
    for (const Canvas* canvas : roots_) {
        Walk(canvas->GetGameObject(), *canvas, Canvas::RootRect(), Affine2D{}, false, Rect{}, 1.0f, true,
             true);
    }
    viewports_ = nullptr;
}

void UiTree::Walk(GameObject& object, const Canvas& canvas, const Rect& parentRect,
                  const Affine2D& parentToCanvas, bool clipped, const Rect& clip, float alpha, bool blocks,
                  bool isRoot) {
    // Leaves out the whole subtree, not just this object.
    if (!object.ActiveSelf()) {
        return;
    }
    UiNode node;
    node.object = &object;
    node.canvas = &canvas;
    node.rect = parentRect;
    node.toCanvas = parentToCanvas;
    // A root takes the canvas rect as given, and an object without a RectTransform shares its
    // parent's rect and frame.
    const RectTransform* rect = isRoot ? nullptr : object.GetComponent<RectTransform>();
    if (rect != nullptr) {
        node.toCanvas = parentToCanvas * rect->ToParent(parentRect);
        node.rect = rect->RectIn(parentRect);
    }
    node.firstGraphic = graphics_.size();
    // Straight over the components: this runs for every element each frame and must not allocate.
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Both are this call's own copies, so the change reaches this node and its descendants
            // but not its siblings. Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
        } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            graphics_.push_back(graphic);
            node.hittable = node.hittable || graphic->RaycastTarget();
        }
    }
    node.clipped = clipped;
    node.clip = clip;
    node.alpha = alpha;
    node.blocksRaycasts = blocks;
    node.graphicCount = graphics_.size() - node.firstGraphic;
    nodes_.push_back(node);

    bool childClipped = clipped;
    Rect childClip = clip;
    // Clipping starts with the viewport's children, not the viewport itself. Inside another
    // viewport the two areas are intersected, so an inner one cannot show more than the outer.
    if (rect != nullptr && std::find(viewports_->begin(), viewports_->end(), rect) != viewports_->end()) {
        const Rect bounds = node.rect.BoundsUnder(node.toCanvas);
        childClip = clipped ? clip.Intersect(bounds) : bounds;
        childClipped = true;
    }
    const Rect ownRect = node.rect;
    const Affine2D ownToCanvas = node.toCanvas;
    for (Transform* child : object.GetTransform().Children()) {
        Walk(child->Owner(), canvas, ownRect, ownToCanvas, childClipped, childClip, alpha, blocks, false);
    }
}

GameObject* UiTree::Raycast(glm::vec2 point) const {
    // Last drawn is on top, so the first hit from the back of the array wins.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const UiNode& node = *it;
        if (!node.hittable || !node.blocksRaycasts || (node.clipped && !node.clip.Contains(point))) {
            continue;
        }
        // An element scaled to nothing covers nothing.
        if (node.toCanvas.Determinant() != 0.0f && node.rect.Contains(node.toCanvas.Inverse().Apply(point))) {
            return node.object;
        }
    }
    return nullptr;
}

// A linear search; the returned pointer is into nodes_ and holds only until the next Build.
const UiNode* UiTree::Find(const GameObject& object) const {
    for (const UiNode& node : nodes_) {
        if (node.object == &object) {
            return &node;
        }
    }
    return nullptr;
}

}  // namespace engine
