// Frame cost in the window, what a player's machine spends on a frame: the game's own scenes
// (the intro, the menu, and the busiest rounds with four seats, one person and three bots: the
// ones found dearest when every built scene was measured, plus knights) and, for information
// only, a stress scene of 500 sprites, 20 texts and 200 particles, at 1280 x 720, on the renderer the game
// picks by itself (or the one given: WindowFrameBench [--renderer auto|software|accelerated]). Times are
// processor time, not wall time: the whole process (which counts the worker threads of an OpenGL that runs on
// the processor) and this thread, split into the game's update, our drawing code (draw lists, meshes and
// glyphs, and our canvas rasterising the frame on SDL's software renderer), SDL's drawing calls, and showing
// the frame. The target: the busiest of the game's scenes at most 4 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/ThreadClock.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/round/RoundController.h"

namespace {

constexpr int kSprites = 500;
constexpr int kTexts = 20;
constexpr int kParticles = 200;
constexpr int kWarmUpFrames = 120;
// A round is measured in play: past its start and its first figures' dash, not on its first frames.
constexpr int kRoundWarmUpFrames = 300;
// The dearest rounds of the built games, with four seats, as found by measuring them all, and a
// runner map, whose view scrolls: nearly every pixel changes in every frame.
constexpr const char* kBusiestRounds[] = {"BasketBall", "RocketGame", "HammerGame", "RaceMap8",
                                          "Sumo2",      "RunMap3",    "KnightsGame"};
constexpr int kFrames = 600;
constexpr int kStressIndex = 1000;  // after every scene of the game
constexpr double kTargetMs = 4.0;

using Clock = std::chrono::steady_clock;

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Moves and turns its sprite a little every frame, as a game's figures do.
class Wander : public engine::Component {
public:
    glm::vec2 velocity{0.0f};
    float spin = 0.0f;
    void Update() override {
        engine::Transform& transform = GetTransform();
        glm::vec3 position = transform.Position() + glm::vec3(velocity * engine::Time::DeltaTime(), 0.0f);
        if (std::abs(position.x) > 8.5f) {
            velocity.x = -velocity.x;
        }
        if (std::abs(position.y) > 4.7f) {
            velocity.y = -velocity.y;
        }
        transform.SetPosition(position);
        transform.SetEulerAngles({0.0f, 0.0f, transform.EulerAngles().z + spin * engine::Time::DeltaTime()});
    }
};

float Random(uint32_t& state, float low, float high) {
    state = state * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void RegisterDrawings() {
    using engine::Color;
    using engine::Drawing;
    using engine::Shape;
    engine::SpriteLibrary& sprites = engine::RenderSystem::Get().Sprites();
    sprites.Register(
        "StressFigure",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::White()).WithOutline(Color::Black(), 0.05f),
                 Shape::Circle({-0.18f, 0.15f}, 0.12f, Color::White()).Untinted(),
                 Shape::Circle({0.18f, 0.15f}, 0.12f, Color::White()).Untinted(),
                 Shape::Circle({-0.18f, 0.15f}, 0.05f, Color::Black()).Untinted(),
                 Shape::Circle({0.18f, 0.15f}, 0.05f, Color::Black()).Untinted()}});
    sprites.Register("StressCoin",
                     Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::FromBytes(250, 200, 40)),
                              Shape::Ring({0.0f, 0.0f}, 0.38f, 0.06f, Color::FromBytes(200, 150, 20))}});
    sprites.Register(
        "StressCrate",
        Drawing{{Shape::RoundedBox({0.0f, 0.0f}, {1.0f, 1.0f}, 0.15f, Color::FromBytes(180, 120, 60))
                     .WithOutline(Color::FromBytes(90, 60, 30), 0.08f)}});
    sprites.Register("StressShadow",
                     Drawing{{Shape::Ellipse({0.0f, 0.0f}, {1.0f, 0.5f}, Color::FromBytes(0, 0, 0, 90))}});
}

