#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"

namespace engine {

class Renderer;
struct Drawing;
struct TextLayout;
struct TextStyle;

enum class RenderItemKind { Sprite, Text, Trail, Line, Particles };

// One vertex of a trail or line strip in world units.
struct RenderPoint {
    glm::vec2 position{0.0f};
    float width = 0.0f;
    Color color{};
};

// One live particle in world units; drawn as the item's drawing, `size` across.
struct RenderParticle {
    glm::vec2 position{0.0f};
    float size = 0.0f;
    float rotation = 0.0f;  // degrees
    Color color{};
};

// One thing to draw, in world units. Pointers stay valid until the end of the frame.
struct RenderItem {
    RenderItemKind kind = RenderItemKind::Sprite;
    int sortingLayer = 0;  // index into the sorting layers, back to front
    int sortingOrder = 0;
    uint64_t sequence = 0;  // creation order of the renderer, the last tie-break
    const Renderer* source = nullptr;
    // Sprite: the drawing's local units to world. Text: the layout's units (the text box, its
    // min corner at 0, 0) to world.
    Affine2D transform{};
    Color color{};                     // sprite tint (tint group included); text colour
    const Drawing* drawing = nullptr;  // sprite and particles
    int spriteIndex = 0;
    uint32_t first = 0;  // into RenderList::points (trail, line) or ::particles
    uint32_t count = 0;
    bool loop = false;  // a line that closes on itself
    const TextLayout* text = nullptr;
    const TextStyle* textStyle = nullptr;
};

// The camera the list was made for.
struct RenderView {
    bool hasCamera = false;  // without a main camera the defaults below stand
    glm::vec2 center{0.0f};
    float halfHeight = 5.0f;
    float halfWidth = 5.0f * 16.0f / 9.0f;
    Color background = Color::Black();
};

// The world draw list, back to front: by sorting layer, then order, then creation.
struct RenderList {
    RenderView view{};
    std::vector<RenderItem> items{};
    std::vector<RenderPoint> points{};
    std::vector<RenderParticle> particles{};

    void Clear() {
        items.clear();
        points.clear();
        particles.clear();
    }
};

}  // namespace engine
