/*
 * Stacks a group's children from top to bottom by writing their anchors, sizes and positions.
 * SetDef replaces unusable numbers up front, so PreferredHeight and Layout calculate without
 * checks. While enabled, the group is registered with UiSystem, whose layout pass calls Layout.
 * Both calculations refill the same scratch list of children, so neither may run inside the other.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Refills the caller's vector to reuse its memory. Children that are inactive, being destroyed or
// without a RectTransform are left out, so they take neither room nor a gap.
const std::vector<RectTransform*>& LaidOutChildren(const GameObject& object,
                                                   std::vector<RectTransform*>& children) {
    children.clear();
    for (Transform* child : object.GetTransform().Children()) {
        GameObject& owner = child->Owner();
        if (owner.ActiveSelf() && !owner.IsDestroying()) {
            if (auto* rect = owner.GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
    return children;
}

float NonNegative(float value, const char* what) {
    if (!(std::isfinite(value) && value >= 0.0f)) {
        Log::Error(std::string("layout ") + what + " is not 0 or more; 0 used");
        return 0.0f;
    }
    return value;
}

}  // namespace

VerticalLayoutGroup::VerticalLayoutGroup(VerticalLayoutGroupDef def) : system_(&UiSystem::Get()) {
    SetDef(def);
}

VerticalLayoutGroup::~VerticalLayoutGroup() {
    // Covers a group destroyed while still enabled, which would otherwise leave a dangling pointer
    // in the system's list.
    if (registered_) {
        system_->Unregister(*this);
    }
}

void VerticalLayoutGroup::SetDef(const VerticalLayoutGroupDef& def) {
    def_ = def;
    def_.padding = {NonNegative(def.padding.left, "padding"), NonNegative(def.padding.right, "padding"),
                    NonNegative(def.padding.top, "padding"), NonNegative(def.padding.bottom, "padding")};
    // Unlike padding, spacing may be negative, which makes children overlap.
    if (!std::isfinite(def.spacing)) {
        Log::Error("layout spacing is not a number; 0 used");
        def_.spacing = 0.0f;
    }
}

// Adds up the children's present heights, even when Layout would share the height out. Padding of
// 10 and 10, three children of 20 and spacing 5 give 20 + 60 + 10 = 90.
float VerticalLayoutGroup::PreferredHeight() const {
    const std::vector<RectTransform*>& children = LaidOutChildren(GetGameObject(), children_);
    float height = def_.padding.top + def_.padding.bottom;
    for (const RectTransform* child : children) {
        height += child->GetRect().Height();
    }
    if (children.size() > 1) {
        height += def_.spacing * static_cast<float>(children.size() - 1);
    }
    return height;
}

void VerticalLayoutGroup::Layout() {
    const auto* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const std::vector<RectTransform*>& children = LaidOutChildren(GetGameObject(), children_);
    if (children.empty()) {
        return;
    }
    const Rect rect = own->GetRect();
    const Padding& pad = def_.padding;
    const float innerWidth = std::max(0.0f, rect.Width() - pad.left - pad.right);
    const float innerHeight = std::max(0.0f, rect.Height() - pad.top - pad.bottom);
    const float gaps = def_.spacing * static_cast<float>(children.size() - 1);
    // The early return for no children keeps this from dividing by zero. An inner height of 100
    // with three children and spacing 5 gives (100 - 10) / 3 = 30 each.
    const float sharedHeight = std::max(0.0f, (innerHeight - gaps) / static_cast<float>(children.size()));

    float total = gaps;
    for (const RectTransform* child : children) {
        total += def_.controlChildHeight ? sharedHeight : child->RectIn(rect).Height();
    }
    // Relies on the alignment values running in rows of three: 5 gives column 2 and row 1, the
    // right edge at middle height.
    const int anchor = static_cast<int>(def_.childAlignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    float top = rect.max.y - pad.top;
    if (row == 1) {
        // Y points up, so moving down subtracts. With 100 inside and 60 used, the stack starts 20
        // lower; a stack too tall gets a negative offset and spills out evenly at both ends.
        top -= (innerHeight - total) * 0.5f;
    } else if (row == 2) {
        top -= innerHeight - total;
    }
    // Children are anchored at the group's top-left corner; positions are relative to it.
    const glm::vec2 corner{rect.min.x, rect.max.y};
    for (RectTransform* child : children) {
        // Read before the anchors are changed below, since the child's rect depends on them.
        const Rect current = child->RectIn(rect);
        const float width = def_.controlChildWidth ? innerWidth : current.Width();
        const float height = def_.controlChildHeight ? sharedHeight : current.Height();
        float left = rect.min.x + pad.left;
        if (column == 1) {
            left += (innerWidth - width) * 0.5f;
        } else if (column == 2) {
            left += innerWidth - width;
        }
        const glm::vec2 pivot = child->Pivot();
        // The position refers to the pivot, not a corner: left 10, width 100 and pivot 0.5 put it
        // at x 60.
        const glm::vec2 pivotPoint{left + pivot.x * width, top - height + pivot.y * height};
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta({width, height});
        child->SetAnchoredPosition(pivotPoint - corner);
        top -= height + def_.spacing;
    }
}

void VerticalLayoutGroup::OnEnable() {
    system_->Register(*this);
    registered_ = true;
}

void VerticalLayoutGroup::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
