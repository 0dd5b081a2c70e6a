#include "engine/sdl/GeometryBatch.h"

#include <chrono>
#include <span>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

double SplitSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, bool software) : renderer_(renderer) {
    if (software) {
        canvas_ = std::make_unique<PixelCanvas>();
    }
}

GeometryBatch::~GeometryBatch() {
    if (frame_ != nullptr) {
        if (locked_) {
            SDL_UnlockTexture(frame_);
        }
        SDL_DestroyTexture(frame_);
    }
}

void GeometryBatch::Count(double since) {
    (canvas_ != nullptr ? stats_.canvasSeconds : stats_.sdlSeconds) += SplitSeconds() - since;
}

void GeometryBatch::BeginFrame(glm::ivec2 size) {
    vertices_.clear();
    indices_.clear();
    size_ = glm::max(size, glm::ivec2(0));
    if (canvas_ != nullptr) {
        StartCanvas();
    }
}

void GeometryBatch::EndFrame() {
    Flush();
    const double start = SplitSeconds();
    if (canvas_ != nullptr) {
        ShowCanvas();
    } else {
        SDL_RenderFlush(renderer_);
    }
    stats_.sdlSeconds += SplitSeconds() - start;
}

void GeometryBatch::StartCanvas() {
    if (locked_) {  // a frame that never ended
        SDL_UnlockTexture(frame_);
        locked_ = false;
    }
    if (size_.x <= 0 || size_.y <= 0) {
        canvas_->Attach(nullptr, size_, 0);
        return;
    }
    if (frame_ == nullptr || frameSize_ != size_) {
        if (frame_ != nullptr) {
            SDL_DestroyTexture(frame_);
        }
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size_.x,
                                   size_.y);
        frameSize_ = size_;
        if (frame_ == nullptr) {
            Log::Error(std::string("no texture for the frame: ") + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        }
    }
    // The software renderer's streaming texture is plain memory: the frame is drawn straight into it.
    void* pixels = nullptr;
    int pitch = 0;
    locked_ = frame_ != nullptr && SDL_LockTexture(frame_, nullptr, &pixels, &pitch) == 0 && pitch % 4 == 0;
    if (locked_) {
        canvas_->Attach(static_cast<uint32_t*>(pixels), size_, pitch);
    } else {
        canvas_->Resize(size_);
    }
}

void GeometryBatch::ShowCanvas() {
    if (frame_ == nullptr) {
        return;
    }
    if (locked_) {
        SDL_UnlockTexture(frame_);
        locked_ = false;
    } else if (canvas_->Pixels() != nullptr) {
        SDL_UpdateTexture(frame_, nullptr, canvas_->Pixels(), canvas_->Size().x * 4);
    } else {
        return;
    }
    canvas_->Attach(nullptr, glm::ivec2(0), 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    ++stats_.drawCalls;
}

void GeometryBatch::Use(const BatchTexture& texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    const bool clipped = clip != nullptr;
    if (clipped == clipped_ && (!clipped || SDL_RectEquals(clip, &clip_))) {
        return;
    }
    Flush();
    if (canvas_ != nullptr) {
        canvas_->SetClip(clip);
    } else {
        SDL_RenderSetClipRect(renderer_, clip);
    }
    clipped_ = clipped;
    if (clipped) {
        clip_ = *clip;
    }
}

void GeometryBatch::Clear(SDL_Color color) {
    Flush();
    const double start = SplitSeconds();
    if (canvas_ != nullptr) {
        canvas_->Clear(color);
    } else {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
        SDL_RenderClear(renderer_);
    }
    Count(start);
}

void GeometryBatch::FillRect(const SDL_Rect& rect, SDL_Color color) {
    Flush();
    const double start = SplitSeconds();
    if (canvas_ != nullptr) {
        canvas_->Fill(rect, color);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
    }
    Count(start);
}

bool GeometryBatch::FillConvex(uint32_t first, uint32_t count) {
    return FillInMemory(first, count, false);
}

bool GeometryBatch::FillBand(uint32_t first, uint32_t count) {
    return FillInMemory(first, count, true);
}

bool GeometryBatch::FillInMemory(uint32_t first, uint32_t count, bool band) {
    if (canvas_ == nullptr) {
        return false;
    }
    const double start = SplitSeconds();
    DrawGathered();
    if (first < vertices_.size() && count <= vertices_.size() - first) {
        const auto outline = std::span<const SDL_Vertex>(vertices_).subspan(first, count);
        if (band) {
            canvas_->FillBand(outline);
            stats_.triangles += static_cast<int>(count);
        } else {
            canvas_->FillConvex(outline);
            stats_.triangles += static_cast<int>(count) - 2;
        }
    }
    vertices_.clear();
    Count(start);
    return true;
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
    const double start = SplitSeconds();
    DrawGathered();
    Count(start);
    vertices_.clear();
}

void GeometryBatch::DrawGathered() {
    if (indices_.empty()) {
        return;
    }
    if (canvas_ != nullptr) {
        canvas_->DrawTriangles(vertices_, indices_, texture_.pixels);
    } else {
        if (texture_.texture == nullptr) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, texture_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    indices_.clear();
}

}  // namespace engine
