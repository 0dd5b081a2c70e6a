// Peak memory of the game in its window through the intro, the menu and a whole knights round
// (one person, three bots), as the game runs: its own renderer choice, its sound device (none
// here), fixed 1/60 s frames. Prints the resident memory after each part and the peak (VmHWM) of
// the whole process. Target: at most 80 MB. Run by hand, under xvfb-run without a desktop:
//   peak_memory [--renderer auto|software|accelerated]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/sdl/Window.h"
#include "minigames/arena/knights/KnightsGameController.h"

namespace {

constexpr double kTargetMb = 80.0;
constexpr float kFrame = 1.0f / 60.0f;

// A line of /proc/self/status, in MB.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

void Report(const char* part) {
    std::printf("  after %-22s resident %6.1f MB, peak so far %6.1f MB\n", part, StatusMb("VmRSS"),
                StatusMb("VmHWM"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    engine::RendererChoice renderer = engine::RendererChoice::Auto;
    if (argc == 3 && std::string(argv[1]) == "--renderer" && engine::ParseRendererChoice(argv[2])) {
        renderer = *engine::ParseRendererChoice(argv[2]);
    } else if (argc != 1) {
        std::fputs("usage: peak_memory [--renderer auto|software|accelerated]\n", stderr);
        return 2;
    }
    engine::Log::SetQuiet(true);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    engine::Engine engine;
    app::RegisterGameContent(engine);
    engine::Window* window = engine::Window::Open(engine, {.renderer = renderer});
    if (window == nullptr) {
        std::fputs("no window could be opened\n", stderr);
        return 1;
    }
    std::printf("peak memory in the window, %s renderer (asked: %s)\n", window->RendererName().c_str(),
                std::string(engine::RendererChoiceName(renderer)).c_str());
    Report("opening the window");
    engine::Settings::SetInt("PlayerNumers", 1);
    engine::Settings::SetInt("NeedBot", 1);
    auto play = [&](const char* scene, double seconds, const auto& done) {
        engine.LoadNow(scene);
        const double until = engine.GetTime().time + seconds;
        while (engine.GetTime().time < until && !done()) {
            engine.RunFrame(kFrame);
        }
    };
    play("Intro", 5.0, [] { return false; });
    Report("the intro (5 s)");
    play("Menu", 5.0, [] { return false; });
    Report("the menu (5 s)");
    play("KnightsGame", 75.0, [] {
        const engine::GameObject* camera = engine::GameObject::Find("Main Camera");
        const auto* controller =
            camera != nullptr ? camera->GetComponent<minigames::KnightsGameController>() : nullptr;
        return controller != nullptr && controller->IsGameOver;
    });
    engine.RunFrame(kFrame);
    Report("a knights round");
    const double peak = StatusMb("VmHWM");
    std::printf("peak: %.1f MB (target: at most %.0f): %s\n", peak, kTargetMb,
                peak <= kTargetMb ? "met" : "NOT met");
    engine.Shutdown();
    return 0;
}
