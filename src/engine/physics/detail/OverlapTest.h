#pragma once

#include <box2d/box2d.h>

namespace engine::physics2d {

// Whether two Box2D shapes overlap, as b2TestOverlap answers it (skins included), with quick
// answers for the pairs that triggers meet most: circles against circles, segments and polygons.
class OverlapTest {
public:
    static bool Shapes(const b2Shape& a, int32 childA, const b2Transform& poseA, const b2Shape& b,
                       int32 childB, const b2Transform& poseB);
};

}  // namespace engine::physics2d
