#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiSystem;

struct CanvasDef {
    int sortOrder = 0;  // canvases with a higher order draw on top and are hit first
};

// The root of a screen-space UI: a reference canvas of 1920 x 1080 units, origin at the bottom
// left, y up, which the backend scales to the window. Everything under its object with a
// RectTransform is laid out inside it. A canvas under another canvas is part of that one.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceSize{1920.0f, 1080.0f};

    explicit Canvas(CanvasDef def = {});
    ~Canvas() override;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    uint64_t Sequence() const { return sequence_; }
    static Rect RootRect() { return {glm::vec2(0.0f), kReferenceSize}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    UiSystem* system_;
    bool registered_ = false;
    int sortOrder_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace engine
