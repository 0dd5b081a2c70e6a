#include "engine/sdl/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// (x * y) / 255 rounded, for bytes.
[[gnu::always_inline]] inline uint32_t Mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128u;
    return (t + (t >> 8)) >> 8;
}

// A source colour blended over pixels with its alpha; the products that do not depend on the
// pixel are worked out once.
struct SourceOver {
    uint32_t redBlue = 0;  // the source's red and blue times alpha, rounding included
    uint32_t green = 0;
    uint32_t keep = 0;  // 255 - alpha

    SourceOver(uint32_t rgb, uint32_t alpha)
        : redBlue((rgb & 0xFF00FFu) * alpha + 0x800080u),
          green(((rgb >> 8) & 0xFFu) * alpha + 128u),
          keep(255u - alpha) {}

    [[gnu::always_inline]] uint32_t Over(uint32_t pixel) const {
        uint32_t rb = (pixel & 0xFF00FFu) * keep + redBlue;
        rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        uint32_t g = ((pixel >> 8) & 0xFFu) * keep + green;
        g = (g + (g >> 8)) >> 8;
        return kOpaque | rb | (g << 8);
    }
};

[[gnu::always_inline]] inline uint32_t Blend(uint32_t pixel, uint32_t rgb, uint32_t alpha) {
    if (alpha == 255u) {
        return kOpaque | rgb;
    }
    return SourceOver(rgb, alpha).Over(pixel);
}

inline uint32_t Rgb(const SDL_Color& c) {
    return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
}

// A texel times a vertex colour: 0x00RRGGBB and the alpha apart.
[[gnu::always_inline]] inline uint32_t Modulate(uint32_t texel, uint32_t rgb, uint32_t& alpha) {
    alpha = Mul255(texel >> 24, alpha);
    if ((texel & 0xFFFFFFu) == 0xFFFFFFu) {
        return rgb;  // glyphs are white: the colour is the vertex's
    }
    return (Mul255((texel >> 16) & 0xFFu, (rgb >> 16) & 0xFFu) << 16) |
           (Mul255((texel >> 8) & 0xFFu, (rgb >> 8) & 0xFFu) << 8) | Mul255(texel & 0xFFu, rgb & 0xFFu);
}

// An edge from `top` down to `bottom`, where it crosses each row. Worked out from the two ends
// alone, so the two triangles on either side of an edge agree on it to the last bit.
struct Edge {
    SDL_FPoint top{};
    float slope = 0.0f;  // x per row

    Edge(const SDL_FPoint& from, const SDL_FPoint& to)
        : top(from), slope(to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0f) {}
    float X(float y) const { return top.x + (y - top.y) * slope; }
};

// `value` kept between `low` and `high`; a value that is not a number becomes `low`, so it never
// reaches a conversion to a whole number.
[[gnu::always_inline]] inline float Within(float value, float low, float high) {
    value = value > low ? value : low;
    return value < high ? value : high;
}

// The first whole pixel whose centre is at or past `edge`, kept between `low` and `high`:
// ceil(edge - 0.5) without the library call, which costs more than the rest of a short span.
[[gnu::always_inline]] inline int FirstCentre(float edge, int low, int high) {
    const float at = Within(edge - 0.5f, static_cast<float>(low), static_cast<float>(high));
    const int whole = static_cast<int>(at);
    return static_cast<float>(whole) < at ? whole + 1 : whole;
}

// The texel a texture coordinate (in texels) falls on, kept inside the texture.
[[gnu::always_inline]] inline int Texel(float at, int size) {
    return static_cast<int>(Within(at, 0.0f, static_cast<float>(size - 1)));
}

