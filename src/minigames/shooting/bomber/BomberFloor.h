#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

// The tiled floor and what the bots know of it: a marker on every tile that no warning cell or
// blast covers. Bots sense the markers' layer and walk to the nearest one; a hazard switches the
// marker of its tile off while it lasts (counted, so two hazards on one tile both have to end).
class BomberFloor : public engine::Component {
public:
    static constexpr int kSafeLayer = 20;

    std::vector<engine::ObjectRef> markers;  // one per tile, row by row from the bottom left

    // The tile under a point of the floor, or -1 off the floor.
    static int TileAt(glm::vec2 at);
    static glm::vec2 CentreOf(int tile);

    void MarkUnsafe(int tile);
    void MarkSafe(int tile);
    bool IsSafe(int tile) const;

    void Awake() override;

private:
    std::vector<int> hazards_;
};

}  // namespace minigames
