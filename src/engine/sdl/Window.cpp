/*
 * Runs a desktop window through SDL and ties it to the engine's frame. Opening it registers two
 * systems: a small step that reads events at the start of the frame, and the window itself, added
 * last so that it draws after the others. Both work on one private state block, where event
 * handling leaves flags that drawing reads later in the frame. Drawing builds the world and UI
 * lists, paints them, copies the pixels out if asked, presents the result and records what each
 * part cost. The sound device opens on another thread and is picked up by event handling once it
 * is ready.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/core/DebugShapes.h"
#include "engine/core/DisplaySettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowEvents.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/FrameDrawer.h"
#include "engine/sdl/NativeWindow.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/RendererPicker.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/ThreadClock.h"
#include "engine/sdl/audio/SdlAudioOutput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// One mask for starting and stopping: SDL counts the users of each subsystem, so the two calls
// must name the same ones.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
// At 60 frames a second this gives a late size change half a second to arrive.
constexpr int kSizeCheckFrames = 30;

// Reads the window's events at the very start of the frame, before the input system turns device
// buttons into press events; the window itself draws last.
class WindowInputStep final : public EngineSystem {
public:
    explicit WindowInputStep(Window& window) : window_(window) {}
    void OnInput() override { window_.PumpEvents(); }

private:
    // Not owned: the window goes to the engine as a system of its own, and this step must not run
    // once it is gone.
    Window& window_;
};

}  // namespace

// Coordinates outside the picture give black instead of reading past the buffer; an empty capture,
// 0 by 0, therefore gives black everywhere.
glm::u8vec3 FrameCapture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return glm::u8vec3(0);
    }
    // Rows are packed at three bytes a pixel: in a capture 1280 wide, pixel (10, 2) starts at (2 *
    // 1280 + 10) * 3 = 7710. The widening comes before the multiplication, so a large picture
    // cannot overflow an int.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Created only after the subsystems have started, so its destructor can stop them without asking,
// even when Open gives up with the window or renderer still null.
struct Window::Impl {
    WindowDef def;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;
    bool software = false;
    // The last setting SDL accepted, as opposed to def.vsync, which holds the wish.
    bool vsync = false;
    bool quit = false;
    bool overlay = false;
    // Stays set until a frame with a non-empty output is drawn, so a request made while the output
    // has no size is not lost.
    bool captureNext = false;
    bool shownOnce = false;
    // Fullscreen without a window manager: the window itself is made borderless and as large as
    // its screen, since a fullscreen request would go unanswered; windowed is where it goes back to.
    bool fullscreenByHand = false;
    SDL_Rect windowed{};
    // Asked when the window opens and at every fullscreen switch.
    bool windowManager = true;
    // Frames left in which the X server's window size is compared with SDL's: the answer to a
    // fullscreen switch or a resize can come a few frames late.
    int sizeChecks = 0;
    std::shared_ptr<FontLibrary> fonts;
    std::unique_ptr<FrameDrawer> drawer;
    std::unique_ptr<SdlInput> input = std::make_unique<SdlInput>();
    std::future<SdlAudioOutput::Opened> audio;
    FrameCapture capture;
    FrameCost cost;
    // The labels point at the objects' own names, so they are good only for the frame that
    // collected them.
    std::vector<OverlayLabel> labels;
    std::unordered_set<const GameObject*> labelled;

    // The order is written out by hand because members are destroyed after this body, which would
    // be after the subsystems had stopped.
    ~Impl() {
        if (audio.valid()) {
            audio.wait();  // a device still opening closes before the subsystems stop
            audio = {};
        }
        input.reset();   // its gamepads close before SDL's controller support stops
        drawer.reset();  // its textures go before the renderer
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(kSubsystems);
    }

    bool WantsVSync() const { return def.vsync || DisplaySettings::Get().VSyncCount() > 0; }

    // Runs before every drawn frame, so a change in the game's count takes effect with the next
    // one; SDL is asked only when the wish differs from the current setting.
    void ApplyVSync() {
        const bool wanted = WantsVSync();
        if (wanted != vsync && SDL_RenderSetVSync(renderer, wanted ? 1 : 0) == 0) {
            vsync = wanted;
        } else if (wanted != vsync) {
            Log::Warning(std::string("vertical sync could not be switched: ") + SDL_GetError());
            def.vsync = vsync;
        }
    }

    // Makes one label for each object however many items it draws: insert reports true only the
    // first time, so an object with three sprites gets a single label, at the object's own
    // position.
    void CollectLabels(const RenderList& world) {
        labels.clear();
        labelled.clear();
        for (const RenderItem& item : world.items) {
            if (item.source == nullptr) {
                continue;
            }
            const GameObject& object = item.source->GetGameObject();
            if (labelled.insert(&object).second) {
                const glm::vec3 at = object.GetTransform().Position();
                labels.push_back(OverlayLabel{{at.x, at.y}, &object.Name()});
            }
        }
    }
};

// The pointer returned does not own the window; the engine does.
Window* Window::Open(Engine& engine, const WindowDef& def) {
    ENGINE_ASSERT(&engine == &Engine::Current(), "a window opens on the running engine");
    // SDL reads these hints while starting video and creating the renderer, so they must be set
    // before either.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, def.title.c_str());
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error(std::string("no window: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    // What SDL keeps beyond its subsystems (its D-Bus connection on Linux) goes when the program ends.
    static const bool quitAtExit = std::atexit(SDL_Quit) == 0;
    (void)quitAtExit;
    // From here on the subsystems are Impl's to stop: each early return below destroys it, and
    // with it whatever was already opened.
    auto impl = std::make_unique<Impl>();
    impl->def = def;
    // Fullscreen comes after the window is open, once it is known who makes a window fullscreen.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    def.size.x, def.size.y, flags);
    if (impl->window == nullptr) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    // One sixth of the 1920 x 1080 canvas each way, so the smallest window keeps the canvas's
    // shape.
    SDL_SetWindowMinimumSize(impl->window, 320, 180);
    const PickedRenderer picked = RendererPicker::Pick(impl->window, def.renderer);
    if (picked.renderer == nullptr) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = picked.renderer;
    impl->rendererName = picked.name;
    impl->software = picked.software;
    SDL_StopTextInput();  // on only while an input field has the focus

    // Systems take their turns in the order they were added: events first, drawing last.
    Window* window = new Window(std::move(impl));
    engine.AddSystem(std::make_unique<WindowInputStep>(*window));
    // The results are dropped: the calls stand here so that systems created on first use take
    // their turns between the input step and the window's drawing.
    InputSystem::Get();
    RenderSystem::Get();
    UiSystem::Get();
    WindowEvents::Get();
    DisplaySettings::Get();
    DebugShapes::Get();
    engine.AddSystem(std::unique_ptr<Window>(window));

    Impl& state = *window->impl_;
    // Shared by the drawer and the text measurer, so text is laid out with the same fonts it is
    // drawn with.
    state.fonts = std::make_shared<FontLibrary>();
    state.drawer = std::make_unique<FrameDrawer>(state.renderer, state.fonts, state.software);
    RenderSystem::Get().SetTextMeasurer(std::make_shared<FontMeasurer>(state.fonts));
    state.ApplyVSync();
    state.windowManager = NativeWindow::HasWindowManager(state.window);
    if (def.fullscreen) {
        window->SetFullscreen(true);
    }
    if (def.openAudio) {
        state.audio = SdlAudioOutput::OpenInBackground();
    }
    const glm::ivec2 size = window->OutputSize();
    Log::Info("window " + std::to_string(size.x) + "x" + std::to_string(size.y) + " on " +
              SDL_GetCurrentVideoDriver() + ", renderer " + state.rendererName + " (" + picked.why + ")");
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

bool Window::QuitRequested() const {
    return impl_->quit;
}

void Window::RequestQuit() {
    impl_->quit = true;
}

// SDL does not know of a fullscreen made by hand, so its flag alone is not enough. The desktop
// fullscreen mode contains the tested bit and is caught too.
bool Window::IsFullscreen() const {
    return impl_->fullscreenByHand || (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Takes one of three routes: back from a fullscreen made by hand, into one when there is no window
// manager, or a request to SDL. The size checks restart even when the state is already the wanted
// one.
void Window::SetFullscreen(bool fullscreen) {
    Impl& state = *impl_;
    state.sizeChecks = kSizeCheckFrames;
    state.windowManager = NativeWindow::HasWindowManager(state.window);
    if (fullscreen == IsFullscreen()) {
        return;
    }
    // Only leaving can get here: a wish for fullscreen has already returned above.
    if (state.fullscreenByHand) {
        state.fullscreenByHand = false;
        SDL_SetWindowBordered(state.window, SDL_TRUE);
        SDL_SetWindowSize(state.window, state.windowed.w, state.windowed.h);
        SDL_SetWindowPosition(state.window, state.windowed.x, state.windowed.y);
        return;
    }
    SDL_Rect screen{};
    // A failed display lookup gives a negative index, which becomes the first display. If the
    // bounds cannot be read, the request to SDL below is tried instead.
    if (fullscreen && !state.windowManager &&
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(state.window)), &screen) == 0) {
        state.fullscreenByHand = true;
        // Saved before the border goes and the window moves; afterwards these calls would return
        // the fullscreen rectangle and there would be nothing to go back to.
        SDL_GetWindowPosition(state.window, &state.windowed.x, &state.windowed.y);
        SDL_GetWindowSize(state.window, &state.windowed.w, &state.windowed.h);
        SDL_SetWindowBordered(state.window, SDL_FALSE);
        SDL_SetWindowPosition(state.window, screen.x, screen.y);
        SDL_SetWindowSize(state.window, screen.w, screen.h);
        return;
    }
    // Desktop fullscreen keeps the screen's current resolution instead of switching the display
    // mode.
    if (SDL_SetWindowFullscreen(state.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("fullscreen could not be switched: ") + SDL_GetError());
    }
}

void Window::FollowRealSize() {
    Impl& state = *impl_;
    // A window manager tells SDL every size it gives the window (and may still be on its way to
    // one); without one, a size SDL has wrong is told to it again, so that the picture is drawn
    // for the window the player sees.
    if (state.sizeChecks <= 0 || state.windowManager) {
        return;
    }
    // Each call uses up one check, and a window event or a fullscreen switch sets the count back,
    // so the comparing stops 30 frames after the last of them.
    --state.sizeChecks;
    const std::optional<glm::ivec2> real = NativeWindow::Size(state.window);
    glm::ivec2 believed(0);
    SDL_GetWindowSize(state.window, &believed.x, &believed.y);
    // A missing or empty size is passed over, and an equal one needs no call.
    if (real && *real != believed && real->x > 0 && real->y > 0) {
        SDL_SetWindowSize(state.window, real->x, real->y);
    }
}

bool Window::OverlayVisible() const {
    return impl_->overlay;
}

void Window::SetOverlayVisible(bool visible) {
    impl_->overlay = visible;
}

bool Window::VSync() const {
    return impl_->vsync;
}

// Counted in pixels, not window units: on a high-density screen at scale 2, a 1280 x 720 window
// can have an output of 2560 x 1440.
glm::ivec2 Window::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    return {width, height};
}

bool Window::IsSoftware() const {
    return impl_->software;
}

const std::string& Window::RendererName() const {
    return impl_->rendererName;
}

// Only raises a flag: until the next OnRender has run, LastCapture still returns the earlier
// frame.
void Window::CaptureNextFrame() {
    impl_->captureNext = true;
}

const FrameCapture& Window::LastCapture() const {
    return impl_->capture;
}

bool Window::SaveCapture(const std::filesystem::path& file) const {
    const FrameCapture& capture = impl_->capture;
    // A read-back that failed leaves a 0 by 0 capture, so it is refused here just like one never
    // made.
    if (capture.width <= 0 || capture.height <= 0) {
        Log::Error("no frame was captured to save as " + file.string());
        return false;
    }
    return PngWriter::Write(file, capture.rgb.data(), capture.width, capture.height);
}

const FrameCost& Window::LastFrameCost() const {
    return impl_->cost;
}

void Window::PumpEvents() {
    Impl& state = *impl_;
    // Waiting 0 seconds only asks whether the opening is done, so the frame is not held up. Taking
    // the result makes the future invalid, so a device is adopted once.
    if (state.audio.valid() && state.audio.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        SdlAudioOutput::Adopt(state.audio.get());
    }
    int width = 0;
    int height = 0;
    // Window units, in which SDL reports the mouse, and set before the events that may need them.
    SDL_GetWindowSize(state.window, &width, &height);
    state.input->SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
    WindowRequests requests;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            state.sizeChecks = kSizeCheckFrames;
        }
        state.input->Handle(event, requests);
    }
    state.input->EndOfEvents();
    // Requests are gathered while the queue drains and acted on afterwards. Quit is only ever set
    // here, so an earlier RequestQuit stays in force.
    if (requests.quit) {
        state.quit = true;
    }
    if (requests.toggleFullscreen) {
        SetFullscreen(!IsFullscreen());
    }
    if (requests.toggleOverlay) {
        state.overlay = !state.overlay;
    }
    FollowRealSize();
}

void Window::OnRender() {
    Impl& state = *impl_;
    state.ApplyVSync();
    const double start = ThreadClock::Seconds();
    const glm::ivec2 output = OutputSize();
    const Letterbox box = Letterbox::Fit(glm::vec2(output));
    RenderSystem& render = RenderSystem::Get();
    const RenderList& world = render.BuildWorldList(box.Aspect());
    const UiList& ui = UiSystem::Get().BuildUiList();
    const double listed = ThreadClock::Seconds();

    FrameDrawer& drawer = *state.drawer;
    // Reset for each frame, so the figures copied into the cost at the end belong to this frame
    // alone.
    drawer.Batch().ResetStats();
    drawer.Batch().BeginFrame(output);
    drawer.Draw(world, ui, render.Sprites(), box);
    // Comes after the world and the UI but before EndFrame, so the overlay is part of the same
    // frame and its statistics.
    if (state.overlay) {
        state.CollectLabels(world);
        drawer.DrawOverlay(DebugShapes::Get().Collect(), state.labels, world.view, box, render.Measurer());
    }
    drawer.Batch().EndFrame();
    const double drawn = ThreadClock::Seconds();

    // Read before presenting, since SDL does not promise what the back buffer holds afterwards.
    // The row length of width * 3 leaves no padding, as FrameCapture::Pixel expects; 1280 x 720
    // takes 2,764,800 bytes.
    if (state.captureNext && output.x > 0 && output.y > 0) {
        state.captureNext = false;
        state.capture.width = output.x;
        state.capture.height = output.y;
        state.capture.rgb.resize(static_cast<size_t>(output.x) * static_cast<size_t>(output.y) * 3);
        if (SDL_RenderReadPixels(state.renderer, nullptr, SDL_PIXELFORMAT_RGB24, state.capture.rgb.data(),
                                 output.x * 3) != 0) {
            Log::Error(std::string("the frame could not be read back: ") + SDL_GetError());
            state.capture = FrameCapture{};
        }
    }
    // A fresh start time keeps a capture's read-back out of the present cost. Being processor
    // time, it also leaves out any sleep while waiting for the vertical sync.
    const double presentStart = ThreadClock::Seconds();
    SDL_RenderPresent(state.renderer);
    const double presented = ThreadClock::Seconds();
    if (!state.shownOnce) {
        // The moment a player first sees the game: what start-up time is measured to.
        state.shownOnce = true;
        Log::Info("first frame shown");
    }

    const GeometryBatch::Stats& stats = drawer.Batch().GetStats();
    // The time between listed and drawn is split in three: of 5 ms with 2 ms in the canvas and 1
    // ms in SDL, 2 ms are left for drawing.
    state.cost.lists = listed - start;
    state.cost.canvas = stats.canvasSeconds;
    state.cost.sdl = stats.sdlSeconds;
    // The canvas and SDL shares are timed on another clock (see GeometryBatch::Stats): never below 0.
    state.cost.drawing = std::max(0.0, drawn - listed - stats.canvasSeconds - stats.sdlSeconds);
    state.cost.present = presented - presentStart;
    state.cost.drawCalls = stats.drawCalls;
    state.cost.triangles = stats.triangles;
    state.cost.redrawnPixels = stats.redrawnPixels;
}

}  // namespace engine
