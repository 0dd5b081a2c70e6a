/*
 * Turns the world list, the UI list and the debug overlay into triangles in one GeometryBatch,
 * each item painted over the ones before it. Draw stores the letterbox rectangle and the maps from
 * world and canvas to window pixels, and the item methods read these as members. Sprites,
 * particles and images are placed from cached meshes, texts go to the text drawer, and lines,
 * trails and debug outlines to the stroker. DrawOverlay clips to the letterbox Draw stored, so it
 * must follow Draw. Neither of them begins or ends the batch's frame.
 */
#include "engine/sdl/FrameDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugShapes.h"
#include "engine/render/Drawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageFill.h"
#include "engine/sdl/ShapeMesh.h"
#include "engine/ui/UiList.h"

namespace engine {

namespace {

// Pixels per unit along the longer axis: how finely a drawing placed so must be tessellated.
float PixelsPerUnit(const Affine2D& t) {
    return std::max(glm::length(t.xAxis), glm::length(t.yAxis));
}

// Rounds outwards, so pixels that are only partly covered still count: x from 10.2 to 20.5 gives x
// 10 and width 11. Bounds in the wrong order give a size of zero rather than a negative one.
SDL_Rect ToRect(glm::vec2 min, glm::vec2 max) {
    const glm::ivec2 a(glm::floor(min));
    const glm::ivec2 b(glm::ceil(max));
    return SDL_Rect{a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y)};
}

}  // namespace

// Members are built in the order the class declares them, and that order matters: the atlas asks
// the batch how it draws, and the text drawer takes both. The fonts parameter has been moved from
// by then, so the others use the member.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool software)
    : fonts_(std::move(fonts)),
      batch_(renderer, software),
      atlas_(renderer, *fonts_, batch_.DrawsInMemory()),
      text_(batch_, atlas_, *fonts_) {
    // Glyphs already gathered must be drawn before the atlas changes the texture they point into.
    // The lambda holds this, so the drawer has to stay at its address.
    atlas_.SetBeforeChange([this] { batch_.BeforeTextureChange(); });
}

Affine2D FrameDrawer::WorldToWindow(const RenderView& view, const Letterbox& box) {
    const float sx = box.size.x / (2.0f * view.halfWidth);
    const float sy = box.size.y / (2.0f * view.halfHeight);
    const glm::vec2 topLeft{view.center.x - view.halfWidth, view.center.y + view.halfHeight};
    return {{sx, 0.0f}, {0.0f, -sy}, {box.origin.x - topLeft.x * sx, box.origin.y + topLeft.y * sy}};
}

void FrameDrawer::ClipTo(const SDL_Rect& rect) {
    batch_.SetClip(&rect);
}

void FrameDrawer::Draw(const RenderList& world, const UiList& ui, const SpriteLibrary& sprites,
                       const Letterbox& box) {
    // The batch keeps its clip between frames, so the one left by the last item must go before the
    // background is filled.
    batch_.SetClip(nullptr);
    letterbox_ = box.IsEmpty() ? SDL_Rect{} : ToRect(box.origin, box.origin + box.size);
    const glm::ivec2 window = batch_.FrameSize();
    const SDL_Rect whole{0, 0, window.x, window.y};
    SDL_Rect bare{};
    // The clear is needed only where the letterbox leaves part of the window bare. An empty box
    // intersects nothing, so the whole window turns black before the early return.
    if (!SDL_IntersectRect(&whole, &letterbox_, &bare) || !SDL_RectEquals(&bare, &whole)) {
        batch_.Clear(SDL_Color{0, 0, 0, 255});  // black bars
    }
    if (box.IsEmpty()) {
        return;
    }
    batch_.FillRect(letterbox_, ToSdlColor(world.view.background));
    // Shapes that reach past the camera's view would otherwise paint over the bars.
    ClipTo(letterbox_);
    worldToWindow_ = WorldToWindow(world.view, box);
    worldPixelsPerUnit_ = PixelsPerUnit(worldToWindow_);
    for (const RenderItem& item : world.items) {
        DrawWorldItem(item, world, sprites);
    }
    canvasToWindow_ = box.CanvasToWindow();
    for (const UiItem& item : ui.items) {
        if (item.clipped) {
            // A map that flips y swaps the upper and lower corners, so min and max are taken again
            // before rounding.
            const glm::vec2 a = canvasToWindow_.Apply(item.clip.min);
            const glm::vec2 b = canvasToWindow_.Apply(item.clip.max);
            SDL_Rect pixels = ToRect(glm::min(a, b), glm::max(a, b));
            SDL_Rect inside{};
            // An item's clip can only narrow the letterbox. If nothing is left of it, the item is
            // skipped.
            if (!SDL_IntersectRect(&pixels, &letterbox_, &inside)) {
                continue;
            }
            ClipTo(inside);
        } else {
            // This undoes the clip of an item before it. When the clip is already the same the
            // batch returns early, so runs of unclipped items still share one draw.
            ClipTo(letterbox_);
        }
        DrawUiItem(item, sprites);
    }
}