uint32_t Bilinear(const PixelImage& image, float u, float v) {
    const float x = Within(u - 0.5f, 0.0f, static_cast<float>(image.width - 1));
    const float y = Within(v - 0.5f, 0.0f, static_cast<float>(image.height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.width - 1);
    const int y1 = std::min(y0 + 1, image.height - 1);
    const uint32_t fx = static_cast<uint32_t>((x - static_cast<float>(x0)) * 256.0f);
    const uint32_t fy = static_cast<uint32_t>((y - static_cast<float>(y0)) * 256.0f);
    const uint32_t a = image.At(x0, y0);
    const uint32_t b = image.At(x1, y0);
    const uint32_t c = image.At(x0, y1);
    const uint32_t d = image.At(x1, y1);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t top = ((a >> shift) & 0xFFu) * (256u - fx) + ((b >> shift) & 0xFFu) * fx;
        const uint32_t bottom = ((c >> shift) & 0xFFu) * (256u - fx) + ((d >> shift) & 0xFFu) * fx;
        out |= (((top * (256u - fy) + bottom * fy) >> 16) & 0xFFu) << shift;
    }
    return out;
}

// The pixels of each row that a triangle covers, from its edges top to bottom.
struct Spans {
    Edge across;  // from the top corner to the bottom one
    Edge upper;   // from the top corner to the middle one
    Edge lower;   // from the middle corner to the bottom one
    float middle;
    int left;
    int right;

    [[gnu::always_inline]] void Of(int row, int& first, int& end) const {
        const float y = static_cast<float>(row) + 0.5f;
        const float a = across.X(y);
        const float b = y < middle ? upper.X(y) : lower.X(y);
        first = FirstCentre(std::min(a, b), left, right);
        end = FirstCentre(std::max(a, b), left, right);
    }
};

// Pixels of one colour, opaque or blended.
struct SpanFill {
    uint32_t opaque;
    SourceOver source;
    bool solid;

    explicit SpanFill(const SDL_Color& color)
        : opaque(kOpaque | Rgb(color)), source(Rgb(color), color.a), solid(color.a == 255) {}

    [[gnu::always_inline]] void operator()(uint32_t* line, int first, int end) const {
        if (solid) {
            std::fill(line + first, line + end, opaque);
        } else {
            for (int x = first; x < end; ++x) {
                line[x] = source.Over(line[x]);
            }
        }
    }
};

// A convex outline, every `stride`-th vertex once round, either way, and where each row crosses
// it: its two chains from the top corner down to the bottom one, followed row by row downwards.
class ConvexOutline {
public:
    ConvexOutline(const SDL_Vertex* vertices, int count, int stride)
        : vertices_(vertices), count_(count), stride_(stride) {
        valid_ = count >= 3;
        for (int i = 0; valid_ && i < count; ++i) {
            const SDL_FPoint& p = At(i);
            valid_ = std::isfinite(p.x) && std::isfinite(p.y);
            top_ = p.y < At(top_).y ? i : top_;
            bottom_ = p.y > At(bottom_).y ? i : bottom_;
        }
        if (valid_) {
            forward_ = Chain{top_, 1, Edge(At(top_), At(Next(top_, 1)))};
            backward_ = Chain{top_, count - 1, Edge(At(top_), At(Next(top_, count - 1)))};
        }
    }

    bool Valid() const { return valid_; }
    float Top() const { return At(top_).y; }
    float Bottom() const { return At(bottom_).y; }

    // Where the row through `y` enters and leaves; `y` only grows from call to call.
    [[gnu::always_inline]] void Across(float y, float& left, float& right) {
        Follow(forward_, y);
        Follow(backward_, y);
        const float a = forward_.edge.X(y);
        const float b = backward_.edge.X(y);
        left = std::min(a, b);
        right = std::max(a, b);
    }

private:
    struct Chain {
        int from = 0;
        int step = 1;
        Edge edge{{}, {}};
    };

    const SDL_FPoint& At(int i) const { return vertices_[static_cast<size_t>(i) * stride_].position; }
    int Next(int i, int step) const { return (i + step) % count_; }
    void Follow(Chain& chain, float y) const {
        int to = Next(chain.from, chain.step);
        while (to != bottom_ && y >= At(to).y) {
            chain.from = to;
            to = Next(to, chain.step);
            chain.edge = Edge(At(chain.from), At(to));
        }
    }