void BuildStressScene() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(engine::CameraDef{.orthographicSize = 5.0f});

    const char* drawings[] = {"StressFigure", "StressCoin",   "StressCrate",  "Square",
                              "Triangle",     "RoundedPanel", "StressShadow", "Knob"};
    const engine::Color seats[] = {
        engine::Color::FromBytes(230, 60, 60), engine::Color::FromBytes(60, 120, 230),
        engine::Color::FromBytes(60, 200, 90), engine::Color::FromBytes(240, 210, 50)};
    uint32_t random = 7;
    for (int i = 0; i < kSprites; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Sprite" + std::to_string(i));
        object->GetTransform().SetPosition({Random(random, -8.5f, 8.5f), Random(random, -4.7f, 4.7f), 0.0f});
        const float size = Random(random, 0.35f, 0.9f);
        object->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = drawings[i % 8], .color = seats[i % 4], .scale = {size, size}, .sortingOrder = i % 5});
        auto* wander = object->AddComponent<Wander>();
        wander->velocity = {Random(random, -1.0f, 1.0f), Random(random, -1.0f, 1.0f)};
        wander->spin = i % 3 == 0 ? Random(random, -90.0f, 90.0f) : 0.0f;
    }

    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    sparks->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
        .startLifetime = engine::FloatRange::Constant(2.0f),
        .startSpeed = engine::FloatRange::Between(1.0f, 3.0f),
        .startSize = engine::FloatRange::Between(0.1f, 0.3f),
        .startColor = engine::ColorRange::Between(engine::Color::FromBytes(255, 220, 80, 220),
                                                  engine::Color::FromBytes(255, 90, 20, 255)),
        .rateOverTime = kParticles / 2.0f,
        .shape = {.kind = engine::ParticleShapeKind::Circle, .radius = 3.0f},
        .maxParticles = kParticles});

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < kTexts; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        engine::GameObject* label = engine::GameObject::Create("Label" + std::to_string(i), canvas);
        label->AddComponent<engine::RectTransform>(
            engine::RectTransformDef{.anchorMin = {0.0f, 0.0f},
                                     .anchorMax = {0.0f, 0.0f},
                                     .anchoredPosition = {240.0f + 480.0f * static_cast<float>(column),
                                                          1000.0f - 200.0f * static_cast<float>(row)},
                                     .sizeDelta = {460.0f, 120.0f}});
        label->AddComponent<engine::Text>(engine::TextDef{
            .text = "Player " + std::to_string(i % 4 + 1) + ": <color=#ffd040ff>" +
                    std::to_string(100 + 7 * i) + "</color> points",
            .style = {
                .fontSize = 40.0f, .alignment = engine::TextAnchor::MiddleCenter, .outlineWidth = 3.0f}});
    }
}

struct Totals {
    std::vector<double> process, thread, wall, update, lists, drawing, canvas, sdl, present, redrawn;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile95(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() * 95 / 100];
}

// The round controller on the scene's main camera, or none.
shell::RoundController* FindRound() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera != nullptr ? camera->GetComponent<shell::RoundController>() : nullptr;
}

