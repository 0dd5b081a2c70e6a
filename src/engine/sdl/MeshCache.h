#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/ShapeMesh.h"

namespace engine {

class SpriteLibrary;

// Tessellated sprite drawings, one per drawing and level of detail (pixels per drawing unit, in
// powers of two), built on first use and again when the game replaces the drawing.
class MeshCache {
public:
    static constexpr int kLevels = 14;

    static int Level(float pixelsPerUnit);
    const ShapeMesh& Get(const SpriteLibrary& library, int spriteIndex, float pixelsPerUnit);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        uint64_t revision = 0;
        std::array<std::unique_ptr<ShapeMesh>, kLevels> levels{};
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
