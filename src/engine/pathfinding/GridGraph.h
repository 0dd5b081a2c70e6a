#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/pathfinding/GridSearch.h"

namespace engine {

// The walkable grid of a scene, made from its walls: a cell is blocked when a solid collider that
// does not move (no body, or a static one) on the wall layers overlaps it, grown by the clearance.
// Its fields are scene data; the grid is scanned when the graph starts (or, with `scanOnStart`
// off, when a path is first asked for), and again on Scan(). Cells() and IsWalkable() answer for
// the last scan.
class GridGraph final : public Component {
public:
    glm::vec2 boundsMin{-10.0f, -10.0f};
    glm::vec2 boundsMax{10.0f, 10.0f};
    float cellSize = 0.5f;
    uint32_t wallLayers = 0xFFFFFFFFu;
    float clearance = 0.0f;  // how far a walker keeps from walls, its own radius
    // Off for a scene whose walls stand still from start to end, where a grid made late is the
    // same: a round in which nobody asks for a path never pays for the scan.
    bool scanOnStart = true;

    ~GridGraph() override;
    // The first graph switched on in the scene, for walkers that are not given one.
    static GridGraph* Active();

    void Scan();
    const GridCells& Cells() const { return cells_; }
    glm::ivec2 CellOf(const glm::vec2& point) const;
    glm::vec2 CenterOf(const glm::ivec2& cell) const;
    bool IsWalkable(const glm::ivec2& cell) const { return cells_.Walkable(cell); }
    // Game code may open and close cells (a door) without a new scan.
    void SetWalkable(const glm::ivec2& cell, bool walkable);
    // The world points to walk through from `from` to `to`: the corners of the grid path (not the start
    // itself), the last one `to` when it can be reached, else the reachable point nearest it. Empty
    // when there is no free cell.
    std::vector<glm::vec2> FindPath(const glm::vec2& from, const glm::vec2& to);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CheckSceneData();
    static std::vector<GridGraph*>& Graphs();

    GridCells cells_;
    bool scanned_ = false;
};

}  // namespace engine
