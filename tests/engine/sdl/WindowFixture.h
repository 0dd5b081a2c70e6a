#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

namespace engine::testing {

// A window drawn off screen at 1280 x 720, silent, on an engine whose scene the test builds: by
// our canvas on SDL's software renderer, or with COUCHFEST_WINDOW_RENDERER=accelerated (the
// suite's "accelerated." run) by SDL's accelerated renderer on whatever OpenGL there is.
class WindowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WindowTest() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine_.Scenes().Register(0, "Empty", [] {});
        window_ = Window::Open(engine_, {.renderer = Choice(), .openAudio = false});
        engine_.LoadNow(0);
    }

    void SetUp() override { ASSERT_NE(window_, nullptr) << "the offscreen window did not open"; }

    static RendererChoice Choice() {
        const char* wanted = std::getenv("COUCHFEST_WINDOW_RENDERER");
        return wanted != nullptr && std::string(wanted) == "accelerated" ? RendererChoice::Accelerated
                                                                         : RendererChoice::Software;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(kFrame);
        }
    }

    // Runs one frame and returns what it drew.
    const FrameCapture& Shot() {
        window_->CaptureNextFrame();
        Frames(1);
        return window_->LastCapture();
    }

    static GameObject* MainCamera(float size = 5.0f, Color background = Color::FromBytes(40, 40, 40)) {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>(CameraDef{.orthographicSize = size, .background = background});
        return camera;
    }

    static GameObject* MakeCanvas() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        return canvas;
    }

    // A UI element placed by its rect from the canvas's bottom-left corner.
    static GameObject* Element(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 size) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<RectTransform>(RectTransformDef{.anchorMin = {0.0f, 0.0f},
                                                             .anchorMax = {0.0f, 0.0f},
                                                             .anchoredPosition = min + size * 0.5f,
                                                             .sizeDelta = size});
        return object;
    }

    Engine engine_;
    Window* window_ = nullptr;
};

}  // namespace engine::testing
