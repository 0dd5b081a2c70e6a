/*
 * Scales a drawing's box to the item's rect (2 wide into 10 wide is 5 times), then moves it to the
 * rect's centre.
 */
#include "engine/ui/UiList.h"

#include "engine/render/Drawing.h"

namespace engine {

Affine2D UiItem::DrawingTransform() const {
    const glm::vec2 box = drawing != nullptr ? drawing->size : glm::vec2(1.0f);
    return transform * Affine2D::Translation(rect.Center()) * Affine2D::Scaling(rect.Size() / box);
}

}  // namespace engine