    const SDL_Vertex* vertices_;
    int count_;
    size_t stride_;
    bool valid_ = false;
    int top_ = 0;
    int bottom_ = 0;
    Chain forward_;
    Chain backward_;
};

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A value across a triangle: at (x, y) it is `at` + dx (x - origin.x) + dy (y - origin.y).
struct Gradient {
    float at = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
};

}  // namespace

void PixelImage::Resize(int w, int h, uint32_t fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void PixelCanvas::Resize(glm::ivec2 size) {
    if (size.x != own_.width || size.y != own_.height) {
        own_.Resize(size.x, size.y);
    }
    Attach(own_.argb.data(), {own_.width, own_.height}, own_.width * 4);
}

void PixelCanvas::Attach(uint32_t* pixels, glm::ivec2 size, int pitch) {
    pixels_ = pixels;
    size_ = pixels != nullptr ? glm::max(size, glm::ivec2(0)) : glm::ivec2(0);
    stride_ = static_cast<size_t>(std::max(pitch / 4, size_.x));
    SetClip(clipped_ ? &clip_ : nullptr);
}

uint32_t PixelCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
        return 0;
    }
    return Row(y)[x];
}

void PixelCanvas::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    if (!clipped_) {
        bounds_ = whole;
        return;
    }
    clip_ = *clip;
    if (!SDL_IntersectRect(&whole, &clip_, &bounds_)) {
        bounds_ = SDL_Rect{0, 0, 0, 0};
    }
}

void PixelCanvas::Fill(const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&rect, &bounds_, &inside)) {
        return;
    }
    const uint32_t value = kOpaque | Rgb(color);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        std::fill(Row(y) + inside.x, Row(y) + inside.x + inside.w, value);
    }
}

void PixelCanvas::Clear(SDL_Color color) {
    const uint32_t value = kOpaque | Rgb(color);
    for (int y = 0; y < size_.y; ++y) {
        std::fill(Row(y), Row(y) + size_.x, value);
    }
}

void PixelCanvas::DrawTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                const PixelImage* texture) {
    if (texture != nullptr && (texture->width <= 0 || texture->height <= 0)) {
        return;
    }
    if (bounds_.w <= 0 || bounds_.h <= 0) {
        return;
    }
    const auto left = static_cast<float>(bounds_.x);
    const auto right = static_cast<float>(bounds_.x + bounds_.w);
    const auto top = static_cast<float>(bounds_.y);
    const auto bottom = static_cast<float>(bounds_.y + bounds_.h);
    ForEachTriangle(vertices, indices, [&](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
        // Wholly to one side of the clip: nothing to draw, and a part of a frame drawn again
        // meets many such triangles.
        const SDL_FPoint& pa = a.position;
        const SDL_FPoint& pb = b.position;
        const SDL_FPoint& pc = c.position;
        if ((pa.x <= left && pb.x <= left && pc.x <= left) ||
            (pa.x >= right && pb.x >= right && pc.x >= right) ||
            (pa.y <= top && pb.y <= top && pc.y <= top) ||
            (pa.y >= bottom && pb.y >= bottom && pc.y >= bottom)) {
            return;
        }
        DrawTriangle(a, b, c, texture);
    });
}

template <class SpanOf>
void PixelCanvas::FillRows(int rowBegin, int rowEnd, SDL_Color color, SpanOf&& spanOf) {
    if (color.a == 0) {
        return;
    }
    const SpanFill fill(color);
    for (int row = rowBegin; row < rowEnd; ++row) {
        int first = 0;
        int end = 0;
        spanOf(row, first, end);
        fill(Row(row), first, end);
    }
}

