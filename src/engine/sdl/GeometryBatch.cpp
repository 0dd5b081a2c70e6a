#include "engine/sdl/GeometryBatch.h"

#include <cmath>

namespace engine {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, bool splitOpaque)
    : renderer_(renderer), splitOpaque_(splitOpaque) {}

double GeometryBatch::Seconds(uint64_t since) {
    return static_cast<double>(SDL_GetPerformanceCounter() - since) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void GeometryBatch::Use(SDL_Texture* texture, bool translucent) {
    translucent = translucent || !splitOpaque_ || texture != nullptr;
    // The software renderer slows down more than in step with the triangles of one call.
    const bool full = splitOpaque_ && indices_.size() >= 3 * kSoftwareCallTriangles;
    if (texture != texture_ || translucent != translucent_ || full) {
        Flush();
        texture_ = texture;
        translucent_ = translucent;
    }
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    const bool clipped = clip != nullptr;
    if (clipped == clipped_ && (!clipped || SDL_RectEquals(clip, &clip_))) {
        return;
    }
    Direct([&](SDL_Renderer* renderer) { SDL_RenderSetClipRect(renderer, clip); });
    clipped_ = clipped;
    if (clipped) {
        clip_ = *clip;
    }
}

uint32_t GeometryBatch::AddVertices(int count, SDL_Vertex*& out) {
    const size_t first = vertices_.size();
    vertices_.resize(first + static_cast<size_t>(count));
    out = vertices_.data() + first;
    return static_cast<uint32_t>(first);
}

uint32_t GeometryBatch::AddVertex(glm::vec2 position, SDL_Color color, glm::vec2 uv) {
    vertices_.push_back(SDL_Vertex{{position.x, position.y}, color, {uv.x, uv.y}});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void GeometryBatch::Flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    if (splitOpaque_) {
        // The software renderer fills a triangle pair that forms an upright rectangle as a rectangle,
        // truncating its corners to whole pixels; whole-pixel corners keep it flush with its
        // neighbours.
        for (SDL_Vertex& vertex : vertices_) {
            vertex.position.x = std::round(vertex.position.x);
            vertex.position.y = std::round(vertex.position.y);
        }
    }
    const uint64_t start = SDL_GetPerformanceCounter();
    if (texture_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    stats_.sdlSeconds += Seconds(start);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