void FrameDrawer::DrawWorldItem(const RenderItem& item, const RenderList& list,
                                const SpriteLibrary& sprites) {
    switch (item.kind) {
        case RenderItemKind::Sprite: {
            // Camera and object scale are combined before the mesh is fetched, so an enlarged or
            // zoomed-in sprite asks for a finer one.
            const Affine2D toWindow = worldToWindow_ * item.transform;
            DrawMesh(meshes_.Get(sprites, item.spriteIndex, PixelsPerUnit(toWindow)), toWindow, item.color);
            break;
        }
        case RenderItemKind::Text:
            if (item.text != nullptr && item.textStyle != nullptr) {
                const TextLook look{item.color, item.textStyle->bold, item.textStyle->outlineColor,
                                    item.textStyle->outlineWidth};
                text_.Draw(*item.text, look, worldToWindow_ * item.transform);
            }
            break;
        case RenderItemKind::Trail:
            // Trails and lines are the same kind of strip; only a line may join its end to its
            // start.
            DrawStrip(list, item, false);
            break;
        case RenderItemKind::Line:
            DrawStrip(list, item, item.loop);
            break;
        case RenderItemKind::Particles: {
            if (item.drawing == nullptr) {
                break;
            }
            // Scales the drawing so that its longer side equals the particle's size: a 2 by 1
            // drawing at size 0.5 is scaled by 0.25 and covers 0.5 by 0.25 units.
            const float across = std::max(item.drawing->size.x, item.drawing->size.y);
            for (uint32_t i = item.first; i < item.first + item.count; ++i) {
                const RenderParticle& particle = list.particles[i];
                // Read from the right: scale, turn about the drawing's own origin, move to the
                // particle's place, then apply the camera. Turning after the move would swing the
                // particle around the world origin.
                const Affine2D toWindow = worldToWindow_ * Affine2D::Translation(particle.position) *
                                          Affine2D::Rotation(particle.rotation) *
                                          Affine2D::Scaling(glm::vec2(particle.size / across));
                DrawMesh(meshes_.Get(sprites, item.spriteIndex, PixelsPerUnit(toWindow)), toWindow,
                         particle.color);
            }
            break;
        }
    }
}

void FrameDrawer::DrawUiItem(const UiItem& item, const SpriteLibrary& sprites) {
    if (item.kind == UiItemKind::Text) {
        if (item.text != nullptr) {
            const TextLook look{item.color, item.bold, item.outlineColor, item.outlineWidth};
            text_.Draw(*item.text, look, canvasToWindow_ * item.TextTransform());
        }
        return;
    }
    // Nothing would show in these cases, and the null test also covers the reads of the drawing's
    // size further down.
    if (item.drawing == nullptr || item.fillAmount <= 0.0f || item.rect.Width() <= 0.0f ||
        item.rect.Height() <= 0.0f) {
        return;
    }
    const Affine2D toWindow = canvasToWindow_ * item.DrawingTransform();
    const ShapeMesh& mesh = meshes_.Get(sprites, item.spriteIndex, PixelsPerUnit(toWindow));
    // A full image needs no cutting, so it takes the plain path, which can hand whole outlines to
    // the batch.
    if (item.fillAmount >= 1.0f) {
        DrawMesh(mesh, toWindow, item.color);
        return;
    }
    // Stretches the drawing over the rectangle but leaves out the item's own transform. The fill
    // is cut in this space, so the cut edge turns and scales with the element.
    const Affine2D toElement =
        Affine2D::Translation(item.rect.Center()) * Affine2D::Scaling(item.rect.Size() / item.drawing->size);
    DrawFilledMesh(mesh, toElement, canvasToWindow_ * item.transform, item, item.color);
}

