#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Thick polylines as triangle strips: two vertices per point, left and right of the direction of
// travel, joined by mitres that are cut short at sharp turns so they never spike.
class Stroker {
public:
    static constexpr float kMiterLimit = 2.0f;

    struct Output {
        std::vector<glm::vec2> positions{};  // left, right for each kept point
        std::vector<uint32_t> indices{};     // into positions
        std::vector<uint32_t> kept{};        // the source point of each pair
        void Clear() {
            positions.clear();
            indices.clear();
            kept.clear();
        }
    };

    // The offset at `p` of a line's left edge (for a half width of 1) where it turns from
    // `previous` to `next`: the mitre, cut short at `kMiterLimit`.
    static glm::vec2 Miter(glm::vec2 previous, glm::vec2 p, glm::vec2 next);

    // Appends the strip of `points` to `out`; `halfWidths` holds one value for every point, or a
    // single value for all. Repeated points are dropped; fewer than two distinct points draw nothing.
    static void Stroke(std::span<const glm::vec2> points, std::span<const float> halfWidths, bool closed,
                       Output& out);
};

}  // namespace engine
