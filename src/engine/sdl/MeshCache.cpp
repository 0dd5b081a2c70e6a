/*
 * Rounds the drawing scale up to a power-of-two level and hands out the mesh cached for that
 * sprite and level, tessellating only when the slot is empty.
 */
#include "engine/sdl/MeshCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/Tessellator.h"

namespace engine {

int MeshCache::Level(float pixelsPerUnit) {
    // Written negated so that NaN also ends at level 0.
    if (!(pixelsPerUnit > 1.0f)) {
        return 0;
    }
    // A scale of 3 gives ceil(1.58) = 2, so Get builds for 4 pixels per unit.
    return std::min(kLevels - 1, static_cast<int>(std::ceil(std::log2(pixelsPerUnit))));
}

const ShapeMesh& MeshCache::Get(const SpriteLibrary& library, int spriteIndex, float pixelsPerUnit) {
    // Meshes sit behind pointers, so growing the vector leaves references handed out earlier
    // valid; a changed revision or Clear ends them.
    if (entries_.size() < static_cast<size_t>(library.Count())) {
        entries_.resize(static_cast<size_t>(library.Count()));
    }
    Entry& entry = entries_[static_cast<size_t>(spriteIndex)];
    const uint64_t revision = library.Revision(spriteIndex);
    if (entry.revision != revision) {
        entry = Entry{};
        entry.revision = revision;
    }
    const int level = Level(pixelsPerUnit);
    std::unique_ptr<ShapeMesh>& mesh = entry.levels[static_cast<size_t>(level)];
    if (mesh == nullptr) {
        mesh = std::make_unique<ShapeMesh>(
            Tessellator::Build(library.Get(spriteIndex), std::ldexp(1.0f, level)));
    }
    return *mesh;
}

}  // namespace engine
