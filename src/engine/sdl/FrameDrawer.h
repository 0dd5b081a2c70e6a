#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/MeshCache.h"
#include "engine/sdl/Stroker.h"
#include "engine/sdl/TextDrawer.h"

namespace engine {

class FontLibrary;
class SpriteLibrary;
class TextMeasurer;
struct DebugShape;
struct ShapeMesh;
struct UiItem;
struct UiList;

// A name the debug overlay writes at a world point.
struct OverlayLabel {
    glm::vec2 world{0.0f};
    const std::string* text = nullptr;
};

// Rasterises one frame with SDL's 2D renderer: black bars, the camera's background inside the
// letterbox, the sorted world draw list through the main camera, the UI draw list over it and the
// debug overlay on top. Sprite drawings come from the mesh cache and are only placed per instance;
// buffers are kept from frame to frame, so a steady scene allocates nothing.
class FrameDrawer {
public:
    // The debug overlay's outlines.
    static constexpr Color kColliderColor{0.3f, 1.0f, 0.4f, 1.0f};
    static constexpr Color kTriggerColor{1.0f, 0.85f, 0.2f, 1.0f};

    FrameDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool software);

    void Draw(const RenderList& world, const UiList& ui, const SpriteLibrary& sprites, const Letterbox& box);
    // On top of what Draw drew, before the frame is shown.
    void DrawOverlay(const std::vector<DebugShape>& shapes, const std::vector<OverlayLabel>& labels,
                     const RenderView& view, const Letterbox& box, const TextMeasurer& measurer);

    GeometryBatch& Batch() { return batch_; }

    // World units to window pixels for a view shown in the letterbox.
    static Affine2D WorldToWindow(const RenderView& view, const Letterbox& box);

private:
    void DrawWorldItem(const RenderItem& item, const RenderList& list, const SpriteLibrary& sprites);
    void DrawUiItem(const UiItem& item, const SpriteLibrary& sprites);
    void DrawMesh(const ShapeMesh& mesh, const Affine2D& toWindow, const Color& tint);
    void DrawFilledMesh(const ShapeMesh& mesh, const Affine2D& toElement, const Affine2D& elementToWindow,
                        const UiItem& item, const Color& tint);
    void DrawStrip(const RenderList& list, const RenderItem& item, bool closed);
    void ClipTo(const SDL_Rect& rect);

    std::shared_ptr<FontLibrary> fonts_;
    GeometryBatch batch_;
    GlyphAtlas atlas_;
    TextDrawer text_;
    MeshCache meshes_;
    Affine2D worldToWindow_{};
    Affine2D canvasToWindow_{};
    float worldPixelsPerUnit_ = 1.0f;
    SDL_Rect letterbox_{};
    // Reused from frame to frame.
    std::vector<glm::vec2> points_;
    std::vector<float> halfWidths_;
    Stroker::Output stroke_;
    std::vector<TextLayout> labelLayouts_;
};

}  // namespace engine