// Moves each part's vertices to window pixels and offers the batch the whole outline first,
// falling back to the part's triangles when the batch cannot fill outlines itself.
void FrameDrawer::DrawMesh(const ShapeMesh& mesh, const Affine2D& toWindow, const Color& tint) {
    for (const MeshPart& part : mesh.parts) {
        const SDL_Color color = ToSdlColor(part.FinalColor(tint));
        if (color.a == 0 || !ShapeMesh::Draws(part, tint, toWindow, batch_.DrawsInMemory())) {
            continue;
        }
        // Parts have plain colours, so the batch is switched to no texture. This must come before
        // vertices are added, because a switch flushes the batch and empties its vertex list.
        batch_.Use({});
        const glm::vec2 radii = part.CornerRadii(toWindow);
        SDL_Vertex* out = nullptr;
        // The out pointer leads into the batch's own vertex storage and holds only until more
        // vertices are added, so the loop fills it at once.
        const uint32_t first = batch_.AddVertices(static_cast<int>(part.vertexCount), out);
        for (uint32_t i = 0; i < part.vertexCount; ++i) {
            const glm::vec2 p =
                toWindow.Apply(MeshPart::Position(mesh.vertices[part.firstVertex + i], radii));
            out[i] = SDL_Vertex{{p.x, p.y}, color, {0.0f, 0.0f}};
        }
        // True means the batch has taken the outline and emptied its vertices, so adding indices
        // after that would point at nothing. With SDL's renderer both calls return false and leave
        // the vertices for the index loop.
        if (part.convexBand && batch_.FillBand(first, part.vertexCount)) {
            continue;
        }
        if (part.convexRing && batch_.FillConvex(first, part.vertexCount)) {
            continue;
        }
        for (uint32_t i = 0; i < part.indexCount; ++i) {
            // Mesh indices count from the part's first vertex; with first at 40, index 2 becomes
            // 42.
            batch_.AddIndex(first + mesh.indices[part.firstIndex + i]);
        }
    }
}

}  // namespace engine

