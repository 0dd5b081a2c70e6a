/*
 * Draws small scenes in an off-screen window and checks pixels of the captured frame against
 * colours worked out by hand. A test places sprites, lines, particles or UI elements, lets the
 * fixture's Shot run one frame and capture it, then reads pixels, through Pixel and At where it
 * thinks in world units. The undo test compares whole captures with one another instead. Shot
 * returns a reference to the window's last capture, so a test that needs a picture after a later
 * shot keeps a copy. The letterbox test does without the fixture, as it needs a square window with
 * audio on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "PngReader.h"
#include "WindowFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DebugShapes.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TintGroup.h"
#include "engine/sdl/FrameDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

using testsupport::TempFolder;

// The same grey twice: the camera takes a Color, while captured pixels compare as bytes. The two
// must stay equal, or the checks for bare background fail.
const Color kBackground = Color::FromBytes(40, 40, 40);
const glm::u8vec3 kBackgroundBytes{40, 40, 40};
const glm::u8vec3 kRed{255, 0, 0};
const glm::u8vec3 kGreen{0, 255, 0};
const glm::u8vec3 kBlue{0, 0, 255};

// The camera shows 10 world units top to bottom in 720 pixels: 72 pixels a unit, the world's
// origin at the window's centre (640, 360).
glm::ivec2 Pixel(glm::vec2 world) {
    // World y runs up and pixel y down, hence the minus: {2, 1} gives (784, 288). The cast drops
    // the fraction, so {2.6, 1} at 827.2 reads pixel 827. This holds only for a camera of size 5
    // at the origin and a 1280 x 720 window.
    return {static_cast<int>(640.0f + world.x * 72.0f), static_cast<int>(360.0f - world.y * 72.0f)};
}

class WindowDrawingTest : public WindowTest {
protected:
    // WindowTest's constructor has loaded the empty scene by now, so the camera joins that scene
    // and the tests only add to it. Size 5 is half the view's height, which gives the 10 units
    // that Pixel counts on.
    WindowDrawingTest() {
        MainCamera(5.0f, kBackground);
        SpriteLibrary& sprites = RenderSystem::Get().Sprites();
        // Left half red, right half green, neither tinted: shows flips.
        sprites.Register(
            "Halves", Drawing{{Shape::Box({-0.25f, 0}, {0.5f, 1}, Color::FromBytes(255, 0, 0)).Untinted(),
                               Shape::Box({0.25f, 0}, {0.5f, 1}, Color::FromBytes(0, 255, 0)).Untinted()}});
        // A white body the renderer's colour tints, and a black eye it leaves alone.
        sprites.Register("Body", Drawing{{Shape::Box({0, 0}, {1, 1}, Color::White()),
                                          Shape::Box({0, 0}, {0.3f, 0.3f}, Color::Black()).Untinted()}});
    }

    // Names the object after its sprite, so id must be one the sprite library knows. Whatever
    // def.sprite held is overwritten; def comes by value, so the caller's own stays as it was.
    static SpriteRenderer* Sprite(const std::string& id, glm::vec2 at, SpriteRendererDef def = {}) {
        GameObject* object = GameObject::Create(id);
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        def.sprite = id;
        return object->AddComponent<SpriteRenderer>(def);
    }

    // Good for points in view only: x from about -8.9 to 8.9, y from -5 to 5.
    glm::u8vec3 At(const FrameCapture& shot, glm::vec2 world) {
        const glm::ivec2 p = Pixel(world);
        return shot.Pixel(p.x, p.y);
    }
};

TEST_F(WindowDrawingTest, SpritesAppearWhereTheCameraPutsThemTintedAndMirrored) {
    Sprite("Square", {2, 1}, {.color = Color::FromBytes(0, 0, 255)});
    // The body is 1 unit wide and its eye 0.3, so a point 0.4 left of the centre lies on the body
    // alone and the centre lies on the eye.
    Sprite("Body", {-3, 0}, {.color = Color::FromBytes(0, 0, 255)});
    Sprite("Halves", {0, -2});
    // The red box sits at -0.25 in the drawing; mirrored, it shows at 3.25 and the green one at
    // 2.75.
    Sprite("Halves", {3, -2}, {.flipX = true});
    const FrameCapture& shot = Shot();
    // A fatal check, because the pixel positions below mean nothing in a picture of another size.
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_EQ(At(shot, {2, 1}), kBlue);
    // The square spans x 1.5 to 2.5, pixels 748 to 820; the sample at 827 is just past its edge.
    EXPECT_EQ(At(shot, {2.6f, 1}), kBackgroundBytes) << "a unit square reaches half a unit out";
    EXPECT_EQ(At(shot, {-3.4f, 0}), kBlue) << "the body takes the renderer's colour";
    EXPECT_EQ(At(shot, {-3, 0}), glm::u8vec3(0)) << "the eye keeps its own";
    EXPECT_EQ(At(shot, {-0.25f, -2}), kRed);
    EXPECT_EQ(At(shot, {0.25f, -2}), kGreen);
    EXPECT_EQ(At(shot, {2.75f, -2}), kGreen) << "flipped: green on the left";
    EXPECT_EQ(At(shot, {3.25f, -2}), kRed);
}

TEST_F(WindowDrawingTest, SortingLayersAndOrdersDecideWhatIsOnTop) {
    // Listed from back to front.
    RenderSystem::Get().Layers().Define({"Background", "Default", "Foreground"});
    // This pair overlaps from x 0 to 0.5, and 0.25 is sampled. Red is made first, so it owes its
    // place on top to order 5 against 1 and not to being newer.
    Sprite("Square", {0, 0}, {.color = Color::FromBytes(255, 0, 0), .sortingOrder = 5});
    Sprite("Square", {0.5f, 0}, {.color = Color::FromBytes(0, 255, 0), .sortingOrder = 1});
    // This pair overlaps from -2 to -1.5. The Foreground square is made first and keeps the
    // default order against 99, so only its layer can put it on top.
    Sprite("Square", {-2, 0}, {.color = Color::FromBytes(0, 255, 0), .sortingLayer = "Foreground"});
    Sprite("Square", {-1.5f, 0}, {.color = Color::FromBytes(255, 0, 0), .sortingOrder = 99});
    const FrameCapture& shot = Shot();
    EXPECT_EQ(At(shot, {0.25f, 0}), kRed) << "the higher order, made first, on top";
    EXPECT_EQ(At(shot, {-1.75f, 0}), kGreen) << "a later layer beats any order";
}

TEST_F(WindowDrawingTest, TintGroupsAlphaLinesAndParticlesReachTheFrame) {
    GameObject* figure = GameObject::Create("Figure");
    // The child sprite keeps its default colour, so the green seen at {-4, 2} comes from this
    // group. Figure stays at its default position, and parenting leaves the sprite where it was
    // placed.
    figure->AddComponent<TintGroup>(Color::FromBytes(0, 255, 0));
    SpriteRenderer* part = Sprite("Square", {-4, 2});
    part->GetTransform().SetParent(&figure->GetTransform());
    // Alpha 128 is about half: red becomes 255 * 0.502 + 40 * 0.498, about 148, and green 40 *
    // 0.498, about 20. The checks allow 2 either way for rounding.
    Sprite("Square", {-1, 2}, {.color = Color::FromBytes(255, 0, 0, 128)});
    // At a width of 0.2 the line covers y 1.9 to 2.1, so y 2 is on it and 2.3 is outside.
    GameObject::Create("Rope")->AddComponent<LineRenderer>(
        LineRendererDef{.positions = {{1, 2, 0}, {4, 2, 0}},
                        .startWidth = 0.2f,
                        .endWidth = 0.2f,
                        .startColor = Color::White(),
                        .endColor = Color::White()});
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->GetTransform().SetPosition({0, -3, 0});
    // A single particle, with no speed and a spawn radius of 0, stays on the emitter, so {0, -3}
    // can be sampled. The rate of 0 adds no others.
    sparks->AddComponent<ParticleSystem>(
        ParticleSystemDef{.startSpeed = FloatRange::Constant(0.0f),
                          .startSize = FloatRange::Constant(1.0f),
                          .startColor = ColorRange::Constant(Color::FromBytes(0, 0, 255)),
                          .rateOverTime = 0.0f,
                          .bursts = {{0.0f, 1}},
                          .shape = {.radius = 0.0f}});
    // Lets the burst at time 0 go off before the captured frame.
    Frames(2);
    const FrameCapture& shot = Shot();
    EXPECT_EQ(At(shot, {-4, 2}), kGreen) << "the group's tint";
    const glm::u8vec3 blended = At(shot, {-1, 2});
    EXPECT_NEAR(blended.r, (255 + 40) / 2, 2) << "half red over the background";
    EXPECT_NEAR(blended.g, 40 / 2, 2);
    EXPECT_EQ(At(shot, {2.5f, 2}), glm::u8vec3(255));
    EXPECT_EQ(At(shot, {2.5f, 2.3f}), kBackgroundBytes);
    EXPECT_EQ(At(shot, {0, -3}), kBlue);
}

TEST_F(WindowDrawingTest, TheUiDrawsOverTheWorldWithFillsClipsAndPressedLooks) {
    // 20 by 20 units is more than the 17.8 by 10 in view, so red stands behind the whole UI and a
    // red pixel means that no element covers it.
    Sprite("Square", {0, 0}, {.color = Color::FromBytes(255, 0, 0), .scale = {20, 20}});
    GameObject* canvas = MakeCanvas();
    // The bar takes pixels x 0 to 400 and y 620 to 720. Half filled, its green ends at x 200,
    // between the samples at 100 and 300.
    Element("Bar", canvas, {0, 0}, {600, 150})
        ->AddComponent<Image>(ImageDef{.color = Color::FromBytes(0, 255, 0), .fillAmount = 0.5f});
    // A scroll view whose content reaches past its viewport's top edge.
    GameObject* view = Element("View", canvas, {900, 0}, {300, 300});
    // The view takes pixels x 600 to 800 and y 520 to 720. Its content is twice as high and would
    // reach up to y 320, so without the clip the sample at (700, 450) would be white.
    view->AddComponent<Image>(ImageDef{.color = Color::FromBytes(0, 0, 255)});
    GameObject* content = Element("Content", view, {0, 0}, {300, 600});
    content->AddComponent<Image>(ImageDef{.color = Color::White()});
    view->AddComponent<ScrollRect>(ScrollRectDef{.content = content->GetComponent<RectTransform>(),
                                                 .viewport = view->GetComponent<RectTransform>()});
    GameObject* buttonObject = Element("Press", canvas, {1500, 600}, {300, 300});
    buttonObject->AddComponent<Image>();
    buttonObject->AddComponent<Button>();
    Frames(1);
    // The press goes straight to the event system, in canvas units: {1650, 750} is the button's
    // middle, pixel (1100, 220). No release follows, so the button still looks pressed in the
    // captured frame.
    UiSystem::Get().Events().PointerDown(7, {1650, 750});
    const FrameCapture& shot = Shot();
    // Canvas units are two thirds of a pixel in a 1280 x 720 window; y counts from the top.
    EXPECT_EQ(shot.Pixel(100, 700), kGreen);
    EXPECT_EQ(shot.Pixel(300, 700), kRed) << "the unfilled half shows the world";
    EXPECT_EQ(shot.Pixel(700, 600), glm::u8vec3(255)) << "content inside the viewport";
    EXPECT_EQ(shot.Pixel(700, 450), kRed) << "content past the viewport is clipped";
    EXPECT_EQ(shot.Pixel(1100, 220), glm::u8vec3(199)) << "the pressed tint";
}

TEST_F(WindowDrawingTest, TheDebugOverlayDrawsProvidedShapesAndComesAndGoesWithF3) {
    DebugShapes::Get().AddProvider([](std::vector<DebugShape>& out) {
        out.push_back(
            DebugShape{.kind = DebugShape::Kind::Polygon, .points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
        out.push_back(DebugShape{.kind = DebugShape::Kind::Polygon,
                                 .points = {{2, -0.5f}, {3, -0.5f}, {3, 0.5f}, {2, 0.5f}},
                                 .role = DebugShape::Role::Trigger});
    });
    auto bytes = [](Color color) {
        return glm::u8vec3(color.RedByte(), color.GreenByte(), color.BlueByte());
    };
    // Points in the middle of the two right-hand edges, x = 1 and x = 3: pixels (712, 360) and
    // (856, 360).
    const glm::ivec2 collider = Pixel({1, 0});
    const glm::ivec2 trigger = Pixel({3, 0});
    // Shot before F3 is pressed, to show that having a provider draws nothing while the overlay is
    // off.
    EXPECT_EQ(Shot().Pixel(collider.x, collider.y), kBackgroundBytes);
    // The key goes through SDL's queue, so the window's own key handling is tested along with the
    // drawing. It is read in the next frame.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F3;
    SDL_PushEvent(&key);
    Frames(1);
    EXPECT_TRUE(window_->OverlayVisible());
    const FrameCapture& shot = Shot();
    EXPECT_EQ(shot.Pixel(collider.x, collider.y), bytes(FrameDrawer::kColliderColor));
    EXPECT_EQ(shot.Pixel(trigger.x, trigger.y), bytes(FrameDrawer::kTriggerColor));
    EXPECT_EQ(At(shot, {0, 0}), kBackgroundBytes) << "an outline, not a fill";
    window_->SetOverlayVisible(false);
    EXPECT_EQ(Shot().Pixel(collider.x, collider.y), kBackgroundBytes);
}

TEST_F(WindowDrawingTest, ACapturedFrameSavesAsAPngOfTheSamePixels) {
    Sprite("Square", {0, 0}, {.color = Color::FromBytes(255, 0, 0)});
    // No frame runs between this shot and SaveCapture, so the saved file and this copy stand for
    // the same capture.
    const FrameCapture shot = Shot();
    TempFolder folder;
    ASSERT_TRUE(window_->SaveCapture(folder / "frame.png"));
    const PngImage image = ReadPng(ReadWholeFile(folder / "frame.png").value_or(""));
    // Checked before the size and pixels, which count only if the file could be read.
    ASSERT_EQ(image.error, "");
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    EXPECT_EQ(image.rgb, shot.rgb);
}

// Counts the entries of rgb that differ. Captures of different sizes give -1, so they can't pass
// for equal where a caller expects 0; two empty ones do give 0.
int Differing(const FrameCapture& a, const FrameCapture& b) {
    if (a.rgb.size() != b.rgb.size()) {
        return -1;
    }
    int differing = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        differing += a.rgb[i] != b.rgb[i] ? 1 : 0;
    }
    return differing;
}

// Frames after a change show what is there now, and nothing left over from before: undoing a
// change gives the first frame again, pixel for pixel, however the frame in between was drawn.
TEST_F(WindowDrawingTest, UndoingAChangeGivesTheFirstFrameAgain) {
    SpriteRenderer* body = Sprite("Body", {-3, 0}, {.color = Color::FromBytes(255, 0, 0)});
    SpriteRenderer* halves = Sprite("Halves", {2, 1});
    GameObject* canvas = MakeCanvas();
    // Drawn before the label that changes, with glyphs queued before the atlas grows.
    Element("Title", canvas, {100, 950}, {800, 100})
        ->AddComponent<Text>(TextDef{.text = "Title 12", .style = {.fontSize = 60.0f}});
    Text* label = Element("Label", canvas, {0, 0}, {1920, 900})
                      ->AddComponent<Text>(TextDef{.text = "12", .style = {.fontSize = 60.0f}});
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    // The camera's place and colour are read back here, so that the undo steps can restore exactly
    // these values.
    const glm::vec3 home = camera->GetTransform().Position();
    const Color background = camera->GetComponent<Camera>()->Background();
    Frames(2);
    const FrameCapture first = Shot();
    // Rules out empty captures, which Differing would count as equal.
    ASSERT_GT(first.rgb.size(), 0u);
    // The functions hold the test's locals by reference and run only inside it. An undo must
    // restore all that its make touched: the changes share one reference shot, so a leftover would
    // fail the later ones too.
    struct Change {
        std::string name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Change changes[] = {
        {"a sprite moves",
         [&] {
             // Half a unit right and down, so the sprite's new place overlaps its old one and part
             // of the old one must show the background again.
             halves->GetTransform().SetPosition({2.5f, 0.5f, 0.0f});
         },
         [&] {
             halves->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
         }},
        {"a sprite is recoloured", [&] { body->SetColor(Color::FromBytes(0, 0, 255)); },
         [&] {
             body->SetColor(Color::FromBytes(255, 0, 0));
         }},
        {"a sprite goes and comes back", [&] { halves->GetGameObject().SetActive(false); },
         [&] {
             halves->GetGameObject().SetActive(true);
         }},
        {"a text changes", [&] { label->SetText("3456"); },
         [&] {
             label->SetText("12");
         }},
        // Letters this big and many fill the glyph atlas's first band: it grows in the frame.
        {"a text grows the glyph atlas",
         [&] {
             label->SetStyle({.fontSize = 190.0f, .wrap = false, .outlineWidth = 4.0f});
             label->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
         },
         [&] {
             // SetStyle replaces the whole style, so giving only the size also brings wrap and
             // outline back to the defaults the label began with.
             label->SetStyle({.fontSize = 60.0f});
             label->SetText("12");
         }},
        // Every pixel changes, twice over: drawn straight into the window's texture, and the
        // frame after it, the same again, drawn whole from the pixels kept before.
        {"the whole view changes",
         [&] { camera->GetComponent<Camera>()->SetBackground(Color::FromBytes(200, 180, 40)); },
         [&] {
             camera->GetComponent<Camera>()->SetBackground(background);
         }},
        {"the camera moves", [&] { camera->GetTransform().SetPosition(home + glm::vec3(0.7f, -0.3f, 0.0f)); },
         [&] {
             // The move was 0.7 by 0.3 units, which is 50.4 by 21.6 pixels and so not a whole
             // number of them.
             camera->GetTransform().SetPosition(home);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        // No frame runs between make and this shot, so the change has to show in the very next
        // one. Copied, because another shot is taken right below.
        const FrameCapture changed = Shot();
        EXPECT_NE(changed.rgb, first.rgb) << "the change shows at once";
        EXPECT_EQ(Differing(Shot(), changed), 0) << "and the frame after, with nothing changed, is the same";
        change.undo();
        // One frame goes by unchecked; the one compared is the second after the undo.
        Frames(1);
        EXPECT_EQ(Differing(Shot(), first), 0) << "undone";
    }
}

// A square window: the canvas is letterboxed with black bars above and below. Its sound has no
// device to play on.
TEST(WindowLetterbox, BarsAreBlackAndTheCameraFillsTheCanvasArea) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The drivers are set in the environment before this, because SDL reads them when its video
    // and audio start.
    Engine engine;
    engine.Scenes().Register(0, "Empty", [] {});
    // Made before the window opens, so that a message logged early is caught too.
    LogCapture log;
    Window* window = Window::Open(engine, {.size = {1000, 1000}, .renderer = RendererChoice::Software});
    ASSERT_NE(window, nullptr);
    engine.LoadNow(0);
    // The device opens beside the first frames; the game draws without waiting for it.
    for (int frame = 0; frame < 200 && !log.Contains("runs silently"); ++frame) {
        // Ends at the message or after 200 rounds, at least a second of real time. The sleep is
        // what gives the device time to open; the 1/60 step is only what the game is told.
        engine.RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(log.Contains("runs silently"));
    EXPECT_FALSE(AudioSystem::Get().HasOutput());
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>(CameraDef{.background = Color::FromBytes(0, 0, 255)});
    window->CaptureNextFrame();
    engine.RunFrame(1.0f / 60.0f);
    const FrameCapture& shot = window->LastCapture();
    // The 1920 x 1080 canvas scaled to 1000 wide is 562.5 high. That leaves 218.75 for each bar,
    // so the canvas runs from 218.75 to 781.25, and 220 and 779 are just inside it.
    ASSERT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.Pixel(500, 100), glm::u8vec3(0)) << "top bar";
    EXPECT_EQ(shot.Pixel(500, 900), glm::u8vec3(0)) << "bottom bar";
    EXPECT_EQ(shot.Pixel(500, 220), kBlue) << "the canvas starts at 218";
    EXPECT_EQ(shot.Pixel(500, 779), kBlue);
}

}  // namespace
}  // namespace engine::testing
