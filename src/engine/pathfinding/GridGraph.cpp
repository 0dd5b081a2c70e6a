/*
 * Turns the colliders inside a rectangle into a grid of free and blocked cells and answers path
 * requests in world points. Scan checks the scene data, sizes the grid and probes each cell;
 * FindPath maps both ends to cells, lets GridSearch find the route and thins it to its corners.
 * Start, SetWalkable and FindPath each scan only when no scan has been made yet. Enabled graphs
 * share one static list, from which Active picks.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool IsWall(const Collider2D& collider) {
    if (collider.IsTrigger()) {
        return false;
    }
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return body == nullptr || body->Type() == BodyType::Static;
}

// Whether the path changes direction at b: corners are kept, cells along a straight run are not.
bool Turns(const glm::ivec2& a, const glm::ivec2& b, const glm::ivec2& c) {
    return b - a != c - b;
}

}  // namespace

GridGraph::~GridGraph() {
    // Erasing a pointer that OnDisable already took out does nothing.
    std::erase(Graphs(), this);
}

std::vector<GridGraph*>& GridGraph::Graphs() {
    static std::vector<GridGraph*> graphs;
    return graphs;
}

GridGraph* GridGraph::Active() {
    return Graphs().empty() ? nullptr : Graphs().front();
}

void GridGraph::OnEnable() {
    // The list is in the order of enabling, so a graph that is switched off and on again goes
    // behind the others.
    Graphs().push_back(this);
}

void GridGraph::OnDisable() {
    std::erase(Graphs(), this);
}

void GridGraph::Start() {
    // A path request or SetWalkable may have scanned before this; a second scan would undo the
    // cells set by hand.
    if (scanOnStart && !scanned_) {
        Scan();
    }
}

void GridGraph::CheckSceneData() {
    const std::string name = "grid graph on \"" + GetGameObject().Name() + "\"";
    if (!std::isfinite(cellSize) || cellSize < 0.01f) {
        Log::Warning(name + " has a cell size of " + std::to_string(cellSize) + "; using 0.5");
        cellSize = 0.5f;
    }
    if (!std::isfinite(clearance) || clearance < 0.0f) {
        Log::Warning(name + " has a clearance of " + std::to_string(clearance) + "; using 0");
        clearance = 0.0f;
    }
    // Taken per axis, so when only x is reversed, only x changes.
    const glm::vec2 low = glm::min(boundsMin, boundsMax);
    const glm::vec2 high = glm::max(boundsMin, boundsMax);
    if (low != boundsMin) {
        Log::Warning(name + " has its bounds the wrong way round; swapped");
    }
    boundsMin = low;
    boundsMax = high;
}

void GridGraph::Scan() {
    CheckSceneData();
    scanned_ = true;
    const glm::vec2 extent = boundsMax - boundsMin;
    // The 1e-4 keeps rounding from adding a column: an extent of 20 with cells of 0.5 gives 40,
    // while 20.2 gives 41, the last one reaching past boundsMax.
    cells_.width = std::max(1, static_cast<int>(std::ceil(extent.x / cellSize - 1e-4f)));
    cells_.height = std::max(1, static_cast<int>(std::ceil(extent.y / cellSize - 1e-4f)));
    // Every scan starts from all cells free, so what SetWalkable changed before is lost.
    cells_.walkable.assign(static_cast<size_t>(cells_.width * cells_.height), 1);
    // Smaller than the cell, so a wall that only touches a cell's edge leaves it free; the margin is
    // wider than the skin Box2D keeps around polygons.
    const float probe = cellSize * 0.9f - 0.02f + 2.0f * clearance;
    // With cells of 0.5 and no clearance the probe is 0.43 wide; a clearance of 0.2 makes it 0.83,
    // which is 0.2 more on each side.
    for (int y = 0; y < cells_.height; ++y) {
        for (int x = 0; x < cells_.width; ++x) {
            for (const Collider2D* collider :
                 Physics2D::OverlapBoxAll(CenterOf({x, y}), glm::vec2(probe), 0.0f, wallLayers)) {
                if (IsWall(*collider)) {
                    cells_.walkable[static_cast<size_t>(y * cells_.width + x)] = 0;
                    break;
                }
            }
        }
    }
}

glm::ivec2 GridGraph::CellOf(const glm::vec2& point) const {
    // Floor, not a plain cast, so points below the bounds get negative cells: with boundsMin at
    // -10 and cells of 0.5, x = -10.2 gives -1 where a cast would give 0.
    const glm::vec2 local = (point - boundsMin) / cellSize;
    return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

glm::vec2 GridGraph::CenterOf(const glm::ivec2& cell) const {
    return boundsMin + (glm::vec2(cell) + 0.5f) * cellSize;
}

void GridGraph::SetWalkable(const glm::ivec2& cell, bool walkable) {
    // Without this, the first scan would come later and overwrite the change.
    if (!scanned_) {
        Scan();
    }
    if (cells_.Inside(cell)) {
        cells_.walkable[static_cast<size_t>(cell.y * cells_.width + cell.x)] = walkable ? 1 : 0;
    }
}

std::vector<glm::vec2> GridGraph::FindPath(const glm::vec2& from, const glm::vec2& to) {
    if (!scanned_) {
        Scan();
    }
    // Not clamped to the grid: a target outside it never equals the last cell found, so the path
    // then ends at a cell centre.
    const glm::ivec2 goal = CellOf(to);
    const std::vector<glm::ivec2> cells = GridSearch::FindPath(cells_, CellOf(from), goal);
    if (cells.empty()) {
        return {};
    }
    // The start is where the walker already is, give or take what it moved since asking.
    std::vector<glm::vec2> points;
    // Skips the first and last cells. For (0,0), (1,0), (2,0), (3,1) only (2,0) is a corner; the
    // end point is added after the loop.
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        if (Turns(cells[i - 1], cells[i], cells[i + 1])) {
            points.push_back(CenterOf(cells[i]));
        }
    }
    // The goal itself when its cell was reached, else the middle of the nearest cell reached.
    points.push_back(cells.back() == goal && cells_.Walkable(goal) ? to : CenterOf(cells.back()));
    return points;
}

}  // namespace engine
