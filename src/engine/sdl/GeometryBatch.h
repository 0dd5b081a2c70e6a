#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/sdl/CanvasCommands.h"
#include "engine/sdl/PixelCanvas.h"

namespace engine {

inline SDL_Color ToSdlColor(const Color& color) {
    return SDL_Color{color.RedByte(), color.GreenByte(), color.BlueByte(), color.AlphaByte()};
}

// What triangles are textured with: an SDL texture where SDL draws, its pixels in memory where
// our own rasteriser does. Both empty: plain colour.
struct BatchTexture {
    SDL_Texture* texture = nullptr;
    const PixelImage* pixels = nullptr;
    bool operator==(const BatchTexture&) const = default;
};

// Triangles on their way to the frame, gathered into as few calls as the texture and the clip
// rect allow. With a GPU they go to SDL_RenderGeometry; on SDL's software renderer they are kept
// as the frame's canvas commands and, at the end of the frame, only what changed since the last
// one is rasterised again by the PixelCanvas (which keeps the last frame's pixels) and handed to
// SDL's texture of the frame.
class GeometryBatch {
public:
    struct Stats {
        // Time in our rasteriser (the canvas), and in SDL's drawing calls (with a GPU all the
        // drawing, on the software renderer only taking the canvas to the window). Read from the
        // monotonic clock: these are timed around every filled shape, hundreds a frame, and the
        // thread's CPU clock is a system call each time, which cost a fifth of a menu frame. The
        // frame's own split (Window::LastFrameCost) stays in thread CPU time.
        double canvasSeconds = 0.0;
        double sdlSeconds = 0.0;
        int drawCalls = 0;
        int triangles = 0;
        // Pixels our rasteriser drew again this frame (all of them without a canvas of our own).
        int64_t redrawnPixels = 0;
    };

    GeometryBatch(SDL_Renderer* renderer, bool software);
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // A frame of `size` window pixels starts; EndFrame sends it all to the renderer.
    void BeginFrame(glm::ivec2 size);
    void EndFrame();
    glm::ivec2 FrameSize() const { return size_; }

    // What the next triangles are drawn with; a change sends what was gathered first.
    void Use(const BatchTexture& texture);
    // Whole window pixels; nullptr draws everywhere.
    void SetClip(const SDL_Rect* clip);
    void Clear(SDL_Color color);
    // Opaque, whatever the colour's alpha.
    void FillRect(const SDL_Rect& rect, SDL_Color color);

    // Room for `count` vertices; returns the index of the first.
    uint32_t AddVertices(int count, SDL_Vertex*& out);
    uint32_t AddVertex(glm::vec2 position, SDL_Color color, glm::vec2 uv = glm::vec2(0.0f));
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices_.push_back(static_cast<int>(a));
        indices_.push_back(static_cast<int>(b));
        indices_.push_back(static_cast<int>(c));
    }
    void AddIndex(uint32_t index) { indices_.push_back(static_cast<int>(index)); }
    uint32_t VertexCount() const { return static_cast<uint32_t>(vertices_.size()); }

    void Flush();
    // The pixels of a texture in memory are about to change (the glyph atlas grows or starts
    // over): what was drawn with them so far is rasterised at once, and the rest of the frame too.
    void BeforeTextureChange();
    // The `count` vertices from `first` go once round a convex outline in one colour. Drawn in
    // memory it is filled row by row at once (after what was gathered); false: cut it into triangles.
    bool FillConvex(uint32_t first, uint32_t count);
    // The same for a band between two convex outlines, their vertices in turn (outer, inner, ...).
    bool FillBand(uint32_t first, uint32_t count);

    const Stats& GetStats() const { return stats_; }
    void ResetStats() { stats_ = Stats{}; }
    // Our own rasteriser draws the frame (SDL's software renderer only shows it).
    bool DrawsInMemory() const { return canvas_ != nullptr; }

private:
    // Adds the time since `since` to the canvas's or SDL's share.
    void Count(double since);
    void StartCanvas();
    // Draws the gathered triangles and forgets their indices (their vertices stay).
    void DrawGathered();
    bool FillInMemory(uint32_t first, uint32_t count, bool band);
    // A command was added to the frame's list: drawn now when the frame is drawn as it comes.
    void Recorded();
    void ShowCanvas();

    SDL_Renderer* renderer_;
    std::unique_ptr<PixelCanvas> canvas_;
    SDL_Texture* frame_ = nullptr;  // the canvas on its way to the renderer
    glm::ivec2 frameSize_{0};
    glm::ivec2 size_{0};
    // This frame's canvas commands and the last frame's (when `lastListed_`), whose pixels the
    // canvas holds when `ownCurrent_`; a texture that is new holds none of them. A frame that
    // changes nearly whole is drawn straight into the locked texture, without the copy from our
    // pixels, which then hold an older frame until a frame that changes little redraws them whole.
    // False when the texture would not lock; nothing is drawn then.
    bool DrawStraight(const SDL_Rect& whole);
    // The frame's texture onto the renderer.
    void CopyFrame();
    CanvasCommands commands_;
    CanvasCommands lastCommands_;
    bool lastListed_ = false;
    bool ownCurrent_ = false;
    bool textureFresh_ = false;
    // A texture changed during the frame: every command is rasterised as it comes.
    bool asItComes_ = false;
    uint64_t textureVersion_ = 0;
    std::vector<SDL_Rect> changed_;
    BatchTexture texture_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Stats stats_;
};

}  // namespace engine
