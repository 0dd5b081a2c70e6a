#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Walkable cells of a grid, row by row from the lower left.
struct GridCells {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> walkable;

    bool Inside(const glm::ivec2& cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
    }
    bool Walkable(const glm::ivec2& cell) const {
        return Inside(cell) && walkable[static_cast<size_t>(cell.y * width + cell.x)] != 0;
    }
};

// A* over a grid with moves to the eight neighbours. A diagonal move needs both cells beside it
// free, so paths never cut the corner of a wall. Costs are 1 along an axis and the square root of
// 2 across, with the octile distance as the estimate; among equal choices the search always takes
// the same one, so the same grid gives the same path.
class GridSearch {
public:
    // Cells from start to goal, both included. A goal that cannot be reached gives the path to the
    // reachable cell nearest to it; a start on a wall is moved to the nearest free cell first.
    // Empty when the grid has no free cell.
    static std::vector<glm::ivec2> FindPath(const GridCells& grid, glm::ivec2 start, glm::ivec2 goal);
    // The free cell nearest to the given one (itself when free), or (-1, -1) when there is none.
    static glm::ivec2 NearestWalkable(const GridCells& grid, const glm::ivec2& cell);
    static float Length(const std::vector<glm::ivec2>& cells);
};

}  // namespace engine
