/*
 * Maps window positions to canvas points through the letterbox and passes them to the current
 * EventSystem as numbered pointers. Mouse and finger presses meet in Down, which also decides
 * whether a press is a tap on the world. Everything depends on the size from SetWindowSize, since
 * it fixes the letterbox and scales the finger fractions.
 */
#include "engine/sdl/PointerRouter.h"

#include "engine/input/WindowEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void PointerRouter::SetWindowSize(glm::vec2 size) {
    windowSize_ = size;
    box_ = Letterbox::Fit(size);
}

// The canvas point is rescaled to -1..1 and stretched by the view's half extents, so the middle of
// the canvas gives view.center and a quarter of the way across gives half of halfWidth to its
// negative side.
glm::vec2 PointerRouter::WorldPointAt(glm::vec2 canvasPoint, const Letterbox& box) {
    const RenderView view = RenderSystem::Get().ViewFor(box.Aspect());
    const glm::vec2 relative = canvasPoint / Canvas::kReferenceSize * 2.0f - 1.0f;
    return view.center + relative * glm::vec2(view.halfWidth, view.halfHeight);
}

void PointerRouter::Down(int pointerId, glm::vec2 windowPixel) {
    const glm::vec2 canvas = box_.ToCanvas(windowPixel);
    EventSystem& events = EventSystem::Current();
    // Asked before the press, which may change what is on the canvas.
    const bool onWorld = box_.Contains(windowPixel) && events.ObjectUnderPoint(canvas) == nullptr;
    // The UI hears of every press, even one outside the box; only the world tap needs the point to
    // be inside.
    events.PointerDown(pointerId, canvas);
    if (onWorld) {
        WindowEvents::Get().PointerTapped(WorldPointAt(canvas, box_));
    }
}

void PointerRouter::MouseDown(glm::vec2 windowPixel) {
    mouse_ = windowPixel;
    // A second press without a release only updates the position.
    if (!mouseDown_) {
        mouseDown_ = true;
        Down(kMousePointer, windowPixel);
    }
}

void PointerRouter::MouseMove(glm::vec2 windowPixel) {
    mouse_ = windowPixel;
    EventSystem::Current().PointerMove(kMousePointer, box_.ToCanvas(windowPixel));
}

void PointerRouter::MouseUp(glm::vec2 windowPixel) {
    mouse_ = windowPixel;
    // After CancelAll the late button release finds nothing held and sends no PointerUp.
    if (mouseDown_) {
        mouseDown_ = false;
        EventSystem::Current().PointerUp(kMousePointer, box_.ToCanvas(windowPixel));
    }
}

void PointerRouter::Wheel(glm::vec2 steps) {
    EventSystem::Current().Wheel(box_.ToCanvas(mouse_), steps);
}

int PointerRouter::FingerSlot(SDL_TouchID touch, SDL_FingerID finger) const {
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        const Finger& f = fingers_[static_cast<size_t>(slot)];
        // Free slots hold zero ids, so `down` must be checked before the ids mean anything.
        if (f.down && f.touch == touch && f.finger == finger) {
            return slot;
        }
    }
    return -1;
}

void PointerRouter::FingerDown(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction) {
    if (FingerSlot(touch, finger) >= 0) {
        return;
    }
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        Finger& f = fingers_[static_cast<size_t>(slot)];
        if (!f.down) {
            f = Finger{true, touch, finger};
            // Slot 0 becomes pointer 1 because 0 is the mouse.
            Down(slot + 1, fraction * windowSize_);
            return;
        }
    }
    // A fifth finger is ignored, the way the UI ignores a fifth pointer.
}

void PointerRouter::FingerMove(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction) {
    const int slot = FingerSlot(touch, finger);
    if (slot >= 0) {
        EventSystem::Current().PointerMove(slot + 1, box_.ToCanvas(fraction * windowSize_));
    }
}

void PointerRouter::FingerUp(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction) {
    const int slot = FingerSlot(touch, finger);
    if (slot >= 0) {
        // The slot is free for the next finger from here on; the local index still names the
        // pointer to release.
        fingers_[static_cast<size_t>(slot)] = Finger{};
        EventSystem::Current().PointerUp(slot + 1, box_.ToCanvas(fraction * windowSize_));
    }
}

void PointerRouter::CancelAll() {
    mouseDown_ = false;
    fingers_.fill(Finger{});
    EventSystem::Current().CancelAll();
}

int PointerRouter::FingersDown() const {
    int count = 0;
    for (const Finger& f : fingers_) {
        count += f.down ? 1 : 0;
    }
    return count;
}

}  // namespace engine
