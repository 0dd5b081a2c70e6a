#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sdl/PixelCanvas.h"

namespace engine {

// One frame's drawing for our canvas, kept as a list instead of drawn at once, so that the next
// frame can be compared with it: most of a menu stays as it was from frame to frame, and only the
// pixels that some changed drawing touches, in the last frame or this one, need drawing again.
//
// Every command keeps the pixels it may touch (its bounds, inside its clip and the canvas) and a
// hash of all it depends on. Two lists are lined up in order; the commands that find no equal
// partner in the other list mark their bounds as changed. Outside those rectangles both frames
// apply the same commands in the same order to the same pixels, so the last frame's pixels there
// are this frame's too.
class CanvasCommands {
public:
    // A new frame's list for a canvas of `size`, with no clip.
    void Reset(glm::ivec2 size);
    glm::ivec2 CanvasSize() const { return size_; }
    size_t Count() const { return commands_.size(); }

    // The calls of PixelCanvas, kept for later; `textureVersion` changes whenever the pixels of a
    // texture change under the same image.
    void SetClip(const SDL_Rect* clip);
    void Clear(SDL_Color color);
    void Fill(const SDL_Rect& rect, SDL_Color color);
    void Triangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                   const PixelImage* texture, uint64_t textureVersion);
    void Convex(std::span<const SDL_Vertex> outline);
    void Band(std::span<const SDL_Vertex> pairs);

    // Draws the commands from `first` on, as far as they reach into `area`. What lies under a
    // command that paints all of `area` opaque is not drawn at all. Leaves the canvas's clip lifted.
    void Draw(PixelCanvas& canvas, const SDL_Rect& area, size_t first = 0) const;

    // Disjoint rectangles (a few at most) that hold every pixel that may differ between a canvas
    // drawn from `before` and one drawn from this list; the whole canvas when the sizes differ.
    void ChangedSince(const CanvasCommands& before, std::vector<SDL_Rect>& changed) const;

private:
    enum class Op : uint8_t { Fill, Triangles, Convex, Band };

    struct Command {
        Op op = Op::Fill;
        SDL_Rect reach{};   // the clip inside the canvas
        SDL_Rect bounds{};  // the pixels it may touch; empty when it draws nothing
        SDL_Rect rect{};    // Fill
        SDL_Color color{};  // Fill
        const PixelImage* texture = nullptr;
        uint64_t textureVersion = 0;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint64_t hash = 0;
    };

    Command& Add(Op op, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void AddOutline(Op op, std::span<const SDL_Vertex> vertices, size_t stride);
    // A command of the last frame and the one in its place now, which differ.
    void MarkReplaced(const CanvasCommands& before, const Command& old, const Command& now,
                      std::vector<SDL_Rect>& changed) const;
    bool Same(const Command& mine, const CanvasCommands& other, const Command& theirs) const;
    bool PaintsAll(const Command& command, const SDL_Rect& area) const;
    void Run(const Command& command, PixelCanvas& canvas) const;
    std::span<const SDL_Vertex> VerticesOf(const Command& command) const;
    std::span<const int> IndicesOf(const Command& command) const;

    glm::ivec2 size_{0};
    SDL_Rect reach_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
