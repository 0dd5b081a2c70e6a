#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/RendererChoice.h"

namespace engine {

struct PickedRenderer {
    SDL_Renderer* renderer = nullptr;  // null, with SDL's error, when none could be made
    std::string name;                  // SDL's name for it
    bool software = false;             // SDL's software renderer, where our canvas draws the frame
    std::string why;                   // for the window's log line
};

// Makes the window's renderer as the choice asks. Auto keeps an accelerated renderer only when it
// is one: SDL says so, and an OpenGL behind it is not one that runs on the processor.
class RendererPicker {
public:
    // Without `lookForDevices` Auto goes straight to asking OpenGL, as on a machine that has a GPU.
    static PickedRenderer Pick(SDL_Window* window, RendererChoice choice, bool lookForDevices = true);

private:
    // Why the accelerated renderer just made is no better than the software one; empty when it is.
    static std::string SoftwareReason(SDL_Renderer* renderer, const SDL_RendererInfo& info);
    // The current OpenGL context's GL_RENDERER string; empty without one.
    static std::string GlRendererName();
};

}  // namespace engine
