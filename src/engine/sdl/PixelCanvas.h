#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Pixels in memory, 0xAARRGGBB, rows top to bottom without padding.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb{};

    void Resize(int w, int h, uint32_t fill = 0xFF000000u);
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

// Calls visit(a, b, c) with the corners of every triangle of `indices` whose three indices lie
// inside `vertices`; the others draw nothing.
template <class Visit>
void ForEachTriangle(std::span<const SDL_Vertex> vertices, std::span<const int> indices, Visit&& visit) {
    const auto count = static_cast<int64_t>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count) {
            visit(vertices[static_cast<size_t>(a)], vertices[static_cast<size_t>(b)],
                  vertices[static_cast<size_t>(c)]);
        }
    }
}

// The frame of a window without a GPU, drawn by our own rasteriser: SDL's software renderer fills
// triangles several times slower than a scene of a few hundred sprites can afford, so the frame is
// drawn here and handed to SDL as one picture.
//
// A pixel is covered when its centre lies inside a triangle, with the top-left rule on the edges:
// triangles that share an edge never both cover a pixel on it, nor leave a gap, so translucent
// shapes cut into triangles blend every pixel exactly once. Colours and texture coordinates are
// interpolated across the triangle; a texture multiplies the vertex colour and is sampled at the
// nearest texel where a texel maps to a pixel, and between texels where the texture is scaled or
// turned. Everything blends by the source's alpha; the picture itself stays opaque.
class PixelCanvas {
public:
    // Draws into pixels of its own, opaque black when new.
    void Resize(glm::ivec2 size);
    // Draws into someone else's pixels (a locked texture), `pitch` bytes from row to row, until
    // Resize or the next Attach; null draws nothing.
    void Attach(uint32_t* pixels, glm::ivec2 size, int pitch);
    glm::ivec2 Size() const { return size_; }
    // 0xAARRGGBB; 0 outside.
    uint32_t Pixel(int x, int y) const;
    const uint32_t* Pixels() const { return pixels_; }

    // Drawing stays inside `clip` (and the canvas); nullptr lifts it.
    void SetClip(const SDL_Rect* clip);
    // Every pixel of `rect` (inside the clip) becomes `color`, its alpha ignored.
    void Fill(const SDL_Rect& rect, SDL_Color color);
    void Clear(SDL_Color color);
    // Triangles by index into `vertices`, whose texture coordinates run 0 to 1 across `texture`;
    // indices outside the vertices and triangles with a position that is not a number draw nothing.
    void DrawTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                       const PixelImage* texture);

    // A polygon that goes once round a convex outline (either way round), in one colour: each row
    // is one span, however many corners it has, and its edges meet a triangle's to the same rule.
    void FillConvex(std::span<const SDL_Vertex> outline);
    // The band between two convex outlines in one colour, the inner one inside the outer, their
    // corners in turn (outer, inner, outer, inner...): the pixels the outer covers and the inner
    // does not, as the band's triangles would cover them.
    void FillBand(std::span<const SDL_Vertex> pairs);

private:
    void DrawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                      const PixelImage* texture);
    // Rows of one colour, each row's pixels from `spanOf(row, first, end)`.
    template <class SpanOf>
    void FillRows(int rowBegin, int rowEnd, SDL_Color color, SpanOf&& spanOf);

    uint32_t* Row(int y) const { return pixels_ + static_cast<size_t>(y) * stride_; }

    PixelImage own_;
    uint32_t* pixels_ = nullptr;
    glm::ivec2 size_{0};
    size_t stride_ = 0;  // pixels from row to row
    SDL_Rect clip_{};
    bool clipped_ = false;
    SDL_Rect bounds_{};  // the clip inside the canvas
};

}  // namespace engine
