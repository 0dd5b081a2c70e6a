#include "engine/sdl/CanvasCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// How far ahead the lists are searched for a partner when a command was added or dropped.
constexpr size_t kLookAhead = 8;
// More changed rectangles than this are drawn as the one rectangle round them all.
constexpr size_t kMostRects = 256;
// Rectangles are merged down to this many; each costs a pass over the list.
constexpr size_t kFewRects = 6;
// A corner pixel's centre must lie this far inside an outline for the outline to count as
// painting it, well past any rounding in where the rows cross the edges.
constexpr float kInside = 0.25f;
// Changed triangles this close (pixels) are taken as one changed rectangle.
constexpr float kNear = 32.0f;

uint64_t Mix(uint64_t hash, uint64_t word) {
    hash ^= word + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

// Bytes the same, `size` of them; an empty span may hold no pointer at all.
bool SameBytes(const void* a, const void* b, size_t size) {
    return size == 0 || std::memcmp(a, b, size) == 0;
}

uint64_t MixBytes(uint64_t hash, const void* data, size_t size) {
    if (size == 0) {
        return Mix(hash, 0);
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = Mix(hash, word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, size - at);
    return Mix(hash, tail ^ size);
}

bool IsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A rectangle that holds pixels joins the changed ones.
void Mark(std::vector<SDL_Rect>& changed, const SDL_Rect& bounds) {
    if (!IsEmpty(bounds)) {
        changed.push_back(bounds);
    }
}

int64_t Area(const SDL_Rect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// What merging two rectangles adds to the pixels drawn.
int64_t Growth(const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

// Until no two overlap: every overlapping pair, and every pair that costs nothing to merge, is
// merged.
void MergeOverlaps(std::vector<SDL_Rect>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size();) {
                if (SDL_HasIntersection(&rects[a], &rects[b]) || Growth(rects[a], rects[b]) <= 0) {
                    rects[a] = Union(rects[a], rects[b]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                } else {
                    ++b;
                }
            }
        }
    }
}

// Positions seen so far, to the pixels round them inside `reach`: a pixel whose centre lies in
// the shape lies within a pixel of its corners' extent.
struct Extent {
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;

    void Add(const SDL_FPoint& p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }

    void Add(const Extent& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }

    // Within kNear of each other, or this one empty.
    bool Near(const Extent& other) const {
        return !(left <= right) || (other.left <= right + kNear && left <= other.right + kNear &&
                                    other.top <= bottom + kNear && top <= other.bottom + kNear);
    }

    SDL_Rect Pixels(const SDL_Rect& reach) const {
        if (!(left <= right && top <= bottom)) {
            return SDL_Rect{0, 0, 0, 0};
        }
        // Kept inside the reach as floats, so that no huge coordinate meets a conversion.
        const auto within = [](float value, int low, int high) {
            return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
        };
        const int x0 = within(std::floor(left) - 1.0f, reach.x, reach.x + reach.w);
        const int y0 = within(std::floor(top) - 1.0f, reach.y, reach.y + reach.h);
        const int x1 = within(std::ceil(right) + 1.0f, reach.x, reach.x + reach.w);
        const int y1 = within(std::ceil(bottom) + 1.0f, reach.y, reach.y + reach.h);
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

bool FinitePoint(const SDL_FPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every point lies at least kInside within the convex outline (either way round).
bool InsideConvex(std::span<const SDL_Vertex> outline, std::span<const SDL_FPoint> points) {
    const size_t count = outline.size();
    int turn = 0;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint a = outline[i].position;
        const SDL_FPoint b = outline[(i + 1) % count].position;
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 1e-6f)) {
            continue;  // a repeated corner
        }
        for (const SDL_FPoint& p : points) {
            const float side = (dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
            const int sign = side > kInside ? 1 : (side < -kInside ? -1 : 0);
            if (sign == 0 || (turn != 0 && sign != turn)) {
                return false;
            }
            turn = sign;
        }
    }
    return turn != 0;
}

}  // namespace

void CanvasCommands::Reset(glm::ivec2 size) {
    size_ = glm::max(size, glm::ivec2(0));
    reach_ = SDL_Rect{0, 0, size_.x, size_.y};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void CanvasCommands::SetClip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    reach_ = clip != nullptr ? Intersection(whole, *clip) : whole;
}

CanvasCommands::Command& CanvasCommands::Add(Op op, std::span<const SDL_Vertex> vertices,
                                             std::span<const int> indices) {
    Command& command = commands_.emplace_back();
    command.op = op;
    command.reach = reach_;
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    command.vertexCount = static_cast<uint32_t>(vertices.size());
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    command.indexCount = static_cast<uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    uint64_t hash = Mix(static_cast<uint64_t>(op), 0);
    hash = MixBytes(hash, &command.reach, sizeof(command.reach));
    hash = MixBytes(hash, vertices.data(), vertices.size_bytes());
    command.hash = MixBytes(hash, indices.data(), indices.size_bytes());
    return command;
}

void CanvasCommands::Clear(SDL_Color color) {
    const SDL_Rect clip = reach_;
    SetClip(nullptr);  // a clear paints the whole canvas, clip or none
    Fill(reach_, color);
    reach_ = clip;
}

void CanvasCommands::Fill(const SDL_Rect& rect, SDL_Color color) {
    Command& command = Add(Op::Fill, {}, {});
    command.rect = rect;
    command.color = SDL_Color{color.r, color.g, color.b, 255};  // a fill ignores the alpha
    command.bounds = Intersection(rect, command.reach);
    command.hash = MixBytes(command.hash, &command.rect, sizeof(command.rect));
    command.hash = MixBytes(command.hash, &command.color, sizeof(command.color));
}

void CanvasCommands::Triangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                               const PixelImage* texture, uint64_t textureVersion) {
    Command& command = Add(Op::Triangles, vertices, indices);
    command.texture = texture;
    command.textureVersion = texture != nullptr ? textureVersion : 0;
    command.hash = Mix(command.hash, reinterpret_cast<uintptr_t>(texture));
    command.hash = Mix(command.hash, command.textureVersion);
    // Only the corners of triangles that can draw count: the canvas skips the others.
    Extent extent;
    ForEachTriangle(vertices, indices,
                    [&extent](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
                        if (FinitePoint(a.position) && FinitePoint(b.position) && FinitePoint(c.position)) {
                            extent.Add(a.position);
                            extent.Add(b.position);
                            extent.Add(c.position);
                        }
                    });
    command.bounds = extent.Pixels(command.reach);
}

void CanvasCommands::AddOutline(Op op, std::span<const SDL_Vertex> vertices, size_t stride) {
    Command& command = Add(op, vertices, {});
    Extent extent;
    for (size_t i = 0; i < vertices.size(); i += stride) {
        if (!FinitePoint(vertices[i].position)) {
            return;  // the canvas draws no outline with a corner that is not a number
        }
        extent.Add(vertices[i].position);
    }
    command.bounds = extent.Pixels(command.reach);
}

void CanvasCommands::Convex(std::span<const SDL_Vertex> outline) {
    AddOutline(Op::Convex, outline, 1);
}

void CanvasCommands::Band(std::span<const SDL_Vertex> pairs) {
    AddOutline(Op::Band, pairs, 2);  // the outer outline holds the inner one
}

std::span<const SDL_Vertex> CanvasCommands::VerticesOf(const Command& command) const {
    return std::span<const SDL_Vertex>(vertices_).subspan(command.firstVertex, command.vertexCount);
}

std::span<const int> CanvasCommands::IndicesOf(const Command& command) const {
    return std::span<const int>(indices_).subspan(command.firstIndex, command.indexCount);
}

bool CanvasCommands::Same(const Command& mine, const CanvasCommands& other, const Command& theirs) const {
    if (mine.hash != theirs.hash || mine.op != theirs.op || mine.texture != theirs.texture ||
        mine.textureVersion != theirs.textureVersion || mine.vertexCount != theirs.vertexCount ||
        mine.indexCount != theirs.indexCount ||
        std::memcmp(&mine.reach, &theirs.reach, sizeof(SDL_Rect)) != 0 ||
        std::memcmp(&mine.rect, &theirs.rect, sizeof(SDL_Rect)) != 0 ||
        std::memcmp(&mine.color, &theirs.color, sizeof(SDL_Color)) != 0) {
        return false;
    }
    const std::span<const SDL_Vertex> a = VerticesOf(mine);
    const std::span<const SDL_Vertex> b = other.VerticesOf(theirs);
    const std::span<const int> i = IndicesOf(mine);
    const std::span<const int> j = other.IndicesOf(theirs);
    return SameBytes(a.data(), b.data(), a.size_bytes()) && SameBytes(i.data(), j.data(), i.size_bytes());
}

bool CanvasCommands::PaintsAll(const Command& command, const SDL_Rect& area) const {
    if (!Contains(command.bounds, area)) {
        return false;  // the bounds lie inside the reach
    }
    if (command.op == Op::Fill) {
        return Contains(command.rect, area);
    }
    const std::span<const SDL_Vertex> outline = VerticesOf(command);
    if (command.op != Op::Convex || outline.size() < 3 || outline[0].color.a != 255 ||
        IsEmpty(command.bounds)) {
        return false;
    }
    const float left = static_cast<float>(area.x) + 0.5f;
    const float top = static_cast<float>(area.y) + 0.5f;
    const float right = static_cast<float>(area.x + area.w) - 0.5f;
    const float bottom = static_cast<float>(area.y + area.h) - 0.5f;
    const SDL_FPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return InsideConvex(outline, corners);
}

void CanvasCommands::Run(const Command& command, PixelCanvas& canvas) const {
    switch (command.op) {
        case Op::Fill:
            canvas.Fill(command.rect, command.color);
            break;
        case Op::Triangles:
            canvas.DrawTriangles(VerticesOf(command), IndicesOf(command), command.texture);
            break;
        case Op::Convex:
            canvas.FillConvex(VerticesOf(command));
            break;
        case Op::Band:
            canvas.FillBand(VerticesOf(command));
            break;
    }
}

void CanvasCommands::Draw(PixelCanvas& canvas, const SDL_Rect& area, size_t first) const {
    const SDL_Rect inside = Intersection(area, SDL_Rect{0, 0, size_.x, size_.y});
    if (IsEmpty(inside)) {
        return;
    }
    size_t start = first;
    for (size_t k = commands_.size(); k > first; --k) {
        if (PaintsAll(commands_[k - 1], inside)) {
            start = k - 1;
            break;
        }
    }
    for (size_t k = start; k < commands_.size(); ++k) {
        const Command& command = commands_[k];
        if (!SDL_HasIntersection(&command.bounds, &inside)) {
            continue;
        }
        const SDL_Rect clip = Intersection(command.reach, inside);
        canvas.SetClip(&clip);
        Run(command, canvas);
    }
    canvas.SetClip(nullptr);
}

void CanvasCommands::ChangedSince(const CanvasCommands& before, std::vector<SDL_Rect>& changed) const {
    changed.clear();
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    if (size_ != before.size_) {
        if (!IsEmpty(whole)) {
            changed.push_back(whole);
        }
        return;
    }
    const auto mark = [&changed](const Command& command) {
        Mark(changed, command.bounds);
    };
    // Lined up in order: a command equal to the other list's next (or one a little further on)
    // pairs with it; everything passed over is changed.
    const std::vector<Command>& old = before.commands_;
    size_t i = 0;
    size_t j = 0;
    while (i < old.size() && j < commands_.size()) {
        if (Same(commands_[j], before, old[i])) {
            ++i;
            ++j;
            continue;
        }
        size_t skip = 1;
        bool dropped = false;
        bool added = false;
        for (; skip <= kLookAhead && !dropped && !added; ++skip) {
            dropped = i + skip < old.size() && Same(commands_[j], before, old[i + skip]);
            added = !dropped && j + skip < commands_.size() && Same(commands_[j + skip], before, old[i]);
        }
        --skip;
        if (dropped) {
            for (size_t k = 0; k < skip; ++k) {
                mark(old[i + k]);
            }
            i += skip;
        } else if (added) {
            for (size_t k = 0; k < skip; ++k) {
                mark(commands_[j + k]);
            }
            j += skip;
        } else {
            MarkReplaced(before, old[i++], commands_[j++], changed);
        }
    }
    for (; i < old.size(); ++i) {
        mark(old[i]);
    }
    for (; j < commands_.size(); ++j) {
        mark(commands_[j]);
    }
    if (changed.size() > kMostRects) {
        SDL_Rect all = changed[0];
        for (const SDL_Rect& r : changed) {
            all = Union(all, r);
        }
        changed.assign(1, all);
        return;
    }
    // Overlapping rectangles are merged (a pixel is drawn once a frame, or a translucent shape
    // would blend twice), and so are the pairs that cost least, until only a few are left.
    MergeOverlaps(changed);
    while (changed.size() > kFewRects) {
        size_t bestA = 0;
        size_t bestB = 1;
        int64_t bestGrowth = INT64_MAX;
        for (size_t a = 0; a < changed.size(); ++a) {
            for (size_t b = a + 1; b < changed.size(); ++b) {
                const int64_t growth = Growth(changed[a], changed[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        changed[bestA] = Union(changed[bestA], changed[bestB]);
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(bestB));
        MergeOverlaps(changed);
    }
}

void CanvasCommands::MarkReplaced(const CanvasCommands& before, const Command& old, const Command& now,
                                  std::vector<SDL_Rect>& changed) const {
    // The same triangles of the same texture, some of them moved or recoloured (a text whose
    // letters bob, a figure that turns): only the triangles that differ, before and now, changed.
    const std::span<const int> oldIndices = before.IndicesOf(old);
    const std::span<const int> indices = IndicesOf(now);
    const bool alike = old.op == Op::Triangles && now.op == Op::Triangles && old.texture == now.texture &&
                       old.textureVersion == now.textureVersion && old.vertexCount == now.vertexCount &&
                       std::memcmp(&old.reach, &now.reach, sizeof(SDL_Rect)) == 0 &&
                       oldIndices.size() == indices.size() &&
                       SameBytes(oldIndices.data(), indices.data(), indices.size_bytes());
    if (!alike) {
        Mark(changed, old.bounds);
        Mark(changed, now.bounds);
        return;
    }
    const std::span<const SDL_Vertex> was = before.VerticesOf(old);
    const std::span<const SDL_Vertex> is = VerticesOf(now);
    const auto count = static_cast<int64_t>(is.size());
    // Changed triangles near one another (one figure's) make one rectangle, distant ones their own.
    Extent run;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int corners[] = {indices[t], indices[t + 1], indices[t + 2]};
        bool valid = true;
        bool differs = false;
        for (const int k : corners) {
            valid = valid && k >= 0 && k < count;
            differs = differs || (valid && std::memcmp(&was[static_cast<size_t>(k)],
                                                       &is[static_cast<size_t>(k)], sizeof(SDL_Vertex)) != 0);
        }
        if (!valid || !differs) {
            continue;
        }
        Extent triangle;
        for (const int k : corners) {
            // A corner that is not a number makes its triangle draw nothing: the rest still may.
            for (const SDL_FPoint& p :
                 {was[static_cast<size_t>(k)].position, is[static_cast<size_t>(k)].position}) {
                if (FinitePoint(p)) {
                    triangle.Add(p);
                }
            }
        }
        if (!run.Near(triangle)) {
            Mark(changed, run.Pixels(now.reach));
            run = Extent{};
        }
        run.Add(triangle);
    }
    Mark(changed, run.Pixels(now.reach));
}

}  // namespace engine
