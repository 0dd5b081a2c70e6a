/*
 * Runs the UI's work for each frame over the lists its widgets register in. UpdateLayout settles
 * sizes, Tree flattens the canvases into nodes, and BuildUiList turns the nodes' graphics into
 * draw items. OnRender lays out, scrolls, refreshes focus and then updates looks, in that order.
 * The lists hold raw pointers, so a widget must unregister before it goes away.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/OnScreenStickKnob.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Counts the parents above the component's object: 0 for a root, 2 for a grandchild. UpdateLayout
// sorts by it.
int Depth(const Component& component) {
    int depth = 0;
    for (const GameObject* node = component.GetGameObject().Parent(); node != nullptr;
         node = node->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

UiSystem& UiSystem::Get() {
    return Engine::Current().GetOrAddSystem<UiSystem>();
}

// Both helpers are built before the widget lists, which are declared after them, so their
// constructors may keep the reference but must not touch those lists.
UiSystem::UiSystem()
    : events_(std::make_unique<EventSystem>(*this)), focus_(std::make_unique<FocusNavigator>(*this)) {}

// Defined here because the header only forward declares the two helper types, and unique_ptr needs
// them complete to delete them.
UiSystem::~UiSystem() = default;

void UiSystem::UpdateLayout() {
    sortedFitters_.assign(fitters_.begin(), fitters_.end());
    // An inner fitter runs before one that encloses it, so the outer one meets settled sizes. The
    // stable sort keeps registration order at equal depth.
    std::stable_sort(sortedFitters_.begin(), sortedFitters_.end(),
                     [](const auto* a, const auto* b) { return Depth(*a) > Depth(*b); });
    for (ContentSizeFitter* fitter : sortedFitters_) {
        fitter->Fit();
    }
    sortedGroups_.assign(groups_.begin(), groups_.end());
    // The opposite order to the fitters: a group writes its children's rects, and a nested group
    // reads its own rect to place its children, so the outer one must go first.
    std::stable_sort(sortedGroups_.begin(), sortedGroups_.end(),
                     [](const auto* a, const auto* b) { return Depth(*a) < Depth(*b); });
    for (VerticalLayoutGroup* group : sortedGroups_) {
        group->Layout();
    }
}

const UiTree& UiSystem::Tree() {
    UpdateLayout();
    viewports_.clear();
    for (const ScrollRect* scroll : scrolls_) {
        if (const RectTransform* viewport = scroll->Viewport()) {
            viewports_.push_back(viewport);
        }
    }
    tree_.Build(canvases_, viewports_);
    return tree_;
}

const UiList& UiSystem::BuildUiList() {
    list_.items.clear();
    const Selectable* selected = focus_->Selected();
    // The tree is rebuilt once here, and AppendItems then reads graphics from that same build.
    // Calling AppendItems without it would pair nodes with stale indices.
    for (const UiNode& node : Tree().Nodes()) {
        AppendItems(node);
        // The frame follows the widget's own graphics directly, so its children and later elements
        // draw over it.
        if (selected != nullptr && node.object == &selected->GetGameObject()) {
            AppendFocusFrame(node);
        }
    }
    return list_;
}

void UiSystem::AppendItems(const UiNode& node) {
    const std::vector<Graphic*>& graphics = tree_.Graphics();
    // A node owns a run of the shared graphics array: first 4 and count 2 mean entries 4 and 5.
    for (size_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i) {
        const Graphic* graphic = graphics[i];
        UiItem item;
        item.object = node.object;
        item.graphic = graphic;
        item.transform = node.toCanvas;
        item.rect = node.rect;
        item.clipped = node.clipped;
        item.clip = node.clip;
        const Color color = graphic->DrawnColor();
        item.color = color.WithAlpha(color.a * node.alpha);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            item.kind = UiItemKind::Image;
            item.spriteIndex = image->SpriteIndex();
            item.drawing = &RenderSystem::Get().Sprites().Get(item.spriteIndex);
            item.fillMethod = image->GetFillMethod();
            item.fillOrigin = image->GetFillOrigin();
            item.fillAmount = image->FillAmount();
            item.fillClockwise = image->FillClockwise();
            const glm::vec2 box = item.drawing->size;
            // The smaller ratio wins, so the image fits both ways: a 100x50 box in a 200x200 rect
            // gets scale 2 and a centred 200x100 rect. An empty rect is left as it is.
            if (image->PreserveAspect() && node.rect.Width() > 0.0f && node.rect.Height() > 0.0f) {
                const float scale = std::min(node.rect.Width() / box.x, node.rect.Height() / box.y);
                const glm::vec2 size = box * scale;
                item.rect = Rect::FromMinSize(node.rect.Center() - size * 0.5f, size);
            }
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            item.kind = UiItemKind::Text;
            item.text = &text->Layout(node.rect.Size());
            const TextStyle style = text->Style();
            item.bold = style.bold;
            item.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * node.alpha);
            item.outlineWidth = style.outlineWidth;
        } else {
            // A graphic that is neither image nor text adds nothing to the list.
            continue;
        }
        list_.items.push_back(item);
    }
}

void UiSystem::AppendFocusFrame(const UiNode& node) {
    // A bold gold frame just outside the widget: seen from the couch, whatever the widget's colour.
    static constexpr Color kFrame = Color::FromBytes(255, 214, 64);
    // The bars are in the element's frame, so the width is divided by its scale: at scale 2 it is
    // 4 here and 8 on the canvas. A scale of 0 skips the division.
    const float scale = glm::length(node.toCanvas.xAxis);
    const float width = scale > 0.0f ? kFocusFrameWidth / scale : kFocusFrameWidth;
    const Rect r = node.rect;
    // The top and bottom bars take in the corners and the side bars stop between them, so no two
    // overlap and a faded frame has even opacity.
    const Rect bars[4] = {
        {{r.min.x - width, r.max.y}, {r.max.x + width, r.max.y + width}},
        {{r.min.x - width, r.min.y - width}, {r.max.x + width, r.min.y}},
        {{r.min.x - width, r.min.y}, {r.min.x, r.max.y}},
        {{r.max.x, r.min.y}, {r.max.x + width, r.max.y}},
    };
    const int square = RenderSystem::Get().Sprites().Find("Square");
    if (square < 0) {
        return;
    }
    for (const Rect& bar : bars) {
        UiItem item;
        item.kind = UiItemKind::Image;
        item.object = node.object;
        item.transform = node.toCanvas;
        item.rect = bar;
        item.clipped = node.clipped;
        item.clip = node.clip;
        item.color = kFrame.WithAlpha(node.alpha);
        item.spriteIndex = square;
        item.drawing = &RenderSystem::Get().Sprites().Get(square);
        list_.items.push_back(item);
    }
}

namespace {
// One flag for the whole process, not one for each UiSystem.
bool unseen = false;
}  // namespace

void UiSystem::SetUnseen(bool value) {
    unseen = value;
}

void UiSystem::OnRender() {
    UpdateLayout();
    const float delta = Time::UnscaledDeltaTime();
    // Scroll listeners run game code that may switch scroll views on and off.
    scrollSnapshot_.assign(scrolls_.begin(), scrolls_.end());
    for (const Ref<ScrollRect>& scroll : scrollSnapshot_) {
        // A listener called by an earlier Tick may have removed or disabled this view after the
        // snapshot was taken, so it is checked again just before use.
        if (ScrollRect* live = scroll.Get(); live != nullptr && live->IsActiveAndEnabled()) {
            live->Tick(delta);
        }
    }
    // Keys may drive the menus of a scripted run too.
    focus_->Refresh();
    if (unseen) {
        return;
    }
    for (OnScreenStickKnob* knob : knobs_) {
        knob->Follow();
    }
    for (Selectable* selectable : selectables_) {
        selectable->RefreshLook();
    }
}

void UiSystem::OnSceneLoading() {
    events_->Reset();
    focus_->Reset();
}

}  // namespace engine
