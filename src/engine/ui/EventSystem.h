#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class InputField;
class OnScreenStick;
class ScrollRect;
class SeatButton;
class Selectable;
class Slider;
class UiSystem;

// Pointer events in canvas units, from the backend's mouse and touch input (call them from its
// input step), with up to four pointers down at once. A pointer goes to the topmost raycast
// target under it and the nearest widget at or above that: an on-screen stick captures it and
// follows it, a seat button is held while it stays on it, a slider follows its drag, a press and
// release on the same button or toggle clicks it, an input field takes the focus, and a drag that
// starts on a button inside a scroll view (or on the scroll view) scrolls it instead.
class EventSystem {
public:
    static constexpr int kMaxPointers = 4;
    // Canvas units a pointer must travel before a press turns into a scroll.
    static constexpr float kDragThreshold = 10.0f;

    static EventSystem& Current();

    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    void Wheel(glm::vec2 position, glm::vec2 steps);
    // Lets every pointer go without clicking anything (the window lost focus).
    void CancelAll();

    // The UI element under a canvas point, or nullptr: a tap that hits none is a world tap.
    GameObject* ObjectUnderPoint(glm::vec2 position);
    bool IsPointerOverUi(glm::vec2 position) { return ObjectUnderPoint(position) != nullptr; }
    int PointersDown() const;
    // The button, toggle, input field or slider a press at a canvas point would work, or nullptr.
    Selectable* SelectableAt(glm::vec2 position);

    InputField* Focused() const;
    // The previously focused field hears its edit end.
    void SetFocus(InputField* field);

    // A scene load: pointers and focus belong to the old scene.
    void Reset();

private:
    struct Pointer {
        bool down = false;
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<OnScreenStick> stick{};
        Ref<SeatButton> seat{};
        Ref<Slider> slider{};
        Ref<Selectable> pressed{};  // a button, toggle or input field waiting for its release
        bool pressShown = false;
        Ref<ScrollRect> scrollCandidate{};
        Ref<ScrollRect> scrolling{};
    };
    struct Handlers {
        OnScreenStick* stick = nullptr;
        SeatButton* seat = nullptr;
        Slider* slider = nullptr;
        Selectable* press = nullptr;
        ScrollRect* scroll = nullptr;
    };

    Pointer* Find(int pointerId);
    Handlers HandlersAt(glm::vec2 position);
    static Handlers HandlersOf(GameObject* hit);
    bool StickCaptured(const OnScreenStick& stick) const;
    int SeatHolders(const SeatButton& seat) const;
    void FeedStick(OnScreenStick& stick, glm::vec2 position);
    void ShowPress(Pointer& pointer, bool shown);
    void UpdateHover(glm::vec2 position);
    void Release(Pointer& pointer, bool allowClick);

    UiSystem& ui_;
    std::array<Pointer, kMaxPointers> pointers_{};
    Ref<InputField> focused_;
    Ref<Selectable> hovered_;
};

}  // namespace engine
