/*
 * Turns a box given by its centre and half sizes into a four-corner polygon, counter-clockwise for
 * positive half sizes.
 */
#include "engine/physics/detail/ShapeSet.h"

namespace engine::physics2d {

void ShapeSet::AddBox(const glm::vec2& center, const glm::vec2& halfExtents) {
    const glm::vec2 h = halfExtents;
    polygons.push_back({center + glm::vec2(-h.x, -h.y), center + glm::vec2(h.x, -h.y),
                        center + glm::vec2(h.x, h.y), center + glm::vec2(-h.x, h.y)});
}

}  // namespace engine::physics2d