namespace engine {

// Cuts each triangle of the mesh to the filled regions in element space and only then moves the
// pieces to the window. The outline shortcuts of DrawMesh do not apply, since a cut part no longer
// has its stored outline.
void FrameDrawer::DrawFilledMesh(const ShapeMesh& mesh, const Affine2D& toElement,
                                 const Affine2D& elementToWindow, const UiItem& item, const Color& tint) {
    const ImageFill::Regions shown =
        ImageFill::Shown(item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise, item.rect);
    // Corner radii and the visibility test depend on the whole way to the window, even though the
    // vertices stop in element space for the cut.
    const Affine2D toWindow = elementToWindow * toElement;
    std::array<glm::vec2, ImageFill::kMaxClipped> clipped{};
    for (const MeshPart& part : mesh.parts) {
        const SDL_Color color = ToSdlColor(part.FinalColor(tint));
        if (color.a == 0 || !ShapeMesh::Draws(part, tint, toWindow, batch_.DrawsInMemory())) {
            continue;
        }
        batch_.Use({});
        const glm::vec2 radii = part.CornerRadii(toWindow);
        // Takes whole triangles only. Adding 2 to i, instead of subtracting from the unsigned
        // count, keeps a part without indices from wrapping around.
        for (uint32_t i = 0; i + 2 < part.indexCount; i += 3) {
            std::array<glm::vec2, 3> triangle{};
            for (uint32_t k = 0; k < 3; ++k) {
                const MeshVertex& vertex =
                    mesh.vertices[part.firstVertex + mesh.indices[part.firstIndex + i + k]];
                triangle[k] = toElement.Apply(MeshPart::Position(vertex, radii));
            }
            // One triangle can leave a piece in several regions. If regions overlapped, a
            // translucent tint would be blended twice there.
            for (int r = 0; r < shown.count; ++r) {
                const int count = ImageFill::Clip(triangle, shown.regions[static_cast<size_t>(r)], clipped);
                if (count < 3) {
                    continue;
                }
                const uint32_t first = batch_.VertexCount();
                for (int k = 0; k < count; ++k) {
                    batch_.AddVertex(elementToWindow.Apply(clipped[static_cast<size_t>(k)]), color);
                }
                // Fans out from the first corner, which needs a convex piece: five corners give
                // the triangles 0-1-2, 0-2-3 and 0-3-4.
                for (int k = 1; k + 1 < count; ++k) {
                    batch_.AddTriangle(first, first + static_cast<uint32_t>(k),
                                       first + static_cast<uint32_t>(k + 1));
                }
            }
        }
    }
}

// Points go to window pixels before stroking, so widths are in pixels too. At 100 pixels per unit
// a width of 0.1 gives a half-width of 5, while 0.001 would give 0.05 and is raised to 0.5, one
// pixel in all.
void FrameDrawer::DrawStrip(const RenderList& list, const RenderItem& item, bool closed) {
    points_.clear();
    halfWidths_.clear();
    for (uint32_t i = item.first; i < item.first + item.count; ++i) {
        const RenderPoint& point = list.points[i];
        points_.push_back(worldToWindow_.Apply(point.position));
        // A hairline stays visible however far the camera is.
        halfWidths_.push_back(std::max(0.5f, point.width * worldPixelsPerUnit_ * 0.5f));
    }
    stroke_.Clear();
    Stroker::Stroke(points_, halfWidths_, closed, stroke_);
    // Leaving before Use avoids flushing gathered glyphs for a strip that draws nothing.
    if (stroke_.indices.empty()) {
        return;
    }
    batch_.Use({});
    const uint32_t first = batch_.VertexCount();
    for (size_t i = 0; i < stroke_.positions.size(); ++i) {
        // The stroke holds two positions for each point it kept, so positions 6 and 7 take their
        // colour from kept entry 3. That entry counts within this strip, and item.first makes it
        // an index into the whole list.
        const SDL_Color color = ToSdlColor(list.points[item.first + stroke_.kept[i / 2]].color);
        batch_.AddVertex(stroke_.positions[i], color);
    }
    for (const uint32_t index : stroke_.indices) {
        batch_.AddIndex(first + index);
    }
}

void FrameDrawer::DrawOverlay(const std::vector<DebugShape>& shapes, const std::vector<OverlayLabel>& labels,
                              const RenderView& view, const Letterbox& box, const TextMeasurer& measurer) {
    if (box.IsEmpty()) {
        return;
    }
    // The last UI item may have left a narrower clip.
    ClipTo(letterbox_);
    worldToWindow_ = WorldToWindow(view, box);
    const float lineWidth = 1.0f;
    for (const DebugShape& shape : shapes) {
        points_.clear();
        bool closed = true;
        if (shape.kind == DebugShape::Kind::Circle) {
            const int segments = 32;
            for (int k = 0; k < segments; ++k) {
                // The last point stops one step short of a full turn, because the closed stroke
                // joins it to the first. Steps are 11.25 degrees, so k of 8 is a quarter turn.
                const float angle = 6.2831853f * static_cast<float>(k) / segments;
                points_.push_back(worldToWindow_.Apply(
                    shape.center + shape.radius * glm::vec2(std::cos(angle), std::sin(angle))));
            }
        } else {
            for (const glm::vec2& p : shape.points) {
                points_.push_back(worldToWindow_.Apply(p));
            }
            closed = shape.kind == DebugShape::Kind::Polygon;
        }
        stroke_.Clear();
        // One width serves all points here, in window pixels, so outlines keep their thickness at
        // any zoom.
        Stroker::Stroke(points_, std::span<const float>(&lineWidth, 1), closed, stroke_);
        const SDL_Color color =
            ToSdlColor(shape.role == DebugShape::Role::Trigger ? kTriggerColor : kColliderColor);
        batch_.Use({});
        const uint32_t first = batch_.VertexCount();
        for (const glm::vec2& p : stroke_.positions) {
            batch_.AddVertex(p, color);
        }
        for (const uint32_t index : stroke_.indices) {
            batch_.AddIndex(first + index);
        }
    }
    // Names in canvas-sized letters at their objects, whatever the camera's zoom.
    const float fontSize = 18.0f;
    const TextStyle style{.fontSize = fontSize, .wrap = false, .richText = false};
    // The list only grows, so layouts keep their buffers when fewer labels come; those past the
    // label count are not drawn.
    if (labelLayouts_.size() < labels.size()) {
        labelLayouts_.resize(labels.size());
    }
    const float canvasUnit = box.Scale().y;
    const TextLook look{Color::White(), false, Color::Black(), 2.0f};
    for (size_t i = 0; i < labels.size(); ++i) {
        TextLayout& layout = labelLayouts_[i];
        layout.Build(*labels[i].text, style, glm::vec2(0.0f), measurer);
        const glm::vec2 at = worldToWindow_.Apply(labels[i].world);
        // Only the position comes from the camera; the size comes from the canvas scale, so 18
        // units at a scale of 1.5 make 27 pixels. The y axis is flipped because the window's
        // points down.
        const Affine2D toWindow{{canvasUnit, 0.0f}, {0.0f, -canvasUnit}, at};
        text_.Draw(layout, look, toWindow);
    }
}

}  // namespace engine
