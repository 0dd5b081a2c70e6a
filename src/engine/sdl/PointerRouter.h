#pragma once

#include <SDL.h>

#include <array>

#include <glm/glm.hpp>

#include "engine/sdl/Letterbox.h"

namespace engine {

// Mouse and fingers to the UI's pointer events in canvas units: the mouse is pointer 0, each finger
// keeps the pointer id it went down with (1 to 4) until it lifts. A press that hits no UI is also
// a tap on the world, told to WindowEvents at the world point under it.
class PointerRouter {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kMaxFingers = 4;

    // The window's size in the units its mouse events use.
    void SetWindowSize(glm::vec2 size);
    const Letterbox& Box() const { return box_; }

    void MouseDown(glm::vec2 windowPixel);
    void MouseMove(glm::vec2 windowPixel);
    void MouseUp(glm::vec2 windowPixel);
    // Wheel steps at the mouse: positive y scrolls toward the top.
    void Wheel(glm::vec2 steps);
    // Finger positions come in fractions of the window.
    void FingerDown(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction);
    void FingerMove(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction);
    void FingerUp(SDL_TouchID touch, SDL_FingerID finger, glm::vec2 fraction);
    // Lets every pointer go without clicking (the window lost focus).
    void CancelAll();

    int FingersDown() const;
    // The world point under a canvas point, through the main camera (or the default view).
    static glm::vec2 WorldPointAt(glm::vec2 canvasPoint, const Letterbox& box);

private:
    struct Finger {
        bool down = false;
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
    };
    void Down(int pointerId, glm::vec2 windowPixel);
    int FingerSlot(SDL_TouchID touch, SDL_FingerID finger) const;

    glm::vec2 windowSize_{0.0f};
    Letterbox box_{};
    glm::vec2 mouse_{0.0f};
    bool mouseDown_ = false;
    std::array<Finger, kMaxFingers> fingers_{};
};

}  // namespace engine
