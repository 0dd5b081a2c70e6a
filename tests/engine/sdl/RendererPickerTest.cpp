/*
 * Tests how a renderer is chosen, first the text side, where option names and OpenGL renderer
 * strings are classified, then the real choice on an SDL window. The window tests use SDL's
 * offscreen driver so that they need no display. Each stores its result in the fixture, which
 * destroys the renderer and then the window after the test. Tests that may load OpenGL are skipped
 * under the address sanitizer.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/render/RendererChoice.h"
#include "engine/sdl/RendererPicker.h"

namespace engine::testing {
namespace {

TEST(RendererChoice, NamesReadBackAndNothingElseParses) {
    for (RendererChoice choice :
         {RendererChoice::Auto, RendererChoice::Software, RendererChoice::Accelerated}) {
        // The parser returns an optional, and an empty one never equals a choice, so a name it
        // cannot read fails here too.
        EXPECT_EQ(ParseRendererChoice(RendererChoiceName(choice)), choice);
    }
    // Matching is exact: capitals, a shortened name and a trailing space are all refused.
    for (const char* wrong : {"", "gpu", "Software", "soft", "auto "}) {
        EXPECT_FALSE(ParseRendererChoice(wrong).has_value()) << wrong;
    }
}

TEST(RendererChoice, MesasProcessorRasterisersAreSoftwareAndRealGpusAreNot) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // Single words are not enough to decide. The AMD string contains LLVM just as llvmpipe's does,
    // and the Intel one contains Mesa, yet both are real GPUs. An empty string counts as not
    // software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
    }
}

// An off-screen window, where the only OpenGL there can be is Mesa's on the processor.
class RendererPickerTest : public ::testing::Test {
protected:
    // Mesa keeps memory to the end of the program, which the sanitizer run's leak check reports.
    static bool MayLoadOpenGl() {
#ifdef __SANITIZE_ADDRESS__
        return false;
#else
        return true;
#endif
    }

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL chooses its video driver during this call, so the environment variable has to be set
        // before it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("picker", 0, 0, 320, 180, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so either pointer may
        // still be null. The renderer goes before the window it draws to.
        if (picked_.renderer != nullptr) {
            SDL_DestroyRenderer(picked_.renderer);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window_ = nullptr;
    // Kept in the fixture rather than in the test body, so it is destroyed even when an ASSERT
    // leaves the test early.
    PickedRenderer picked_;
};

TEST_F(RendererPickerTest, AutoAsksOpenGlAndFallsBackToOurCanvasWhenItRunsOnTheProcessor) {
    if (!MayLoadOpenGl()) {
        GTEST_SKIP() << "OpenGL is not loaded under the leak check";
    }
    picked_ = RendererPicker::Pick(window_, RendererChoice::Auto, false);
    ASSERT_NE(picked_.renderer, nullptr) << SDL_GetError();
    EXPECT_TRUE(picked_.software) << picked_.why;
    EXPECT_EQ(picked_.name, "software");
    // The same window still takes the software renderer after an OpenGL one came and went.
    EXPECT_EQ(SDL_RenderClear(picked_.renderer), 0) << SDL_GetError();
}

TEST_F(RendererPickerTest, SoftwareIsTakenAsAskedWithoutTryingOpenGl) {
    picked_ = RendererPicker::Pick(window_, RendererChoice::Software);
    ASSERT_NE(picked_.renderer, nullptr) << SDL_GetError();
    EXPECT_TRUE(picked_.software);
    // The exact reason separates a direct choice from a fallback, which would also end in
    // software.
    EXPECT_EQ(picked_.why, "software asked for");
}

TEST_F(RendererPickerTest, AcceleratedKeepsWhatSdlAcceleratesEvenOnTheProcessor) {
    if (!MayLoadOpenGl()) {
        GTEST_SKIP() << "OpenGL is not loaded under the leak check";
    }
    picked_ = RendererPicker::Pick(window_, RendererChoice::Accelerated);
    ASSERT_NE(picked_.renderer, nullptr) << SDL_GetError();
    // Both outcomes are valid, depending on what the machine offers, so the test checks that the
    // stated reason fits the one that happened.
    if (picked_.software) {
        // No OpenGL here at all: the software renderer is all there is.
        EXPECT_NE(picked_.why.find("no accelerated renderer"), std::string::npos) << picked_.why;
    } else {
        EXPECT_NE(picked_.why.find("accelerated asked for"), std::string::npos) << picked_.why;
    }
}

}  // namespace
}  // namespace engine::testing
