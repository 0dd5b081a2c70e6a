/*
 * Gathers triangles that share a texture and clip and sends them in one go, either to SDL's
 * renderer or, in software, to a command list that a PixelCanvas paints. Changing the texture or
 * clip, clearing and filling all send what is gathered first, which keeps the drawing order. In
 * software, EndFrame compares this frame's commands with the last frame's, repaints what changed
 * and copies it to the window through a streaming texture. Three flags carry what is known between
 * frames: whether the last list can be compared, whether our pixels hold the last frame, and
 * whether the texture must be sent whole.
 */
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
    if (canvas_ != nullptr) {
        ShowCanvas();  // splits its time between the canvas and SDL
        return;
    }
    const double start = SplitSeconds();
    SDL_RenderFlush(renderer_);
    stats_.sdlSeconds += SplitSeconds() - start;
}

void GeometryBatch::StartCanvas() {
    asItComes_ = false;
    commands_.Reset(size_);
    commands_.SetClip(clipped_ ? &clip_ : nullptr);  // the clip holds from frame to frame
    canvas_->SetClip(nullptr);
    // An empty window has nothing to paint. Clearing the flags makes the next visible frame a full
    // one.
    if (size_.x <= 0 || size_.y <= 0) {
        canvas_->Attach(nullptr, size_, 0);
        lastListed_ = ownCurrent_ = false;
        return;
    }
    if (frame_ == nullptr || frameSize_ != size_) {
        if (frame_ != nullptr) {
            SDL_DestroyTexture(frame_);
        }
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size_.x,
                                   size_.y);
        frameSize_ = size_;
        // Set while the texture holds no complete frame, so ShowCanvas sends every pixel and not
        // just the changed ones.
        textureFresh_ = true;
        if (frame_ == nullptr) {
            Log::Error(std::string("no texture for the frame: ") + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        }
    }
    // The frame is drawn in pixels of our own, which keep the last frame: a locked texture's old
    // contents are not promised.
    if (canvas_->Size() != size_ || canvas_->Pixels() == nullptr) {
        canvas_->Resize(size_);
        lastListed_ = ownCurrent_ = false;
    }
}

void GeometryBatch::ShowCanvas() {
    if (canvas_->Pixels() == nullptr) {
        return;
    }
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    const double start = SplitSeconds();
    // The canvas already holds this frame, painted command by command, so it only has to be sent.
    if (asItComes_) {
        changed_.assign(1, whole);
    } else {
        if (lastListed_) {
            commands_.ChangedSince(lastCommands_, changed_);
        } else {
            changed_.assign(1, whole);
        }
        int64_t area = 0;
        // In a 1000 by 800 window the limit is 600000 changed pixels out of 800000. The sums are
        // 64-bit, so the multiplication has room.
        for (const SDL_Rect& rect : changed_) {
            area += static_cast<int64_t>(rect.w) * rect.h;
        }
        // Three quarters changed or more (a scrolling view): copying our pixels to the texture
        // would cost more than the drawing saved.
        if (frame_ != nullptr && 4 * area >= 3 * static_cast<int64_t>(whole.w) * whole.h &&
            DrawStraight(whole)) {
            return;
        }
        // The comparison is with the last frame, but after DrawStraight our pixels are behind that
        // one, so repainting the differences alone would leave stale areas.
        if (!ownCurrent_) {
            changed_.assign(1, whole);  // our pixels hold an older frame
        }
        for (const SDL_Rect& rect : changed_) {
            commands_.Draw(*canvas_, rect);
        }
    }
    // Keeps this frame's list for the next comparison and gives the older list's storage to the
    // next frame, where StartCanvas resets it.
    std::swap(commands_, lastCommands_);
    lastListed_ = ownCurrent_ = true;
    for (const SDL_Rect& rect : changed_) {
        stats_.redrawnPixels += static_cast<int64_t>(rect.w) * rect.h;
    }
    const double shown = SplitSeconds();
    stats_.canvasSeconds += shown - start;
    if (frame_ == nullptr) {
        return;
    }
    if (textureFresh_) {
        changed_.assign(1, whole);
        textureFresh_ = false;
    }
    const int width = canvas_->Size().x;
    for (const SDL_Rect& rect : changed_) {
        // Start of the rectangle within full rows: x 10, y 2 in a 100 wide canvas is pixel 210.
        // The pitch is a whole canvas row at four bytes a pixel, not the rectangle's width.
        const uint32_t* first = canvas_->Pixels() + static_cast<size_t>(rect.y) * width + rect.x;
        if (SDL_UpdateTexture(frame_, &rect, first, width * 4) != 0) {
            textureFresh_ = true;  // sent whole next time
        }
    }
    // Runs even when nothing changed, since SDL does not promise the window's old contents after a
    // present.
    CopyFrame();
    stats_.sdlSeconds += SplitSeconds() - shown;
}

