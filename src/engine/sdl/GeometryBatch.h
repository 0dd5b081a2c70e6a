#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangles on their way to SDL_RenderGeometry, gathered into as few calls as the texture, the
// blend mode and the clip rect allow. On the software renderer opaque triangles go without
// blending, which it fills several times faster; elsewhere everything blends in one run.
class GeometryBatch {
public:
    static constexpr size_t kSoftwareCallTriangles = 96;

    struct Stats {
        double sdlSeconds = 0.0;  // inside SDL's drawing calls
        int drawCalls = 0;
        int triangles = 0;
    };

    GeometryBatch(SDL_Renderer* renderer, bool splitOpaque);

    // What the next triangles are drawn with; a change sends what was gathered first.
    void Use(SDL_Texture* texture, bool translucent);
    // Whole window pixels; nullptr draws everywhere.
    void SetClip(const SDL_Rect* clip);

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
    // A call that goes straight to SDL, timed with the rest; gathered triangles go first.
    template <class Call>
    void Direct(Call&& call) {
        Flush();
        const uint64_t start = SDL_GetPerformanceCounter();
        call(renderer_);
        stats_.sdlSeconds += Seconds(start);
    }

    const Stats& GetStats() const { return stats_; }
    void ResetStats() { stats_ = Stats{}; }
    bool SplitsOpaque() const { return splitOpaque_; }

private:
    static double Seconds(uint64_t since);

    SDL_Renderer* renderer_;
    bool splitOpaque_;
    SDL_Texture* texture_ = nullptr;
    bool translucent_ = true;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Stats stats_;
};

}  // namespace engine
