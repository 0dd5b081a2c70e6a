/*
 * Keeps one selected widget for keys and pads and acts on it. Press turns a key into an action:
 * Back is dealt with first, a selection that is missing or out of reach is replaced next, and only
 * then does the key move, slide or submit. The searches run through Candidates, which works out
 * the reachable widgets afresh from the UI tree on each call. Select hands the highlight from one
 * widget to the next, while Refresh replaces a selection that has become unusable between keys.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/WindowEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Canvas units within which two widgets count as one row.
constexpr float kRowTolerance = 12.0f;
// Fraction of a slider's range one key press moves it.
constexpr float kSliderStep = 0.1f;

// The search starts at the parent, and a scroll view that is inactive or disabled is passed over
// in favour of one further out.
ScrollRect* ScrollAbove(const GameObject& object) {
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        if (auto* scroll = node->GetComponent<ScrollRect>();
            scroll != nullptr && scroll->IsActiveAndEnabled()) {
            return scroll;
        }
    }
    return nullptr;
}

// An object counts as within itself, and null gives false, so a raycast that hit nothing can be
// passed straight in.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A widget without a node in the tree yields the canvas origin, so check Reachable first where the
// position matters.
glm::vec2 FocusNavigator::CentreOf(const Selectable& selectable) {
    const UiNode* node = ui_.Tree().Find(selectable.GetGameObject());
    return node != nullptr ? node->toCanvas.Apply(node->rect.Center()) : glm::vec2(0.0f);
}

// The cheap flags are tested before the tree is searched. Only the centre decides: a widget with
// its middle covered is out of reach even if its edges show.
bool FocusNavigator::Reachable(const Selectable& selectable) {
    if (!selectable.Navigable() || !selectable.IsInteractable()) {
        return false;
    }
    const UiTree& tree = ui_.Tree();
    const UiNode* node = tree.Find(selectable.GetGameObject());
    if (node == nullptr) {
        return false;
    }
    const glm::vec2 centre = node->toCanvas.Apply(node->rect.Center());
    if (node->clipped && !node->clip.Contains(centre)) {
        // Scrolled out of sight: reachable while its scroll view itself is not covered.
        const ScrollRect* scroll = ScrollAbove(selectable.GetGameObject());
        return scroll != nullptr && IsWithin(tree.Raycast(node->clip.Center()), scroll->GetGameObject());
    }
    // Uses the same lookup as a pointer press, so keys cannot reach a widget that a press at its
    // centre would miss.
    return ui_.Events().SelectableAt(centre) == &selectable;
}

// Centres are computed once here, ahead of the sort, to spare a tree search in each comparison.
std::vector<Selectable*> FocusNavigator::Candidates() {
    std::vector<std::pair<glm::vec2, Selectable*>> found;
    for (Selectable* selectable : ui_.Selectables()) {
        if (Reachable(*selectable)) {
            found.emplace_back(CentreOf(*selectable), selectable);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > kRowTolerance) {
            return a.first.y > b.first.y;
        }
        return a.first.x < b.first.x;
    });
    std::vector<Selectable*> ordered;
    ordered.reserve(found.size());
    for (const auto& entry : found) {
        ordered.push_back(entry.second);
    }
    return ordered;
}

Selectable* FocusNavigator::First() {
    // A dialog starts on what it offers; its close button is Esc's anyway.
    const std::vector<Selectable*> candidates = Candidates();
    for (Selectable* candidate : candidates) {
        if (!candidate->IsCancel()) {
            return candidate;
        }
    }
    // With cancel buttons alone on the screen the first of them is taken; null means nothing is
    // reachable.
    return candidates.empty() ? nullptr : candidates.front();
}

void FocusNavigator::Select(Selectable* selectable) {
    Selectable* old = selected_.Get();
    // Selecting the same widget again does nothing, so it does not scroll the view back to it
    // either.
    if (old == selectable) {
        return;
    }
    if (old != nullptr) {
        old->SetSelected(false);
    }
    selected_ = selectable;
    if (selectable == nullptr) {
        return;
    }
    selectable->SetSelected(true);
    // Candidates may lie outside the visible part of a scroll view, so the view has to bring the
    // new selection in.
    if (ScrollRect* scroll = ScrollAbove(selectable->GetGameObject())) {
        if (const UiNode* node = ui_.Tree().Find(selectable->GetGameObject())) {
            scroll->Reveal(node->rect.BoundsUnder(node->toCanvas));
        }
    }
}

// The two flags flip before the key is handled, so even a key that achieves nothing counts as key
// use.
bool FocusNavigator::Press(NavKey key) {
    keysInUse_ = true;
    pointerInUse_ = false;
    if (key == NavKey::Back) {
        return Back();
    }
    Selectable* current = selected_.Get();
    if (current == nullptr || !Reachable(*current)) {
        // The first key only shows where the selection is.
        Select(First());
        return selected_.IsValid();
    }
    switch (key) {
        case NavKey::Up:
            return Move({0.0f, 1.0f});
        case NavKey::Down:
            return Move({0.0f, -1.0f});
        case NavKey::Left:
            // SlideBy succeeds on every slider, so left and right never leave one; up and down do.
            return SlideBy(-1.0f) || Move({-1.0f, 0.0f});
        case NavKey::Right:
            return SlideBy(1.0f) || Move({1.0f, 0.0f});
        case NavKey::Next:
            return Step(1);
        case NavKey::Previous:
            return Step(-1);
        case NavKey::Submit:
            return Submit();
        case NavKey::Back:
            break;
    }
    return false;
}

// Needs a non-null selection, which Press has checked before it calls this.
bool FocusNavigator::Move(glm::vec2 direction) {
    Selectable* current = selected_.Get();
    const glm::vec2 from = CentreOf(*current);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : Candidates()) {
        if (candidate == current) {
            continue;
        }
        const glm::vec2 offset = CentreOf(*candidate) - from;
        const float along = glm::dot(offset, direction);
        // Drops widgets that are behind or level with the current one, with one canvas unit of
        // slack.
        if (along <= 1.0f) {
            continue;
        }
        // Straight ahead wins over a nearer widget far off to the side.
        const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Going right, an offset of (100, 0) scores 100, while (60, 30) scores 60 + 2 * 30 = 120,
        // so the farther widget straight ahead wins. On equal scores the earlier candidate stays.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best == nullptr) {
        return false;
    }
    Select(best);
    return true;
}

bool FocusNavigator::Step(int by) {
    const std::vector<Selectable*> candidates = Candidates();
    const auto at = std::find(candidates.begin(), candidates.end(), selected_.Get());
    if (candidates.empty() || at == candidates.end()) {
        return false;
    }
    const auto count = static_cast<int>(candidates.size());
    const int index = static_cast<int>(at - candidates.begin());
    // Adding count before the second remainder keeps the index from going negative: with 5
    // widgets, stepping -1 from 0 gives (-1 + 5) % 5 = 4, the last one.
    Select(candidates[static_cast<size_t>(((index + by) % count + count) % count)]);
    return true;
}

bool FocusNavigator::SlideBy(float direction) {
    auto* slider = dynamic_cast<Slider*>(selected_.Get());
    if (slider == nullptr) {
        return false;
    }
    const float range = slider->MaxValue() - slider->MinValue();
    // A whole-number slider moves by at least 1: a range of 3 gives 0.3, which rounds to 0 and is
    // raised to 1, while a range of 40 gives 4.
    const float step =
        slider->WholeNumbers() ? std::max(1.0f, std::round(range * kSliderStep)) : range * kSliderStep;
    slider->SetValue(slider->Value() + direction * step);
    return true;
}

// A slider has nothing to submit and ends in false. An input field takes the focus instead of a
// click.
bool FocusNavigator::Submit() {
    Selectable* current = selected_.Get();
    if (auto* button = dynamic_cast<Button*>(current)) {
        button->Click();
        return true;
    }
    if (auto* toggle = dynamic_cast<Toggle*>(current)) {
        toggle->Click();
        return true;
    }
    if (auto* field = dynamic_cast<InputField*>(current)) {
        field->Focus();
        return true;
    }
    return false;
}

// A listener that handles the request ends it here; otherwise the first reachable cancel button in
// reading order is clicked.
bool FocusNavigator::Back() {
    if (WindowEvents::Get().RequestBack()) {
        return true;
    }
    for (Selectable* candidate : Candidates()) {
        if (auto* button = dynamic_cast<Button*>(candidate); button != nullptr && button->IsCancel()) {
            button->Click();
            return true;
        }
    }
    return false;
}

void FocusNavigator::Refresh() {
    if (!keysInUse_) {
        return;
    }
    Selectable* current = selected_.Get();
    // Whether a panel now covers it needs the laid-out tree; a few frames late is soon enough.
    const bool look = ++framesSinceLook_ >= kFramesPerLook;
    // Between looks only the cheap flags are checked, so a disabled widget is replaced at once and
    // a covered one by the sixth frame. With no selection this test fails, and a search runs every
    // frame until something is found.
    if (current != nullptr && current->IsInteractable() && current->Navigable() && !look) {
        return;
    }
    framesSinceLook_ = 0;
    if (current != nullptr && Reachable(*current)) {
        return;
    }
    Select(First());
}

// Clearing keysInUse_ is what stops Refresh from selecting a widget again on the next frame.
void FocusNavigator::PointerUsed() {
    keysInUse_ = false;
    pointerInUse_ = true;
    Select(nullptr);
}

// The input flags stay as they are, so if keys were in use the next Refresh selects the new
// scene's first widget.
void FocusNavigator::Reset() {
    if (Selectable* old = selected_.Get()) {
        old->SetSelected(false);
    }
    selected_.Reset();
}

}  // namespace engine