// Loads the scene, lets it settle, and measures its frames; returns the median process time (ms).
// A round's first-play tutorial is closed as a person would, so that the round itself is measured.
double Measure(engine::Engine& engine, engine::Window& window, const std::string& scene) {
    // Four seats, one person and three bots; written again for each scene, as the menu writes its own.
    engine::Settings::SetInt("PlayerNumers", 1);
    engine::Settings::SetInt("NeedBot", 1);
    engine.LoadNow(scene);
    shell::RoundController* round = FindRound();
    const int warmUp = round != nullptr ? kRoundWarmUpFrames : kWarmUpFrames;
    Totals totals;
    for (int frame = 0; frame < warmUp + kFrames; ++frame) {
        if (round != nullptr && round->IsTutorial) {
            round->CloseTutorial();
        }
        const double process = ProcessSeconds();
        const double thread = engine::ThreadClock::Seconds();
        const auto wall = Clock::now();
        engine.RunFrame(1.0f / 60.0f);
        if (frame < warmUp) {
            continue;
        }
        const engine::FrameCost& cost = window.LastFrameCost();
        const double threadMs = (engine::ThreadClock::Seconds() - thread) * 1e3;
        totals.process.push_back((ProcessSeconds() - process) * 1e3);
        totals.thread.push_back(threadMs);
        totals.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - wall).count());
        totals.lists.push_back(cost.lists * 1e3);
        totals.drawing.push_back(cost.drawing * 1e3);
        totals.canvas.push_back(cost.canvas * 1e3);
        totals.sdl.push_back(cost.sdl * 1e3);
        totals.present.push_back(cost.present * 1e3);
        const double pixels = static_cast<double>(window.OutputSize().x) * window.OutputSize().y;
        totals.redrawn.push_back(pixels > 0.0 ? 100.0 * static_cast<double>(cost.redrawnPixels) / pixels
                                              : 0.0);
        totals.update.push_back(threadMs -
                                (cost.lists + cost.drawing + cost.canvas + cost.sdl + cost.present) * 1e3);
    }
    const engine::FrameCost& last = window.LastFrameCost();
    const double process = Median(totals.process);
    std::printf("%s: %d draw calls, %d triangles in the last frame\n", scene.c_str(), last.drawCalls,
                last.triangles);
    std::printf("  whole frame, process CPU:        %7.3f  (95%% of frames within %.3f)\n", process,
                Percentile95(totals.process));
    std::printf("  whole frame, this thread's CPU:  %7.3f  (wall time %.3f)\n", Median(totals.thread),
                Median(totals.wall));
    std::printf("    game and engine update:        %7.3f\n", Median(totals.update));
    std::printf("    our drawing code:              %7.3f\n",
                Median(totals.lists) + Median(totals.drawing) + Median(totals.canvas));
    std::printf("      draw lists built and sorted: %7.3f\n", Median(totals.lists));
    std::printf("      meshes, glyphs, strips:      %7.3f\n", Median(totals.drawing));
    std::printf("      our canvas rasterising:      %7.3f  (%.0f%% of the frame's pixels drawn again)\n",
                Median(totals.canvas), Median(totals.redrawn));
    std::printf("    SDL's drawing calls:           %7.3f\n", Median(totals.sdl));
    std::printf("    showing the frame (present):   %7.3f\n", Median(totals.present));
    std::fflush(stdout);
    return process;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RendererChoice renderer = engine::RendererChoice::Auto;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::optional<engine::RendererChoice> choice;
        if (argument == "--renderer" && i + 1 < argc) {
            choice = engine::ParseRendererChoice(argv[++i]);
        }
        if (!choice) {
            std::fputs("usage: WindowFrameBench [--renderer auto|software|accelerated]\n", stderr);
            return 2;
        }
        renderer = *choice;
    }
    engine::Log::SetQuiet(true);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    engine::Engine engine;
    app::RegisterGameContent(engine);
    engine.Scenes().Register(kStressIndex, "FrameStress", [] {
        RegisterDrawings();
        BuildStressScene();
    });
    engine::Window* window = engine::Window::Open(engine, {.renderer = renderer, .openAudio = false});
    if (window == nullptr) {
        std::fputs("no window could be opened\n", stderr);
        return 1;
    }
    std::printf("window frame cost at %dx%d, %s renderer (asked: %s) on %s; medians over %d frames, ms\n",
                window->OutputSize().x, window->OutputSize().y, window->RendererName().c_str(),
                std::string(engine::RendererChoiceName(renderer)).c_str(),
                std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "the desktop",
                kFrames);
    // The game's own start: the intro, then the menu and rounds with one person and three bots.
    // The intro makes the services that live through the run.
    double busiest = Measure(engine, *window, "Intro");
    std::string busiestName = "Intro";
    const auto measure = [&](const std::string& scene) {
        const double ms = Measure(engine, *window, scene);
        if (ms > busiest) {
            busiest = ms;
            busiestName = scene;
        }
    };
    measure("Menu");
    for (const char* scene : kBusiestRounds) {
        measure(scene);
    }
    Measure(engine, *window, "FrameStress");
    std::printf("busiest scene of the game: %s, %.3f ms of process CPU a frame (target: at most %.1f): %s\n",
                busiestName.c_str(), busiest, kTargetMs, busiest <= kTargetMs ? "met" : "NOT met");
    engine.Shutdown();
    return 0;
}
