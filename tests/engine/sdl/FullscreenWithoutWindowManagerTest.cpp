/*
 * This test checks window size and picture after F11 on an X server without a window manager. The
 * same test body runs in two processes: the outer one starts its own executable under xvfb-run and
 * judges it by the exit code, the inner one opens the window and does the checks. An environment
 * variable tells them apart. The inner run compares three views of the size at each step: the
 * window's own, the X server's and that of a captured frame.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

namespace engine::testing {
namespace {

// Set only for the inner run. Its presence is what counts, not its value; without it the test
// would start itself again without end.
constexpr const char* kChild = "COUCHFEST_BARE_X_SERVER";

std::string Shell(const std::string& command, int& code) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        code = -1;
        return output;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = ::pclose(pipe);
    // A command ended by a signal has no exit code and gives -1, so a crashed inner run cannot
    // pass for success.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// The window's size as the X server has it, asked of xwininfo, which knows nothing of SDL.
glm::ivec2 ServerSize() {
    int code = 0;
    const std::string info = Shell("xwininfo -name Couchfest", code);
    // atoi skips the spaces after the field name and stops at the first character that is no
    // digit, so "Width: 1280" gives 1280. A missing field gives -1, which matches no expected
    // size.
    const auto number = [&](const std::string& field) {
        const size_t at = info.find(field);
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + field.size());
    };
    return {number("Width:"), number("Height:")};
}

// The events are only queued here; the window reacts once frames are run. Both down and up are
// sent so that the key is not left held and the next press counts as a new one.
void Key(SDL_Scancode code) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
    }
}

// On a bare X server nobody answers a fullscreen request. F11 must still give a picture drawn for
// the window the player sees: the whole screen, and back to the window at the second F11, with
// the letterbox fitted to what the X server shows each time. The test runs itself again under
// its own Xvfb of 1920 x 1080 with no window manager.
TEST(FullscreenWithoutWindowManager, TheLetterboxFollowsTheWindowTheServerShows) {
    if (std::getenv(kChild) == nullptr) {
        int found = 0;
        Shell("command -v xvfb-run && command -v xwininfo", found);
        if (found != 0) {
            GTEST_SKIP() << "xvfb-run or xwininfo is not installed";
        }
        // The link is resolved here because /proc/self names whichever process reads it; inside
        // the command it would no longer be this test.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        int code = 0;
        // Unsetting SDL_VIDEODRIVER keeps a driver chosen for the outer run, such as a dummy one,
        // from replacing the X11 window. The filter limits the inner run to this test, and -a
        // picks a free display number.
        const std::string output = Shell(
            std::string("env -u SDL_VIDEODRIVER ") + kChild + "=1 SDL_AUDIODRIVER=dummy " +
                "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s '-screen 0 1920x1080x24' '" +
                self + "' --gtest_filter=FullscreenWithoutWindowManager.*",
            code);
        EXPECT_EQ(code, 0) << output;
        return;
    }
    Engine engine;
    engine.Scenes().Register(0, "Empty", [] {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>(
            CameraDef{.orthographicSize = 5.0f, .background = Color::FromBytes(0, 0, 0)});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* fill = GameObject::Create("Fill", canvas);
        // Anchors at opposite corners with no extra size stretch the image over the whole canvas,
        // so a pixel in any other colour shows a part the canvas did not reach.
        fill->AddComponent<RectTransform>(
            RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        fill->AddComponent<Image>(ImageDef{.color = Color::FromBytes(250, 40, 40)});
    });
    Window* window = Window::Open(engine, {.renderer = RendererChoice::Software, .openAudio = false});
    ASSERT_NE(window, nullptr);
    engine.LoadNow(0);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(1.0f / 60.0f);
        }
    };
    struct Step {
        const char* what;
        glm::ivec2 size;
        bool fullscreen;
    };
    // Two full round trips are made, so that state left over from the first one would show in the
    // second. The expected sizes are the window's 1280 x 720 and the whole Xvfb screen.
    const Step steps[] = {{"opened", {1280, 720}, false},
                          {"first F11", {1920, 1080}, true},
                          {"second F11", {1280, 720}, false},
                          {"third F11", {1920, 1080}, true},
                          {"fourth F11", {1280, 720}, false}};
    bool first = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!first) {
            Key(SDL_SCANCODE_F11);
        }
        first = false;
        // The queued key is handled within these frames, and the new size has time to arrive from
        // the server before it is checked.
        frames(40);
        EXPECT_EQ(window->IsFullscreen(), step.fullscreen);
        EXPECT_EQ(ServerSize(), step.size);
        EXPECT_EQ(window->OutputSize(), step.size) << "the picture is drawn for another size";
        // The capture has to be asked for before the frame that fills it, so exactly one frame is
        // run between the request and the reading.
        window->CaptureNextFrame();
        frames(1);
        const FrameCapture& shot = window->LastCapture();
        // Both sizes are 16:9, so a fitting letterbox has no bars: it starts at 0, 0 and is as
        // large as the window. A frame drawn for the previous size fails here.
        const Letterbox box = Letterbox::Fit(glm::vec2(shot.width, shot.height));
        EXPECT_EQ(box.origin, glm::vec2(0.0f));
        EXPECT_EQ(box.size, glm::vec2(step.size));
        // The canvas reaches every corner of what is shown.
        for (const glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(step.size.x - 2, step.size.y - 2)}) {
            EXPECT_EQ(shot.Pixel(corner.x, corner.y), glm::u8vec3(250, 40, 40))
                << "at " << corner.x << ", " << corner.y;
        }
    }
}

}  // namespace
}  // namespace engine::testing
