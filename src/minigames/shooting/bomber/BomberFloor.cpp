/*
 * Keeps a hazard count per tile and switches the tile's marker when the count leaves zero or
 * returns to it. Tiles are numbered from 0 at the bottom left with the floor centred on the
 * origin, and TileAt and CentreOf convert between index and position. Awake sizes the counts;
 * until then marks are ignored and no tile is safe.
 */
#include "minigames/shooting/bomber/BomberFloor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "minigames/shooting/bomber/BomberTuning.h"

namespace minigames {

namespace {

bool Valid(int tile) {
    return tile >= 0 && tile < kBomber.columns * kBomber.rows;
}

}  // namespace

int BomberFloor::TileAt(glm::vec2 at) {
    const float left = -0.5f * kBomber.tile * static_cast<float>(kBomber.columns);
    const float bottom = -0.5f * kBomber.tile * static_cast<float>(kBomber.rows);
    // Rounds down before the cast: a plain cast takes -0.4 to 0 and would put a point just left of
    // the floor in column 0.
    const int column = static_cast<int>(std::floor((at.x - left) / kBomber.tile));
    const int row = static_cast<int>(std::floor((at.y - bottom) / kBomber.tile));
    if (column < 0 || column >= kBomber.columns || row < 0 || row >= kBomber.rows) {
        return -1;
    }
    return row * kBomber.columns + column;
}

glm::vec2 BomberFloor::CentreOf(int tile) {
    const int column = tile % kBomber.columns;
    const int row = tile / kBomber.columns;
    // With 7 columns, column 3 gives 3 - 3 = 0, the middle.
    return {kBomber.tile * (static_cast<float>(column) - 0.5f * static_cast<float>(kBomber.columns - 1)),
            kBomber.tile * (static_cast<float>(row) - 0.5f * static_cast<float>(kBomber.rows - 1))};
}

void BomberFloor::Awake() {
    hazards_.assign(static_cast<size_t>(kBomber.columns * kBomber.rows), 0);
}

void BomberFloor::MarkUnsafe(int tile) {
    if (!Valid(tile) || hazards_.empty()) {
        return;
    }
    if (hazards_[static_cast<size_t>(tile)]++ == 0 && static_cast<size_t>(tile) < markers.size()) {
        engine::SetActive(markers[static_cast<size_t>(tile)], false);
    }
}

void BomberFloor::MarkSafe(int tile) {
    // A count at zero stays there, so a surplus call cannot cancel a later hazard.
    if (!Valid(tile) || hazards_.empty() || hazards_[static_cast<size_t>(tile)] == 0) {
        return;
    }
    if (--hazards_[static_cast<size_t>(tile)] == 0 && static_cast<size_t>(tile) < markers.size()) {
        engine::SetActive(markers[static_cast<size_t>(tile)], true);
    }
}

bool BomberFloor::IsSafe(int tile) const {
    return Valid(tile) && !hazards_.empty() && hazards_[static_cast<size_t>(tile)] == 0;
}

}  // namespace minigames
