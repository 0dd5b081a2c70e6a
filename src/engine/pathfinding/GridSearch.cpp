/*
 * Finds grid paths with A*, using a queue ordered by cost so far plus estimate, and flat arrays
 * with one entry per cell. FindPath first moves the start onto a free cell through
 * NearestWalkable, then searches until it takes the goal from the queue or runs out of cells. It
 * remembers the closed cell with the lowest estimate, and the path is traced back from there when
 * the goal was not reached.
 */
#include "engine/pathfinding/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

// The cost between two cells if nothing were in the way: diagonal steps for the shorter side,
// straight ones for the rest. For dx = 3 and dy = 1 that is 4 - 0.586 = 3.414, two straight steps
// and one diagonal.
float Octile(const glm::ivec2& a, const glm::ivec2& b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return static_cast<float>(dx + dy) + (kDiagonal - 2.0f) * static_cast<float>(std::min(dx, dy));
}

struct Open {
    float f;
    float h;
    uint32_t order;  // earlier first among equals
    int cell;
    // Used with std::greater, this makes the priority queue give the lowest f first. On a tie the
    // cell nearer the goal wins, then the one pushed earlier, which makes the order the same on
    // every run.
    bool operator>(const Open& other) const {
        if (f != other.f) {
            return f > other.f;
        }
        if (h != other.h) {
            return h > other.h;
        }
        return order > other.order;
    }
};

}  // namespace

// Checks the whole grid by straight-line distance when the cell itself is blocked or outside.
// Among equally near cells the first one met stays, the lowest row and then the lowest column.
glm::ivec2 GridSearch::NearestWalkable(const GridCells& grid, const glm::ivec2& cell) {
    if (grid.Walkable(cell)) {
        return cell;
    }
    glm::ivec2 best(-1);
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const glm::ivec2 candidate(x, y);
            const float distance = glm::length(glm::vec2(candidate - cell));
            if (grid.Walkable(candidate) && distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::vector<glm::ivec2> GridSearch::FindPath(const GridCells& grid, glm::ivec2 start, glm::ivec2 goal) {
    start =
        NearestWalkable(grid, glm::clamp(start, glm::ivec2(0), glm::ivec2(grid.width - 1, grid.height - 1)));
    if (start.x < 0) {
        return {};
    }
    // Unlike the start, the goal may stay on a blocked cell. It is then never entered, so the
    // search visits every cell it can reach before settling for the nearest.
    goal = glm::clamp(goal, glm::ivec2(0), glm::ivec2(grid.width - 1, grid.height - 1));
    const int count = grid.width * grid.height;
    auto index = [&grid](const glm::ivec2& c) {
        return c.y * grid.width + c.x;
    };
    auto cellAt = [&grid](int i) {
        return glm::ivec2(i % grid.width, i / grid.width);
    };
    std::vector<float> cost(static_cast<size_t>(count), std::numeric_limits<float>::max());
    std::vector<int> from(static_cast<size_t>(count), -1);
    std::vector<uint8_t> closed(static_cast<size_t>(count), 0);
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    uint32_t order = 0;
    const int startIndex = index(start);
    cost[static_cast<size_t>(startIndex)] = 0.0f;
    open.push({Octile(start, goal), Octile(start, goal), order++, startIndex});
    int nearest = startIndex;  // the cell closest to the goal seen so far, for an unreachable goal
    float nearestH = Octile(start, goal);
    static constexpr glm::ivec2 kSteps[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                             {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    while (!open.empty()) {
        const Open current = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it is found; the older, dearer entries
        // stay in the queue and are dropped here.
        if (closed[static_cast<size_t>(current.cell)] != 0) {
            continue;
        }
        closed[static_cast<size_t>(current.cell)] = 1;
        if (current.h < nearestH) {
            nearestH = current.h;
            nearest = current.cell;
        }
        const glm::ivec2 here = cellAt(current.cell);
        // The estimate does not exceed the real cost, so the goal's route is final once it is
        // taken from the queue, not when it is first pushed.
        if (here == goal) {
            nearest = current.cell;
            break;
        }
        for (const glm::ivec2& step : kSteps) {
            const glm::ivec2 next = here + step;
            if (!grid.Walkable(next)) {
                continue;
            }
            const bool diagonal = step.x != 0 && step.y != 0;
            // Going (1, 1) from (2, 2) needs both (3, 2) and (2, 3) free.
            if (diagonal &&
                (!grid.Walkable({here.x + step.x, here.y}) || !grid.Walkable({here.x, here.y + step.y}))) {
                continue;
            }
            const int nextIndex = index(next);
            const float tentative = cost[static_cast<size_t>(current.cell)] + (diagonal ? kDiagonal : 1.0f);
            // Cells not seen yet hold the largest float, so the first route to them is always
            // accepted.
            if (tentative < cost[static_cast<size_t>(nextIndex)]) {
                cost[static_cast<size_t>(nextIndex)] = tentative;
                from[static_cast<size_t>(nextIndex)] = current.cell;
                const float h = Octile(next, goal);
                open.push({tentative + h, h, order++, nextIndex});
            }
        }
    }
    std::vector<glm::ivec2> path;
    // The start is the one cell on the route with no predecessor, so its -1 ends the walk. The
    // cells come out last to first, hence the reverse.
    for (int at = nearest; at != -1; at = from[static_cast<size_t>(at)]) {
        path.push_back(cellAt(at));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

float GridSearch::Length(const std::vector<glm::ivec2>& cells) {
    float length = 0.0f;
    // Measured in cells, not world units; an empty path or a single cell gives 0.
    for (size_t i = 1; i < cells.size(); ++i) {
        length += glm::length(glm::vec2(cells[i] - cells[i - 1]));
    }
    return length;
}

}  // namespace engine
