#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/RendererChoice.h"

namespace engine {

class Engine;

struct WindowDef {
    std::string title = "Couchfest";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    // The player asked to wait for the vertical sync (--vsync); the game's vertical-sync count
    // turns it on too.
    bool vsync = false;
    // Software draws with our canvas on SDL's software renderer even where an accelerated one
    // exists (tests, runs without a display); Accelerated keeps SDL's accelerated one whatever it is.
    RendererChoice renderer = RendererChoice::Auto;
    // The sound device opens on a thread of its own, so a missing sound card never holds up the
    // first frame; the sound starts in the frame after it is ready.
    bool openAudio = true;
};

// Where one frame's processor time went (this thread's, in seconds): building and sorting the
// draw lists, our own drawing code (meshes placed, glyphs laid, strips stroked), our canvas
// rasterising the frame (on SDL's software renderer, where the frame is all ours), SDL's drawing
// calls (with a GPU all of the drawing; otherwise taking our canvas to the window), and showing
// the frame.
struct FrameCost {
    double lists = 0.0;
    double drawing = 0.0;
    double canvas = 0.0;
    double sdl = 0.0;
    double present = 0.0;
    int drawCalls = 0;
    int triangles = 0;
    // Pixels our canvas drew again, where only what changed since the last frame is drawn.
    int64_t redrawnPixels = 0;
};

// A frame copied out of the window: rows of RGB bytes, top row first.
struct FrameCapture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb{};

    glm::u8vec3 Pixel(int x, int y) const;
};

// The desktop window: SDL2 video, input devices and sound joined to the running engine's frame.
// Events are read at the start of step 1 (seat keys and gamepads to the input system, mouse and
// fingers to the UI, typing to the focused field, Esc to WindowEvents), and in step 4 the world
// and the UI are drawn into the 1920 x 1080 canvas letterboxed in the window, then shown. F11 or
// Alt+Enter toggles fullscreen, F3 the debug overlay.
class Window final : public EngineSystem {
public:
    // Opens the window on the running engine, with its audio device (silent without one), before
    // the first scene loads. Null, with a log line, when SDL cannot open a window.
    static Window* Open(Engine& engine, const WindowDef& def = {});

    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window was closed (or Quit asked for it); the loop should end.
    bool QuitRequested() const;
    void RequestQuit();
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    bool OverlayVisible() const;
    void SetOverlayVisible(bool visible);
    bool VSync() const;

    glm::ivec2 OutputSize() const;
    bool IsSoftware() const;
    const std::string& RendererName() const;

    // The next frame drawn is copied out before it is shown.
    void CaptureNextFrame();
    const FrameCapture& LastCapture() const;
    // The last capture as a PNG file.
    bool SaveCapture(const std::filesystem::path& file) const;

    const FrameCost& LastFrameCost() const;

    // The input step: reads every waiting event.
    void PumpEvents();
    void OnRender() override;

private:
    // Tells SDL the window's size again when the X server has another (see NativeWindow).
    void FollowRealSize();

    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