void PixelCanvas::FillConvex(std::span<const SDL_Vertex> outline) {
    ConvexOutline shape(outline.data(), static_cast<int>(outline.size()), 1);
    if (!shape.Valid() || bounds_.w <= 0 || bounds_.h <= 0) {
        return;
    }
    const int left = bounds_.x;
    const int right = bounds_.x + bounds_.w;
    const int rowBegin = FirstCentre(shape.Top(), bounds_.y, bounds_.y + bounds_.h);
    const int rowEnd = FirstCentre(shape.Bottom(), bounds_.y, bounds_.y + bounds_.h);
    FillRows(rowBegin, rowEnd, outline[0].color, [&](int row, int& first, int& end) {
        float a = 0.0f;
        float b = 0.0f;
        shape.Across(static_cast<float>(row) + 0.5f, a, b);
        first = FirstCentre(a, left, right);
        end = FirstCentre(b, left, right);
    });
}

void PixelCanvas::FillBand(std::span<const SDL_Vertex> pairs) {
    const int count = static_cast<int>(pairs.size() / 2);
    ConvexOutline outer(pairs.data(), count, 2);
    if (!outer.Valid() || bounds_.w <= 0 || bounds_.h <= 0 || pairs[0].color.a == 0) {
        return;
    }
    ConvexOutline inner(pairs.data() + 1, count, 2);
    const bool hole = inner.Valid();
    const int left = bounds_.x;
    const int right = bounds_.x + bounds_.w;
    const int rowBegin = FirstCentre(outer.Top(), bounds_.y, bounds_.y + bounds_.h);
    const int rowEnd = FirstCentre(outer.Bottom(), bounds_.y, bounds_.y + bounds_.h);
    const int holeBegin = hole ? FirstCentre(inner.Top(), rowBegin, rowEnd) : rowEnd;
    const int holeEnd = hole ? FirstCentre(inner.Bottom(), rowBegin, rowEnd) : rowEnd;
    const SpanFill fill(pairs[0].color);
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float a = 0.0f;
        float b = 0.0f;
        outer.Across(y, a, b);
        const int first = FirstCentre(a, left, right);
        const int end = FirstCentre(b, left, right);
        if (row < holeBegin || row >= holeEnd) {
            fill(Row(row), first, end);
            continue;
        }
        // Round the hole: what the outer outline covers and the inner one does not.
        inner.Across(y, a, b);
        const int holeFirst = FirstCentre(a, first, end);
        const int holeLast = FirstCentre(b, holeFirst, end);
        fill(Row(row), first, holeFirst);
        fill(Row(row), holeLast, end);
    }
}

