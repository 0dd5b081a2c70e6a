// Frame cost in the window on SDL's software renderer, what a machine without a GPU gets: a scene
// of 500 sprites, 20 texts and 200 particles at 1280 x 720. Prints the CPU time of a frame split
// into the game's update, our drawing code (building and sorting the draw lists, placing meshes
// and glyphs), rasterising (our pixel canvas, then SDL copying it to the window) and the time to
// show the frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kSprites = 500;
constexpr int kTexts = 20;
constexpr int kParticles = 200;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;

using Clock = std::chrono::steady_clock;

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
        "Figure",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::White()).WithOutline(Color::Black(), 0.05f),
                 Shape::Circle({-0.18f, 0.15f}, 0.12f, Color::White()).Untinted(),
                 Shape::Circle({0.18f, 0.15f}, 0.12f, Color::White()).Untinted(),
                 Shape::Circle({-0.18f, 0.15f}, 0.05f, Color::Black()).Untinted(),
                 Shape::Circle({0.18f, 0.15f}, 0.05f, Color::Black()).Untinted()}});
    sprites.Register("Coin",
                     Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::FromBytes(250, 200, 40)),
                              Shape::Ring({0.0f, 0.0f}, 0.38f, 0.06f, Color::FromBytes(200, 150, 20))}});
    sprites.Register(
        "Crate", Drawing{{Shape::RoundedBox({0.0f, 0.0f}, {1.0f, 1.0f}, 0.15f, Color::FromBytes(180, 120, 60))
                              .WithOutline(Color::FromBytes(90, 60, 30), 0.08f)}});
    sprites.Register("Shadow",
                     Drawing{{Shape::Ellipse({0.0f, 0.0f}, {1.0f, 0.5f}, Color::FromBytes(0, 0, 0, 90))}});
}

void BuildScene() {
    RegisterDrawings();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(engine::CameraDef{.orthographicSize = 5.0f});

    const char* drawings[] = {"Figure",   "Coin",         "Crate",  "Square",
                              "Triangle", "RoundedPanel", "Shadow", "Knob"};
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
    std::vector<double> frame, lists, drawing, raster, present;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    engine::Log::SetQuiet(true);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    engine::Engine engine;
    engine.Scenes().Register(0, "FrameCost", BuildScene);
    engine::Window* window =
        engine::Window::Open(engine, {.renderer = engine::RendererChoice::Software, .openAudio = false});
    if (window == nullptr) {
        std::fputs("no window could be opened\n", stderr);
        return 1;
    }
    engine.LoadNow(0);
    Totals totals;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        const auto start = Clock::now();
        engine.RunFrame(1.0f / 60.0f);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (frame < kWarmUpFrames) {
            continue;
        }
        const engine::FrameCost& cost = window->LastFrameCost();
        totals.frame.push_back(ms);
        totals.lists.push_back(cost.lists * 1e3);
        totals.drawing.push_back(cost.drawing * 1e3);
        totals.raster.push_back(cost.raster * 1e3);
        totals.present.push_back(cost.present * 1e3);
    }
    const engine::FrameCost& last = window->LastFrameCost();
    const double frame = Median(totals.frame);
    const double present = Median(totals.present);
    const double lists = Median(totals.lists);
    const double drawing = Median(totals.drawing);
    const double raster = Median(totals.raster);
    std::printf("window frame cost: %d sprites, %d texts, %d particles at %dx%d, %s renderer on %s\n",
                kSprites, kTexts, kParticles, window->OutputSize().x, window->OutputSize().y,
                window->RendererName().c_str(),
                std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "the desktop");
    std::printf("  medians over %d frames (ms)\n", kFrames);
    std::printf("  whole frame, CPU:                %7.3f  (%.3f without showing it)\n", frame,
                frame - present);
    std::printf("    game and engine update:        %7.3f\n", frame - present - lists - drawing - raster);
    std::printf("    our drawing code:              %7.3f\n", lists + drawing);
    std::printf("      draw lists built and sorted: %7.3f\n", lists);
    std::printf("      meshes, glyphs, strips:      %7.3f\n", drawing);
    std::printf("    rasterising and SDL's copy:    %7.3f\n", raster);
    std::printf("    showing the frame (present):   %7.3f\n", present);
    std::printf("  last frame: %d draw calls, %d triangles\n", last.drawCalls, last.triangles);
    engine.Shutdown();
    return 0;
}
