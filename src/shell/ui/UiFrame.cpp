/*
 * Builds a hollow border as a group stretched over its parent with one thin image along each side,
 * and returns the group so the caller can handle the border as one object.
 */
#include "shell/ui/UiFrame.h"

#include "shell/ui/UiKit.h"

namespace shell::ui {

engine::GameObject* MakeFrame(engine::GameObject* parent, std::string name, engine::Color color,
                              float thickness, float inset) {
    // With stretched anchors the size is added to the parent's: an inset of 4 gives -8, so 4 units
    // on each side, and a negative inset puts the frame outside.
    engine::GameObject* frame =
        MakeGroup(parent, std::move(name),
                  engine::RectTransformDef{.anchorMin = {0, 0},
                                           .anchorMax = {1, 1},
                                           .pivot = {0.5f, 0.5f},
                                           .anchoredPosition = {0, 0},
                                           .sizeDelta = {-2.0f * inset, -2.0f * inset}});
    struct Bar {
        glm::vec2 anchorMin, anchorMax, pivot, size;
    };
    // Top, bottom, left, right. Each bar stretches along its side, and the pivot on that side
    // makes the thickness grow inward.
    const Bar bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
                        {{0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
                        {{0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
                        {{1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}}};
    for (const Bar& bar : bars) {
        // Clicks must reach what the frame surrounds.
        MakeImage(frame, "Bar",
                  engine::RectTransformDef{.anchorMin = bar.anchorMin,
                                           .anchorMax = bar.anchorMax,
                                           .pivot = bar.pivot,
                                           .anchoredPosition = {0, 0},
                                           .sizeDelta = bar.size},
                  color, "")
            ->SetRaycastTarget(false);
    }
    return frame;
}

}  // namespace shell::ui
