#include "engine/sdl/RendererPicker.h"

#include <SDL_opengl.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

// A reason to skip the accelerated renderer without loading OpenGL at all, which on a machine
// without a GPU costs a good part of the start-up: Mesa told to rasterise on the processor, or a
// Linux machine with no GPU device to draw on (DRM nodes, or NVIDIA's own).
std::string NoGpuReason() {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        forced != nullptr && *forced != '\0' && std::string_view(forced) != "0") {
        return "LIBGL_ALWAYS_SOFTWARE is set";
    }
#ifdef __linux__
    std::error_code error;
    if (!std::filesystem::exists("/dev/dri", error) && !std::filesystem::exists("/dev/nvidiactl", error)) {
        return "no GPU device (/dev/dri, /dev/nvidiactl)";
    }
#endif
    return "";
}

std::string NameOf(const SDL_RendererInfo& info) {
    return info.name != nullptr ? info.name : "?";
}

}  // namespace

PickedRenderer RendererPicker::Pick(SDL_Window* window, RendererChoice choice, bool lookForDevices) {
    PickedRenderer picked;
    const std::string noGpu = choice == RendererChoice::Auto && lookForDevices ? NoGpuReason() : "";
    if (choice == RendererChoice::Software) {
        picked.why = "software asked for";
    } else if (!noGpu.empty()) {
        picked.why = noGpu;
    } else if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(accelerated, &info);
        const std::string gl = GlRendererName();
        const std::string reason = choice == RendererChoice::Auto ? SoftwareReason(accelerated, info) : "";
        if (reason.empty()) {
            picked.renderer = accelerated;
            picked.name = NameOf(info);
            picked.why =
                std::string(choice == RendererChoice::Auto ? "accelerated" : "accelerated asked for") +
                (gl.empty() ? "" : ", OpenGL " + gl);
            return picked;
        }
        SDL_DestroyRenderer(accelerated);
        picked.why = reason;
    } else {
        picked.why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
    }
    // Otherwise SDL shows a software frame through an OpenGL texture, which without a GPU is slower
    // than handing the pixels to the window system.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    picked.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (picked.renderer != nullptr) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(picked.renderer, &info);
        picked.name = NameOf(info);
        picked.software = true;
    }
    return picked;
}

std::string RendererPicker::SoftwareReason(SDL_Renderer* renderer, const SDL_RendererInfo& info) {
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return "SDL reports " + NameOf(info) + " without acceleration";
    }
    if (SDL_RenderGetWindow(renderer) == nullptr || SDL_GL_GetCurrentContext() == nullptr) {
        return "";  // not an OpenGL renderer: SDL's word stands
    }
    const std::string gl = GlRendererName();
    return IsSoftwareGl(gl) ? "OpenGL is " + gl + ", which runs on the processor" : "";
}

std::string RendererPicker::GlRendererName() {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return "";
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine
