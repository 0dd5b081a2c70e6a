#include "app/DesktopRunner.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/ScriptedInput.h"
#include "app/Startup.h"
#include "engine/core/DisplaySettings.h"
#include "engine/core/Services.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/UiSystem.h"
#include "shell/config/GameConfig.h"

namespace app {

int DesktopRunner::Main(const RunOptions& options) {
    engine::Engine engine;
    if (std::optional<std::string> error = PrepareEngine(engine, options)) {
        std::fprintf(stderr, "couchfest: %s\n", error->c_str());
        return 2;
    }
    DesktopRunner runner(options);
    return runner.Run(engine);
}

int DesktopRunner::Run(engine::Engine& engine) {
    // Before any window, renderer, font or sound device starts.
    if (options_.scene && engine.Scenes().Find(*options_.scene) == nullptr) {
        std::fprintf(stderr, "couchfest: unknown scene \"%s\"\n", options_.scene->c_str());
        return 2;
    }
    const bool screenshot = options_.screenshot.has_value();
    const bool offscreen = !engine::HasDisplay();
    if (offscreen) {
        engine::UseOffscreenVideo();
    }
    // Off screen there is no GPU to find, and drawing in memory is what a picture wants.
    const engine::RendererChoice renderer = options_.renderer.value_or(
        offscreen ? engine::RendererChoice::Software : shell::GameConfig::Get().renderer);
    engine::Window* window = engine::Window::Open(engine, {.fullscreen = options_.fullscreen,
                                                           .vsync = options_.vsync,
                                                           .renderer = renderer,
                                                           .openAudio = !screenshot});
    if (window == nullptr) {
        std::fputs("couchfest: the window could not be opened (see the log above)\n", stderr);
        return 1;
    }
    // The command line's presses, sticks and buttons play in the window as they do headless (a
    // screenshot of a screen behind a button).
    const InputScript& script = options_.script;
    if (!script.presses.empty() || !script.sticks.empty() || !script.buttons.empty()) {
        engine.AddSystem(std::make_unique<ScriptedInput>(script, false, 0, PressButtonByName));
    }
    ApplySettingOverrides(options_);
    LoadFirstScene(engine, options_);

    int code = 0;
    if (screenshot) {
        // A fixed frame time, so a screenshot shows the same moment every run.
        const int frames = std::max(1, options_.frames);
        for (int frame = 0; frame < frames && !window->QuitRequested(); ++frame) {
            if (frame == frames - 1) {
                window->CaptureNextFrame();
            }
            engine.RunFrame(kScreenshotFrameTime);
        }
        if (window->SaveCapture(*options_.screenshot)) {
            // What the frame held, so a blank picture of an empty scene reads as such.
            std::printf("screenshot %s: %dx%d, %zu world items, %zu UI items\n", options_.screenshot->c_str(),
                        window->LastCapture().width, window->LastCapture().height,
                        engine::RenderSystem::Get().WorldList().items.size(),
                        engine::UiSystem::Get().List().items.size());
        } else {
            std::fprintf(stderr, "couchfest: the screenshot %s was not written\n",
                         options_.screenshot->c_str());
            code = 1;
        }
    } else {
        engine::FramePacer pacer;
        int frames = 0;
        while (!window->QuitRequested() && (options_.frames <= 0 || frames < options_.frames)) {
            engine.RunFrame(pacer.NextFrame(engine::DisplaySettings::Get().FrameRateCap()));
            ++frames;
        }
    }
    engine::Settings::Save();
    engine.Shutdown();
    return code;
}

}  // namespace app

// What the program calls once it has loaded the window module.
extern "C" int CouchfestDesktopMain(const app::RunOptions* options) {
    return app::DesktopRunner::Main(*options);
}