void PixelCanvas::DrawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               const PixelImage* texture) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) {
        return;
    }
    // Top to bottom.
    const SDL_Vertex* v0 = &a;
    const SDL_Vertex* v1 = &b;
    const SDL_Vertex* v2 = &c;
    if (v1->position.y < v0->position.y) {
        std::swap(v0, v1);
    }
    if (v2->position.y < v1->position.y) {
        std::swap(v1, v2);
    }
    if (v1->position.y < v0->position.y) {
        std::swap(v0, v1);
    }
    const SDL_FPoint p0 = v0->position;
    const SDL_FPoint p1 = v1->position;
    const SDL_FPoint p2 = v2->position;
    const int rowBegin = FirstCentre(p0.y, bounds_.y, bounds_.y + bounds_.h);
    const int rowEnd = FirstCentre(p2.y, bounds_.y, bounds_.y + bounds_.h);
    if (rowBegin >= rowEnd) {
        return;
    }
    const float e1x = p1.x - p0.x;
    const float e1y = p1.y - p0.y;
    const float e2x = p2.x - p0.x;
    const float e2y = p2.y - p0.y;
    const float area = e1x * e2y - e2x * e1y;
    if (!(std::abs(area) > 1e-12f)) {
        return;
    }
    const auto gradient = [&](float f0, float f1, float f2) {
        const float d1 = f1 - f0;
        const float d2 = f2 - f0;
        return Gradient{f0, (d1 * e2y - d2 * e1y) / area, (d2 * e1x - d1 * e2x) / area};
    };
    const Spans spans{Edge(p0, p2), Edge(p0, p1), Edge(p1, p2), p1.y, bounds_.x, bounds_.x + bounds_.w};

    const bool oneColor = SameColor(a.color, b.color) && SameColor(a.color, c.color);
    if (texture == nullptr && oneColor) {
        FillRows(rowBegin, rowEnd, a.color,
                 [&spans](int row, int& first, int& end) { spans.Of(row, first, end); });
        return;
    }

    const float texW = texture != nullptr ? static_cast<float>(texture->width) : 0.0f;
    const float texH = texture != nullptr ? static_cast<float>(texture->height) : 0.0f;
    const Gradient u = gradient(v0->tex_coord.x * texW, v1->tex_coord.x * texW, v2->tex_coord.x * texW);
    const Gradient v = gradient(v0->tex_coord.y * texH, v1->tex_coord.y * texH, v2->tex_coord.y * texH);
    if (!std::isfinite(u.dx) || !std::isfinite(u.dy) || !std::isfinite(v.dx) || !std::isfinite(v.dy)) {
        return;
    }
    const auto valueAt = [&](const Gradient& g, float x, float y) {
        return g.at + g.dx * (x - p0.x) + g.dy * (y - p0.y);
    };

    // Text: glyphs drawn upright at about the size they were rendered, each pixel taking the texel
    // it falls on.
    constexpr float kStraight = 1e-3f;
    const bool upright = texture != nullptr && std::abs(u.dy) < kStraight && std::abs(v.dx) < kStraight &&
                         u.dx > 0.9f && u.dx < 1.1f && v.dy > 0.9f && v.dy < 1.1f;
    if (upright && oneColor) {
        const uint32_t rgb = Rgb(a.color);
        for (int row = rowBegin; row < rowEnd; ++row) {
            int first = 0;
            int end = 0;
            spans.Of(row, first, end);
            if (first >= end) {
                continue;
            }
            const float y = static_cast<float>(row) + 0.5f;
            const float start = static_cast<float>(first) + 0.5f;
            const uint32_t* texels =
                texture->argb.data() + static_cast<size_t>(Texel(valueAt(v, start, y), texture->height)) *
                                           static_cast<size_t>(texture->width);
            const float u0 = valueAt(u, start, y);
            uint32_t* line = Row(row);
            for (int x = first; x < end; ++x) {
                const uint32_t t = texels[Texel(u0 + u.dx * static_cast<float>(x - first), texture->width)];
                if ((t >> 24) == 0) {
                    continue;
                }
                uint32_t alpha = a.color.a;
                const uint32_t color = Modulate(t, rgb, alpha);
                line[x] = Blend(line[x], color, alpha);
            }
        }
        return;
    }

    // Anything else: colours (and texture coordinates) worked out at every pixel.
    const Gradient red = gradient(v0->color.r, v1->color.r, v2->color.r);
    const Gradient green = gradient(v0->color.g, v1->color.g, v2->color.g);
    const Gradient blue = gradient(v0->color.b, v1->color.b, v2->color.b);
    const Gradient alpha = gradient(v0->color.a, v1->color.a, v2->color.a);
    const auto byteAt = [&](const Gradient& g, float x, float y) {
        return static_cast<uint32_t>(Within(valueAt(g, x, y), 0.0f, 255.0f) + 0.5f);
    };
    for (int row = rowBegin; row < rowEnd; ++row) {
        int first = 0;
        int end = 0;
        spans.Of(row, first, end);
        const float y = static_cast<float>(row) + 0.5f;
        uint32_t* line = Row(row);
        for (int x = first; x < end; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            uint32_t pixelAlpha = byteAt(alpha, px, y);
            uint32_t rgb = (byteAt(red, px, y) << 16) | (byteAt(green, px, y) << 8) | byteAt(blue, px, y);
            if (texture != nullptr) {
                const float tu = valueAt(u, px, y);
                const float tv = valueAt(v, px, y);
                rgb = Modulate(Bilinear(*texture, tu, tv), rgb, pixelAlpha);
            }
            if (pixelAlpha != 0) {
                line[x] = Blend(line[x], rgb, pixelAlpha);
            }
        }
    }
}

}  // namespace engine
