/*
 * Routes pointer input to UI controls. PointerDown takes a free slot, resolves the hit object to a
 * control and stores what it captured there; PointerMove feeds that control or turns a press into
 * a scroll; PointerUp goes through Release, which lets go and may click. Stick capture and seat
 * holding are not stored anywhere else but worked out from the slots, so the order of slot updates
 * and counts matters. Moves of a pointer that is not down drive hovering, and the focused input
 * field is tracked apart from the slots.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Passes over a component that is inactive or disabled, so a press on a switched-off control can
// still reach a control on one of its parents.
template <class T>
T* Live(const GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr && found->IsActiveAndEnabled() ? found : nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return UiSystem::Get().Events();
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& pointer : pointers_) {
        if (pointer.down && pointer.id == pointerId) {
            return &pointer;
        }
    }
    return nullptr;
}

int EventSystem::PointersDown() const {
    int count = 0;
    for (const Pointer& pointer : pointers_) {
        count += pointer.down ? 1 : 0;
    }
    return count;
}

// Walks from the hit object up through its parents, and the nearest control wins. A stick, seat
// button or slider ends the walk at once, so it never comes with a scroll view. After a press
// target is found, the walk goes on only to find the scroll view around it. A scroll view also
// ends the walk, so controls above it are not reached.
EventSystem::Handlers EventSystem::HandlersOf(GameObject* hit) {
    Handlers handlers;
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (handlers.press == nullptr) {
            if ((handlers.stick = Live<OnScreenStick>(*object)) != nullptr ||
                (handlers.seat = Live<SeatButton>(*object)) != nullptr ||
                (handlers.slider = Live<Slider>(*object)) != nullptr) {
                return handlers;
            }
            if (Selectable* press = Live<InputField>(*object)) {
                handlers.press = press;
            } else if (Selectable* toggle = Live<Toggle>(*object)) {
                handlers.press = toggle;
            } else if (Selectable* button = Live<Button>(*object)) {
                handlers.press = button;
            }
        }
        // The scroll view the press sits in, or the one pressed on directly.
        if ((handlers.scroll = Live<ScrollRect>(*object)) != nullptr) {
            return handlers;
        }
    }
    return handlers;
}

EventSystem::Handlers EventSystem::HandlersAt(glm::vec2 position) {
    return HandlersOf(ObjectUnderPoint(position));
}

Selectable* EventSystem::SelectableAt(glm::vec2 position) {
    const Handlers handlers = HandlersAt(position);
    return handlers.press != nullptr ? handlers.press : handlers.slider;
}

GameObject* EventSystem::ObjectUnderPoint(glm::vec2 position) {
    return ui_.Tree().Raycast(position);
}

bool EventSystem::StickCaptured(const OnScreenStick& stick) const {
    for (const Pointer& pointer : pointers_) {
        if (pointer.down && pointer.stick == &stick) {
            return true;
        }
    }
    return false;
}

// Several pointers may hold one seat button. Callers compare the count with zero to detect the
// first press and the last release.
int EventSystem::SeatHolders(const SeatButton& seat) const {
    int holders = 0;
    for (const Pointer& pointer : pointers_) {
        holders += pointer.down && pointer.seat == &seat ? 1 : 0;
    }
    return holders;
}

void EventSystem::FeedStick(OnScreenStick& stick, glm::vec2 position) {
    const auto* rect = stick.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Affine2D toCanvas = rect->ToCanvas();
    const Rect ring = rect->GetRect();
    // Half the ring's width, scaled to canvas units, maps to 1: with a radius of 100, a touch 50
    // to the right of the centre gives x = 0.5. Touches outside the ring give lengths above 1 and
    // are passed on unclamped. A ring of zero width sends nothing, which avoids dividing by zero.
    const float radius = ring.Width() * 0.5f * glm::length(toCanvas.xAxis);
    if (radius > 0.0f) {
        stick.SetTouch((position - toCanvas.Apply(ring.Center())) / radius);
    }
}

void EventSystem::ShowPress(Pointer& pointer, bool shown) {
    // The selectable hears only about changes, so callers may repeat the same state on every move.
    if (shown == pointer.pressShown) {
        return;
    }
    pointer.pressShown = shown;
    if (Selectable* pressed = pointer.pressed.Get()) {
        pressed->PointerPressed(shown);
    }
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    if (Find(pointerId) != nullptr) {
        Log::Warning("pointer " + std::to_string(pointerId) + " went down twice; ignored");
        return;
    }
    Pointer* pointer = nullptr;
    // Slots are matched by the stored id, not by index, so a pointer id may be larger than the
    // number of slots.
    for (Pointer& slot : pointers_) {
        if (!slot.down) {
            pointer = &slot;
            break;
        }
    }
    if (pointer == nullptr) {
        Log::Warning("more than " + std::to_string(kMaxPointers) + " pointers down; pointer " +
                     std::to_string(pointerId) + " ignored");
        return;
    }
    ui_.Focus().PointerUsed();
    *pointer = Pointer{};
    pointer->down = true;
    pointer->id = pointerId;
    pointer->position = pointer->pressPosition = position;

    const Handlers handlers = HandlersAt(position);
    pointer->scrollCandidate = handlers.scroll;
    // The cast gives null for a null press and for other kinds of control, so field is set only
    // for an input field.
    auto* field = dynamic_cast<InputField*>(handlers.press);
    if (handlers.stick != nullptr) {
        pointer->scrollCandidate.Reset();
        // The first pointer keeps the stick. A second one on it captures nothing, but still
        // occupies its slot until it goes up.
        if (!StickCaptured(*handlers.stick)) {
            pointer->stick = handlers.stick;
            FeedStick(*handlers.stick, position);
        }
    } else if (handlers.seat != nullptr) {
        pointer->scrollCandidate.Reset();
        // Counted before this pointer takes the seat; afterwards the count would be at least 1 and
        // PointerDown would never be sent.
        const bool first = SeatHolders(*handlers.seat) == 0;
        pointer->seat = handlers.seat;
        if (first) {
            handlers.seat->PointerDown();
        }
    } else if (handlers.slider != nullptr) {
        pointer->scrollCandidate.Reset();
        if (handlers.slider->IsInteractable()) {
            pointer->slider = handlers.slider;
            handlers.slider->PointerPressed(true);
            handlers.slider->BeginDrag(position);
        }
    } else if (handlers.press != nullptr && handlers.press->IsInteractable()) {
        pointer->pressed = handlers.press;
        ShowPress(*pointer, true);
    }
    // Pressing anything but the focused field ends its edit; the listeners run last.
    if (field != nullptr && field->IsInteractable()) {
        field->Focus();
    } else if (focused_.IsValid()) {
        SetFocus(nullptr);
    }
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    Pointer* pointer = Find(pointerId);
    if (pointer == nullptr) {
        // An id with no pressed slot is a pointer that merely hovers.
        UpdateHover(position);
        return;
    }
    pointer->position = position;
    // A captured stick, slider or scroll view gets the moves wherever the pointer goes, with no
    // new hit test.
    if (pointer->stick.IsValid() || pointer->slider.IsValid() || pointer->scrolling.IsValid()) {
        if (OnScreenStick* stick = pointer->stick.Get()) {
            // A stick switched off under the finger lets it go for good.
            if (stick->IsActiveAndEnabled()) {
                FeedStick(*stick, position);
            } else {
                pointer->stick.Reset();
            }
        } else if (Slider* slider = pointer->slider.Get()) {
            slider->DragTo(position);
        } else if (ScrollRect* scroll = pointer->scrolling.Get()) {
            scroll->Drag(position);
        }
        return;
    }
    if (SeatButton* seat = pointer->seat.Get()) {
        // Sliding off a seat button lets it go; sliding back on does not press it again.
        if (HandlersAt(position).seat != seat) {
            pointer->seat.Reset();
            // The slot was cleared just before, so this pointer no longer counts, and the button
            // goes up only when no other pointer holds it.
            if (SeatHolders(*seat) == 0) {
                seat->PointerUp();
            }
        }
        return;
    }
    ScrollRect* candidate = pointer->scrollCandidate.Get();
    if (candidate != nullptr && glm::distance(position, pointer->pressPosition) > kDragThreshold) {
        // Past the threshold the press becomes a scroll for good. The press must be hidden before
        // its reference is dropped, or the control would stay shown as pressed. With the reference
        // gone, the later release cannot click.
        ShowPress(*pointer, false);
        pointer->pressed.Reset();
        pointer->scrollCandidate.Reset();
        pointer->scrolling = candidate;
        // Starting at the press position and then dragging to the current one hands over the
        // distance already covered.
        candidate->BeginDrag(pointer->pressPosition);
        candidate->Drag(position);
        return;
    }
    if (pointer->pressed.IsValid()) {
        // Sliding off only hides the press, and sliding back shows it again, unlike on a seat
        // button.
        ShowPress(*pointer, HandlersAt(position).press == pointer->pressed.Get());
    }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    Pointer* pointer = Find(pointerId);
    if (pointer == nullptr) {
        return;
    }
    pointer->position = position;
    Release(*pointer, true);
}

void EventSystem::Release(Pointer& pointer, bool allowClick) {
    // Copy out and free the slot first: what the release calls may press or release pointers.
    Pointer released = pointer;
    // Needs the slot's pressed reference, so it has to run before the slot is cleared.
    ShowPress(pointer, false);
    pointer = Pointer{};
    if (OnScreenStick* stick = released.stick.Get()) {
        stick->ReleaseTouch();
    }
    // The cleared slot is already out of the count, so zero means the last holder has let go.
    if (SeatButton* seat = released.seat.Get(); seat != nullptr && SeatHolders(*seat) == 0) {
        seat->PointerUp();
    }
    if (Slider* slider = released.slider.Get()) {
        slider->PointerPressed(false);
    }
    if (ScrollRect* scroll = released.scrolling.Get()) {
        scroll->EndDrag();
    }
    Selectable* pressed = released.pressed.Get();
    // A click needs the release to land on the control that was pressed. The hit test runs after
    // the calls above, so it sees any change they made to the UI. An input field matches neither
    // cast below, since it took focus on the press.
    if (!allowClick || pressed == nullptr || HandlersAt(released.position).press != pressed) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(pressed)) {
        button->Click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(pressed)) {
        toggle->Click();
    }
}

void EventSystem::Wheel(glm::vec2 position, glm::vec2 steps) {
    for (GameObject* object = ObjectUnderPoint(position); object != nullptr; object = object->Parent()) {
        // The nearest live scroll view takes the whole wheel step, and outer ones get nothing.
        if (ScrollRect* scroll = Live<ScrollRect>(*object)) {
            scroll->Scroll(steps);
            return;
        }
    }
}

void EventSystem::UpdateHover(glm::vec2 position) {
    ui_.Focus().PointerUsed();
    const Handlers handlers = HandlersAt(position);
    Selectable* target = handlers.press != nullptr ? handlers.press : handlers.slider;
    // Moves within the same control stop here, so hover calls go out only on a change, first to
    // the old control and then to the new one.
    if (target == hovered_.Get()) {
        return;
    }
    if (Selectable* old = hovered_.Get()) {
        old->PointerHovered(false);
    }
    hovered_ = target;
    if (target != nullptr) {
        target->PointerHovered(true);
    }
}

void EventSystem::CancelAll() {
    for (Pointer& pointer : pointers_) {
        if (pointer.down) {
            // Held controls still get their release calls, but nothing is clicked.
            Release(pointer, false);
        }
    }
    if (Selectable* old = hovered_.Get()) {
        old->PointerHovered(false);
    }
    hovered_.Reset();
}

InputField* EventSystem::Focused() const {
    return focused_.Get();
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) {
        return;
    }
    // Focus moves before the old field's edit ends, so code run by EndEdit already sees the new
    // focus.
    focused_ = field;
    if (old != nullptr) {
        old->EndEdit();
    }
}

void EventSystem::Reset() {
    CancelAll();
    // Drops the focus without calling EndEdit, unlike SetFocus(nullptr).
    focused_.Reset();
}

}  // namespace engine
