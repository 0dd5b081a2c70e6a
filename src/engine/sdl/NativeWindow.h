#pragma once

#include <SDL.h>

#include <optional>

#include <glm/glm.hpp>

namespace engine {

// What the X server itself says about a window, where SDL's own idea can be wrong: on a desktop
// without a window manager nobody answers SDL's fullscreen request, yet SDL takes the screen's size
// as the window's, so the picture is drawn for a window that never grew. Xlib is loaded on the
// first question (SDL has loaded it already when the window is on X); elsewhere nothing is known
// and the answers say so.
class NativeWindow {
public:
    // The window's size in pixels as the X server has it; none when the window is not on X.
    static std::optional<glm::ivec2> Size(SDL_Window* window);
    // False only on X with no window manager running (none has put its check window on the root).
    static bool HasWindowManager(SDL_Window* window);
};

}  // namespace engine
