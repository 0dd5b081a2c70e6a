#pragma once

#include "engine/render/Drawing.h"
#include "engine/sdl/ShapeMesh.h"

namespace engine {

// Turns a sprite drawing into triangles in drawing units: fills, outlines outside the shape's edge
// (the shape keeps its size; an arc's outline is centred on its edges), and strokes. Curves get as many
// segments as a drawing shown at `pixelsPerUnit` needs to look round, so one drawing is tessellated once per
// level of detail.
class Tessellator {
public:
    // How far a curve's chord may stray from the true curve, in pixels.
    static constexpr float kTolerancePixels = 0.5f;

    static ShapeMesh Build(const Drawing& drawing, float pixelsPerUnit);
    // Segments of a full circle of this radius on screen.
    static int CircleSegments(float radiusPixels);
};

}  // namespace engine
