#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

namespace engine {

class RectTransform;
class UiSystem;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct VerticalLayoutGroupDef {
    Padding padding{};
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlChildWidth = true;    // children take the inner width
    bool controlChildHeight = false;  // children share the inner height; otherwise keep their own
};

// Stacks the active children that have a RectTransform from the top down, in sibling order. It
// places them by setting their anchors to its top-left corner, their size delta and position;
// the UI system lays groups out before each draw and each pointer event.
class VerticalLayoutGroup : public Component {
public:
    explicit VerticalLayoutGroup(VerticalLayoutGroupDef def = {});
    ~VerticalLayoutGroup() override;

    const VerticalLayoutGroupDef& Def() const { return def_; }
    void SetDef(const VerticalLayoutGroupDef& def);

    // Padding, the children's heights and the spacing between them.
    float PreferredHeight() const;
    void Layout();

    void OnEnable() override;
    void OnDisable() override;

private:
    UiSystem* system_;
    bool registered_ = false;
    VerticalLayoutGroupDef def_;
    mutable std::vector<RectTransform*> children_;  // reused, so a layout allocates nothing
};

}  // namespace engine