void GeometryBatch::CopyFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    ++stats_.drawCalls;
}

// Paints the frame into the locked texture and skips our own pixels. It must paint the whole area,
// as a locked texture's old contents are undefined. On failure nothing has been drawn, and
// ShowCanvas goes on with the usual way.
bool GeometryBatch::DrawStraight(const SDL_Rect& whole) {
    const double start = SplitSeconds();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, nullptr, &pixels, &pitch) != 0) {
        ownCurrent_ = false;  // drawn whole in our pixels instead, and sent as before
        return false;
    }
    const double locked = SplitSeconds();
    canvas_->Attach(static_cast<uint32_t*>(pixels), size_, pitch);
    commands_.Draw(*canvas_, whole);
    // The canvas has to leave the texture's memory before the unlock, which ends the right to use
    // it.
    canvas_->Resize(size_);  // back on our own pixels, which keep the older frame
    const double drawn = SplitSeconds();
    SDL_UnlockTexture(frame_);
    std::swap(commands_, lastCommands_);
    lastListed_ = true;
    ownCurrent_ = false;
    textureFresh_ = false;  // every pixel of it is this frame's
    stats_.redrawnPixels += static_cast<int64_t>(whole.w) * whole.h;
    CopyFrame();
    stats_.canvasSeconds += drawn - locked;
    stats_.sdlSeconds += (locked - start) + (SplitSeconds() - drawn);
    return true;
}

void GeometryBatch::Use(const BatchTexture& texture) {
    if (texture != texture_) {
        // The gathered triangles belong to the old texture, so they go out before it is replaced.
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    const bool clipped = clip != nullptr;
    // An equal clip returns without a flush, so setting it for each item does not break up the
    // batch.
    if (clipped == clipped_ && (!clipped || SDL_RectEquals(clip, &clip_))) {
        return;
    }
    Flush();
    if (canvas_ != nullptr) {
        commands_.SetClip(clip);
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
        commands_.Clear(color);
        Recorded();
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
        commands_.Fill(rect, color);
        Recorded();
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
    // Not Flush, which would also throw away the outline's vertices that are read next. Triangles
    // gathered earlier go first so that they stay underneath.
    DrawGathered();
    // Testing first on its own keeps the unsigned subtraction from wrapping.
    if (first < vertices_.size() && count <= vertices_.size() - first) {
        const auto outline = std::span<const SDL_Vertex>(vertices_).subspan(first, count);
        if (band) {
            commands_.Band(outline);
            stats_.triangles += static_cast<int>(count);
        } else {
            commands_.Convex(outline);
            // A convex outline of six corners counts as four triangles, while a band counts one
            // for each vertex.
            stats_.triangles += static_cast<int>(count) - 2;
        }
        Recorded();
    }
    // Vertex numbers handed out before this call are void from here on, as after Flush.
    vertices_.clear();
    Count(start);
    return true;
}

uint32_t GeometryBatch::AddVertices(int count, SDL_Vertex*& out) {
    const size_t first = vertices_.size();
    // Growing may move the storage, so pointers from earlier calls no longer hold.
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

// Sends the gathered triangles and clears only the indices; the callers drop the vertices when
// they are done with them. Without indices it costs no draw call.
void GeometryBatch::DrawGathered() {
    if (indices_.empty()) {
        return;
    }
    if (canvas_ != nullptr) {
        // The version goes along because the pixel pointer stays the same when the texture's
        // contents change.
        commands_.Triangles(vertices_, indices_, texture_.pixels, textureVersion_);
        Recorded();
    } else {
        if (texture_.texture == nullptr) {
            // Untextured geometry uses the renderer's own blend mode, which FillRect leaves
            // switched off.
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

namespace engine {

// Once the frame is painted as it comes, each new command is drawn at once; starting at the last
// one avoids painting earlier ones again.
void GeometryBatch::Recorded() {
    if (asItComes_ && commands_.Count() > 0) {
        commands_.Draw(*canvas_, SDL_Rect{0, 0, size_.x, size_.y}, commands_.Count() - 1);
    }
}

// Recorded commands refer to the texture's pixels, so painting them after a change would show the
// new contents. The list so far is painted now, and later commands follow as they come until the
// frame ends. A second change in the same frame only needs the flush and a new version.
void GeometryBatch::BeforeTextureChange() {
    Flush();
    if (canvas_ == nullptr) {
        return;
    }
    if (!asItComes_) {
        const double start = SplitSeconds();
        commands_.Draw(*canvas_, SDL_Rect{0, 0, size_.x, size_.y});
        Count(start);
        asItComes_ = true;
        lastListed_ = ownCurrent_ = false;  // until this frame ends, the canvas holds neither frame
    }
    ++textureVersion_;
}

}  // namespace engine
