#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiList.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class EventSystem;
class FocusNavigator;
class OnScreenStickKnob;
class RectTransform;
class ScrollRect;
class Selectable;
class VerticalLayoutGroup;

// The UI models of the running engine: canvases and the widgets on them, layout, the pointer
// event system and the UI draw list. Each frame's render step lays out, moves scroll views on
// (in unscaled time, so a paused game's panels still scroll), places stick knobs and refreshes
// widget looks. Reached through UiSystem::Get().
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Get();
    // Canvas units of the frame around the widget keys have selected.
    static constexpr float kFocusFrameWidth = 8.0f;

    UiSystem();
    ~UiSystem() override;

    EventSystem& Events() { return *events_; }
    FocusNavigator& Focus() { return *focus_; }
    const std::vector<Selectable*>& Selectables() const { return selectables_; }

    // Content size fitters, deepest first, then layout groups, outermost first.
    void UpdateLayout();
    // Laid out now, in drawing order.
    const UiTree& Tree();
    // The UI draw list, canvases in sort order, back to front.
    const UiList& BuildUiList();
    const UiList& List() const { return list_; }

    void OnRender() override;
    void OnSceneLoading() override;

    uint64_t NextSequence() { return nextSequence_++; }

    // A run that shows nothing (headless) skips what only the eye would see: stick knobs following
    // their sticks and widget tints. Layout and scrolling, which game code can read, go on.
    static void SetUnseen(bool unseen);

private:
    friend class Canvas;
    friend class ContentSizeFitter;
    friend class OnScreenStickKnob;
    friend class ScrollRect;
    friend class Selectable;
    friend class VerticalLayoutGroup;
    void Register(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void Register(Selectable& selectable) { selectables_.push_back(&selectable); }
    void Unregister(Selectable& selectable) { std::erase(selectables_, &selectable); }
    void Register(ScrollRect& scroll) { scrolls_.push_back(&scroll); }
    void Unregister(ScrollRect& scroll) { std::erase(scrolls_, &scroll); }
    void Register(VerticalLayoutGroup& group) { groups_.push_back(&group); }
    void Unregister(VerticalLayoutGroup& group) { std::erase(groups_, &group); }
    void Register(ContentSizeFitter& fitter) { fitters_.push_back(&fitter); }
    void Unregister(ContentSizeFitter& fitter) { std::erase(fitters_, &fitter); }
    void Register(OnScreenStickKnob& knob) { knobs_.push_back(&knob); }
    void Unregister(OnScreenStickKnob& knob) { std::erase(knobs_, &knob); }
    void AppendItems(const UiNode& node);

    void AppendFocusFrame(const UiNode& node);

    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<FocusNavigator> focus_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<ScrollRect*> scrolls_;
    std::vector<VerticalLayoutGroup*> groups_;
    std::vector<ContentSizeFitter*> fitters_;
    std::vector<OnScreenStickKnob*> knobs_;
    std::vector<const RectTransform*> viewports_;
    // Reused each frame, so layout and refresh allocate nothing.
    std::vector<ContentSizeFitter*> sortedFitters_;
    std::vector<VerticalLayoutGroup*> sortedGroups_;
    std::vector<Ref<ScrollRect>> scrollSnapshot_;
    UiTree tree_;
    UiList list_;
    uint64_t nextSequence_ = 1;
};

}  // namespace engine
