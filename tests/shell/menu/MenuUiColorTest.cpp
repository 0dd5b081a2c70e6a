/*
 * Tests how a seat picture gets its colour from a stored palette number, and how the main screen's
 * decorations are picked at random. Both use small scenes built in code instead of the game's own.
 * For the colour tests a fixture registers the scene once and rebuilds it on each Build call, with
 * the palette service and the component's flags as the test asks.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "shell/menu/MainMenuRandomAnimations.h"
#include "shell/menu/MenuUiColor.h"
#include "shell/seats/ColorManager.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

// Without the game's own scenes, index 0 is free for the scene each test registers.
testsupport::SceneHarness::Options OwnScenes() {
    testsupport::SceneHarness::Options options;
    options.gameScenes = false;
    return options;
}

// One seat image on a canvas, with the palette service when asked for.
class MenuUiColorTest : public ::testing::Test {
protected:
    MenuUiColorTest() {
        // The lambda runs when the scene loads, not here, and reads palette_ and setUp_ at that
        // moment. Build must therefore set both before it calls Load.
        harness_.Engine().Scenes().Register(0, "Seat", [this] {
            if (palette_) {
                engine::GameObject::Create("ColorManager")->AddComponent<ColorManager>();
            }
            engine::GameObject* canvas = ui::MakeCanvas("Canvas");
            image_ = ui::MakeImage(canvas, "Seat", ui::Fill(), ui::Palette::White);
            colour_ = image_->GetGameObject().AddComponent<MenuUiColor>();
            // The flags are set right after the component is added, while the scene is still being
            // built, and the step in Build comes later.
            setUp_(*colour_);
        });
    }
    // Loads the scene afresh and replaces image_ and colour_, so a pointer kept from an earlier
    // Build should not be used after the next one.
    MenuUiColor* Build(bool palette, std::function<void(MenuUiColor&)> setUp) {
        palette_ = palette;
        setUp_ = std::move(setUp);
        harness_.Load("Seat");
        harness_.Step(1);
        return colour_;
    }
    engine::Color Shown() const { return image_->GetColor(); }

    testsupport::SceneHarness harness_{OwnScenes()};
    bool palette_ = false;
    std::function<void(MenuUiColor&)> setUp_;
    engine::Image* image_ = nullptr;
    MenuUiColor* colour_ = nullptr;
};

TEST_F(MenuUiColorTest, TheImageTakesTheStoredPaletteNumberBlackIncluded) {
    const std::array<engine::Color, ColorManager::kColorCount> palette = ColorManager::Palette();
    struct Case {
        int stored;
        engine::Color expected;
        bool logged;
    };
    // Stored numbers count from 1 and the array from 0, so 1 means palette[0] and 24 means
    // palette[23]. Both 0 and 25 lie outside, fall back to the green seat's palette[2] and leave a
    // log line naming the key.
    const Case cases[] = {
        {1, palette[0], false},   {23, engine::Color::FromBytes(0, 0, 0, 255), false},
        {24, palette[23], false}, {0, palette[2], true},  // missing: the green seat's own colour
        {25, palette[2], true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A 0 in the table stands for a key that is not there at all, so it is deleted instead of
        // being stored as 0.
        if (c.stored != 0) {
            harness_.Store().SetInt("ColorGreen", c.stored);
        } else {
            harness_.Store().DeleteKey("ColorGreen");
        }
        engine::LogCapture log;
        Build(true, [](MenuUiColor& colour) { colour.IsGreen = true; });
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(log.Contains("ColorGreen"), c.logged);
    }
}

TEST_F(MenuUiColorTest, TheFlagsChooseTheSeatAndWithoutOneTheSceneKeyStays) {
    harness_.Store().SetInt("ColorRed", 5);
    harness_.Store().SetInt("ColorBlue", 6);
    harness_.Store().SetInt("ColorYellow", 8);
    const auto palette = ColorManager::Palette();
    // With two flags set, red wins over blue: the key becomes "ColorRed", and its stored 5 gives
    // palette[4]. No palette service is in the scene, so the colour has to come from the built-in
    // palette.
    Build(false, [](MenuUiColor& colour) {
        colour.IsRed = true;
        colour.IsBlue = true;
    });
    EXPECT_EQ(colour_->PlayerKey, "ColorRed");
    EXPECT_EQ(Shown(), palette[4]);
    // No flag is set, so the key given by the scene is kept, and the stored 8 leads to palette[7].
    Build(false, [](MenuUiColor& colour) { colour.PlayerKey = "ColorYellow"; });
    EXPECT_EQ(Shown(), palette[7]);
}

TEST_F(MenuUiColorTest, TheColourFollowsTheShopAndEachShowingAgain) {
    harness_.Store().SetInt("ColorBlue", 2);
    MenuUiColor* colour = Build(true, [](MenuUiColor& c) { c.IsBlue = true; });
    // Index 6 belongs to the stored number 7 set on the next line. The colour is changed only in
    // the live service, so a reader of the built-in palette would show something else.
    ColorManager::Instance->CustomColor[6] = engine::Color::FromBytes(10, 20, 30);
    harness_.Store().SetInt("ColorBlue", 7);
    colour->GetColor();
    EXPECT_EQ(Shown(), engine::Color::FromBytes(10, 20, 30)) << "the live palette, at once";

    harness_.Store().SetInt("ColorBlue", 3);
    engine::LogCapture log;
    // The new number 3 is not picked up while the picture is hidden; showing it again reads the
    // store and gives palette[2]. The capture starts after Build, so the one log line counted
    // comes from this second showing.
    image_->GetGameObject().SetActive(false);
    EXPECT_EQ(Shown(), engine::Color::FromBytes(10, 20, 30));
    image_->GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(), ColorManager::Palette()[2]);
    EXPECT_EQ(log.Count("void Enable in ColorUI"), 1);
    // A debug line: below the default level, so a run's output is not filled with it.
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Debug);
}

TEST(MainMenuRandomAnimations, EachShowingShowsExactlyOneWithEqualChance) {
    testsupport::SceneHarness harness(OwnScenes());
    MainMenuRandomAnimations* random = nullptr;
    harness.Engine().Scenes().Register(0, "Decor", [&random] {
        engine::GameObject* host = engine::GameObject::Create("Host");
        // The host stays hidden while it is put together, so that its list is already filled when
        // it is shown for the first time.
        host->SetActive(false);
        random = host->AddComponent<MainMenuRandomAnimations>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* decoration = engine::GameObject::Create("Decoration", host);
            decoration->SetActive(false);
            random->CanvasObjects.emplace_back(decoration);
        }
    });
    harness.Load("Decor");
    std::array<int, 3> counts{};
    engine::GameObject& host = random->GetGameObject();
    // With three decorations, 600 showings give about 200 each. The spread is roughly 12, so the
    // limits of 150 and 250 lie more than four times that away, and a fair pick very rarely fails.
    for (int showing = 0; showing < 600; ++showing) {
        host.SetActive(true);
        int shown = 0;
        for (size_t i = 0; i < 3; ++i) {
            if (random->CanvasObjects[i]->ActiveSelf()) {
                ++shown;
                ++counts[i];
            }
        }
        ASSERT_EQ(shown, 1);
        host.SetActive(false);
        for (const engine::ObjectRef& decoration : random->CanvasObjects) {
            ASSERT_FALSE(decoration->ActiveSelf()) << "all hidden while the screen is";
        }
    }
    for (int count : counts) {
        EXPECT_GT(count, 150);
        EXPECT_LT(count, 250);
    }
}

}  // namespace
}  // namespace shell
