/*
 * Checks how the seat components turn a colour number from the store into the colour of a sprite,
 * image, text, trail or particle system. A test first writes the store, then Build loads a scene
 * that holds the palette and the components and runs one frame so that they start. Only then is
 * the result read, through a ColorReader that was made along with the component. Table tests call
 * Fresh for each case, so no stored number or scene carries over. Colour numbers count from 1; 23
 * is black and 24 is white, and several components draw black as a grey of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TintGroup.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/board/BoardPlayer.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/ParticleColorCheck.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/TrailRenderColor.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace engine {
// Colours read as bytes in a failure, the way the palette is written.
static void PrintTo(const Color& color, std::ostream* os) {
    *os << "(" << int(color.RedByte()) << ", " << int(color.GreenByte()) << ", " << int(color.BlueByte())
        << ", " << int(color.AlphaByte()) << ")";
}
}  // namespace engine

namespace shell {
namespace {

using engine::Color;
using engine::GameObject;

// Reads back the colour a component's target ended up with.
using ColorReader = std::function<Color()>;

// Holds the harness by pointer so that a test can replace the whole run midway. The static makers
// below are meant to be called from inside a Build callback, and the readers they return hold
// plain pointers into that scene, so a reader must not be used after the next Fresh.
class SeatColoringTest : public ::testing::Test {
protected:
    SeatColoringTest() { Fresh(); }
    // A new run with an empty store, for each case of a table.
    void Fresh() {
        // Destroys the old harness before the new one is made. Assigning alone would build the new
        // one while the old one still lived.
        harness_.reset();
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
    }
    engine::SettingsStore& Store() { return harness_->Store(); }
    // Builds a scene (with the palette unless told otherwise) and lets every component start.
    void Build(const std::function<void()>& build, bool withPalette = true) {
        // Both arguments are copied into the registered builder, so it does not refer to the
        // parameters of this call. What the callback itself captures by reference belongs to the
        // test and must live until Load has run.
        harness_->Engine().Scenes().Register(0, "Seats", [build, withPalette] {
            // The palette object is made before anything the callback adds.
            if (withPalette) {
                GameObject::Create("ColorManager")->AddComponent<ColorManager>();
            }
            build();
        });
        harness_->Load("Seats");
        // One frame is needed before the result is read, because the components do their painting
        // when they start.
        harness_->Step(1);
    }
    // Numbers begin at 1 and the palette at index 0, so Entry(2) is Palette()[1]. The number must
    // be a real one: 0 would turn into a huge index.
    static Color Entry(int number) { return ColorManager::Palette()[static_cast<size_t>(number - 1)]; }
    static Color Grey(int level) { return Color::FromBytes(level, level, level); }

    static engine::SpriteRenderer* Sprite(GameObject* object) {
        return object->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "Circle"});
    }
    // Makes a figure with one sprite. The flags callback runs after the key and sprite are set, so
    // it can override them, and before the frame in which the component starts.
    static PlayerColorCheck* FigureColoring(const std::string& key,
                                            const std::function<void(PlayerColorCheck&)>& flags,
                                            ColorReader& read) {
        GameObject* figure = GameObject::Create("PlayerRed");
        engine::SpriteRenderer* body = Sprite(figure);
        auto* check = figure->AddComponent<PlayerColorCheck>();
        check->PlayerKey = key;
        check->SR = {body};
        flags(*check);
        // Captures the sprite and not its colour, since nothing has been painted yet at this
        // point.
        read = [body] {
            return body->GetColor();
        };
        return check;
    }
    static ColorReader ParticleColoring(const std::string& key, bool rhythm) {
        GameObject* object = GameObject::Create("Sparks");
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        auto* check = object->AddComponent<ParticleColorCheck>();
        check->PlayerKey = key;
        check->IsRythmGame = rhythm;
        // Particles start in a colour picked from a range. The reader checks that both ends agree,
        // so returning one of them loses nothing.
        return [particles] {
            const engine::ColorRange range = particles->Def().startColor;
            EXPECT_EQ(range.a, range.b) << "both ends of the start colour take the seat's colour";
            return range.a;
        };
    }
    static ColorReader TrailColoring(const std::string& key) {
        GameObject* object = GameObject::Create("Trail");
        auto* trail = object->AddComponent<engine::TrailRenderer>();
        object->AddComponent<TrailRenderColor>()->PlayerKey = key;
        return [trail] {
            return trail->StartColor();
        };
    }
    // Pass made to get at the component as well as its colour; leave it null otherwise.
    static ColorReader LabelColoring(const std::string& key, CandyTextColor** made = nullptr) {
        GameObject* object = GameObject::Create("ScoreText");
        auto* text = object->AddComponent<engine::TextRenderer>();
        auto* check = object->AddComponent<CandyTextColor>();
        check->MyText = text;
        check->ColorName = key;
        if (made != nullptr) {
            *made = check;
        }
        // The reader asks the label to colour itself before reading, because a label that is not a
        // rhythm label waits for its caller.
        return [text, check] {
            check->GetColor();
            return text->GetColor();
        };
    }

    std::unique_ptr<testsupport::SceneHarness> harness_;
};

TEST_F(SeatColoringTest, EachComponentDrawsBlackAndWhiteAtItsOwnLevel) {
    // build makes the component inside the scene callback and returns the reader; expected is
    // compared once the scene has run a frame.
    struct Case {
        const char* what;
        int number;
        std::function<ColorReader()> build;
        Color expected;
    };
    // Wraps a set of flags into a build function, so a table row only has to name the flags. The
    // flags are copied because the wrapper is called long after this lambda has returned.
    auto figure = [](std::function<void(PlayerColorCheck&)> flags) {
        return [flags] {
            ColorReader read;
            FigureColoring("ColorRed", flags, read);
            return read;
        };
    };
    // Number 23 comes out differently by component: 50 for a bumper car, 135 for rhythm, 85 for a
    // plain figure, 75 for particles and score labels. Without BlackColorCheck a figure stays
    // black even when it is a bumper car, and white is never changed.
    const Case cases[] = {
        {"bumper car figure", 23,
         figure([](PlayerColorCheck& c) { c.BlackColorCheck = c.IsBumperCar = true; }), Grey(50)},
        {"rhythm figure", 23, figure([](PlayerColorCheck& c) { c.BlackColorCheck = c.IsRythmGame = true; }),
         Grey(135)},
        {"bumper car wins over rhythm", 23,
         figure([](PlayerColorCheck& c) { c.BlackColorCheck = c.IsBumperCar = c.IsRythmGame = true; }),
         Grey(50)},
        {"plain figure with the check", 23, figure([](PlayerColorCheck& c) { c.BlackColorCheck = true; }),
         Grey(85)},
        {"no check keeps black", 23, figure([](PlayerColorCheck& c) { c.IsBumperCar = true; }),
         Color::Black()},
        {"white figure", 24, figure([](PlayerColorCheck& c) { c.BlackColorCheck = true; }), Color::White()},
        {"leaderboard row", 23,
         [] {
             GameObject* row = GameObject::Create("Row");
             engine::Image* image = ui::MakeImage(row, "Dot", ui::Fill(), Color::White());
             auto* check = row->AddComponent<PlayerColorCheck>();
             // The bumper car flag is set on purpose: a figure would come out as 50, but a
             // leaderboard row must still give 85.
             check->IsLeaderBoard = check->BlackColorCheck = check->IsBumperCar = true;
             check->Img = {image};
             // A row gets its number by hand here, with no PlayerKey, and is painted by calling
             // GetColorLeaderBoard.
             check->ColorCount = 23;
             return ColorReader([check, image] {
                 check->GetColorLeaderBoard();
                 return image->GetColor();
             });
         },
         Grey(85)},
        {"particles", 23, [] { return ParticleColoring("ColorRed", false); }, Grey(75)},
        {"rhythm particles", 23, [] { return ParticleColoring("ColorRed", true); }, Grey(135)},
        {"white particles", 24, [] { return ParticleColoring("ColorRed", false); }, Color::White()},
        {"trail keeps black", 23, [] { return TrailColoring("ColorRed"); }, Color::Black()},
        {"score label", 23, [] { return LabelColoring("ColorRed"); }, Grey(75)},
        {"white score label", 24, [] { return LabelColoring("ColorRed"); }, Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Store().SetInt("ColorRed", c.number);
        ColorReader read;
        // The component must be built inside the callback, where the scene exists. The reader is
        // assigned during Load and called only after Build returns.
        Build([&] { read = c.build(); });
        EXPECT_EQ(read(), c.expected);
    }
}

TEST_F(SeatColoringTest, ABadStoredNumberFallsBackToTheSeatsOwnColour) {
    // Values on both sides of the valid range: 24 is the last colour, so 25 is the first number
    // too high.
    for (int stored : {0, 25, -3, 1000}) {
        SCOPED_TRACE(stored);
        Fresh();
        // Starts after Fresh and before Build, so it covers this case's warnings and no others.
        engine::LogCapture log;
        // For 0 the key is left unset, so that case covers a seat that has never chosen a colour.
        // The warning still has to say that the key holds 0.
        if (stored != 0) {
            Store().SetInt("ColorBlue", stored);
        }
        PlayerColorCheck* figure = nullptr;
        ColorReader figureColor, particles, trail, label;
        Build([&] {
            figure = FigureColoring(
                "ColorBlue", [](PlayerColorCheck&) {}, figureColor);
            particles = ParticleColoring("ColorBlue", false);
            trail = TrailColoring("ColorBlue");
            label = LabelColoring("ColorBlue");
        });
        // All four kinds of component read the same bad key and must agree on the same
        // replacement, number 2.
        for (const ColorReader* read : {&figureColor, &particles, &trail, &label}) {
            EXPECT_EQ((*read)(), Entry(2)) << "Blue's first colour";
        }
        EXPECT_EQ(figure->ColorCount, 2) << "the repaired number is what the figure hands on";
        // Counted after the loop, because the label looks up its colour when its reader is called.
        // The warning must appear once for the key, not once for each component.
        EXPECT_EQ(log.Count("ColorBlue holds " + std::to_string(stored) + ", which is no colour number"), 1)
            << "four readers, one line";
    }
}

TEST_F(SeatColoringTest, TheFlagsPickExactlyOneKindOfTarget) {
    struct Case {
        const char* what;
        // When several flags are set, images come first: they win over meshes and over the
        // figure's own text. With no flag set the sprites are painted.
        bool ui, anima, text;
        const char* tinted;
    };
    const Case cases[] = {
        {"sprites by default", false, false, false, "sprite"},
        {"images", true, false, false, "image"},
        {"images win over meshes", true, true, false, "image"},
        {"a figure's tinted parts", false, true, false, "mesh"},
        {"images win over the own text", true, false, true, "image"},
        {"the own text", false, false, true, "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Store().SetInt("ColorGreen", 6);
        engine::SpriteRenderer* sprite = nullptr;
        engine::SpriteRenderer* part = nullptr;
        engine::TintGroup* mesh = nullptr;
        engine::Image* image = nullptr;
        engine::Text* text = nullptr;
        // Every kind of target exists in each case and is wired up, so painting the wrong one, or
        // two at once, shows as a colour that is not white.
        Build([&] {
            GameObject* canvas = ui::MakeCanvas("Canvas");
            GameObject* figure = ui::MakeGroup(canvas, "PlayerGreen", ui::Fill());
            // The text sits on the same object as the colour check and is not handed to it through
            // a field.
            text = figure->AddComponent<engine::Text>();
            sprite = Sprite(GameObject::Create("Body"));
            GameObject* rig = GameObject::Create("Rig");
            mesh = rig->AddComponent<engine::TintGroup>();
            // A child of the rig, so the group's tint can reach it. It is not in SR, and the check
            // must leave it alone unless meshes are chosen.
            part = Sprite(GameObject::Create("Arm", rig));
            image = ui::MakeImage(canvas, "Badge", ui::Fill(), Color::White());
            auto* check = figure->AddComponent<PlayerColorCheck>();
            check->PlayerKey = "ColorGreen";
            check->IsUI = c.ui;
            check->IsAnima = c.anima;
            check->isText = c.text;
            check->SR = {sprite};
            check->SmI = {mesh};
            check->Img = {image};
        });
        // Made a std::string so that the comparisons below compare characters and not pointers.
        const std::string tinted = c.tinted;
        EXPECT_EQ(sprite->GetColor(), tinted == "sprite" ? Entry(6) : Color::White());
        // The tint belongs to the group above the arm, so the test reads the colour as drawn and
        // not the sprite's own colour.
        EXPECT_EQ(part->DrawnColor(), tinted == "mesh" ? Entry(6) : Color::White());
        EXPECT_EQ(image->GetColor(), tinted == "image" ? Entry(6) : Color::White());
        EXPECT_EQ(text->GetColor(), tinted == "text" ? Entry(6) : Color::White());
    }
}

TEST_F(SeatColoringTest, WithoutAPaletteTheNumberIsReadButNothingIsPainted) {
    // The figure uses Yellow and the other three use Red. The player's name is stored under the
    // colour key with "Name" in front.
    Store().SetInt("ColorYellow", 7);
    Store().SetString("NameColorYellow", "Zoe");
    Store().SetInt("ColorRed", 7);
    PlayerColorCheck* figure = nullptr;
    CandyTextColor* label = nullptr;
    ColorReader figureColor, particles, trail, labelColor;
    Build(
        [&] {
            figure = FigureColoring(
                "ColorYellow", [](PlayerColorCheck&) {}, figureColor);
            particles = ParticleColoring("ColorRed", false);
            trail = TrailColoring("ColorRed");
            labelColor = LabelColoring("ColorRed", &label);
        },
        false);
    // The number and the name come from the store and do not need the palette, so they must arrive
    // even though every target stays white.
    EXPECT_EQ(figure->ColorCount, 7);
    EXPECT_EQ(figure->PlayerName, "Zoe");
    EXPECT_EQ(figureColor(), Color::White());
    EXPECT_EQ(particles(), Color::White());
    EXPECT_EQ(trail(), Color::White()) << "a trail is tinted white";
    EXPECT_EQ(labelColor(), Color::White());
    // Checked after labelColor(), whose reader calls the label's GetColor.
    EXPECT_EQ(label->ColorCount, 7);
}

TEST_F(SeatColoringTest, ABoardPawnGetsItsNumberAndTheShopCanRecolour) {
    Store().SetInt("ColorRed", 9);
    Store().SetInt("ColorGreen", 14);
    PlayerColorCheck* check = nullptr;
    modes::BoardPlayer* pawn = nullptr;
    ColorReader read;
    Build([&] {
        check = FigureColoring(
            "ColorRed", [](PlayerColorCheck& c) { c.IsBoardGame = true; }, read);
        // Added to the same object after the colour check but before the first frame, so the check
        // can hand its number to the pawn when it starts.
        pawn = check->GetGameObject().AddComponent<modes::BoardPlayer>();
    });
    EXPECT_EQ(pawn->ColorCount, 9);
    EXPECT_EQ(read(), Entry(9));

    // Changing the key does nothing by itself; the GetColor call reads the new key. It must
    // repaint the figure and also pass the new number on to the pawn.
    check->PlayerKey = "ColorGreen";
    check->GetColor();
    EXPECT_EQ(read(), Entry(14));
    EXPECT_EQ(pawn->ColorCount, 14);
}

TEST_F(SeatColoringTest, ARhythmLabelColoursItselfOthersWaitForTheirCaller) {
    Store().SetInt("ColorBlue", 3);
    engine::TextRenderer* rhythm = nullptr;
    engine::TextRenderer* waiting = nullptr;
    Build([&] {
        // Two labels that differ only in the rhythm flag. Neither gets a reader, because a reader
        // would call GetColor and colour the waiting label too.
        for (bool isRhythm : {true, false}) {
            GameObject* object = GameObject::Create("ScoreText");
            auto* text = object->AddComponent<engine::TextRenderer>();
            auto* check = object->AddComponent<CandyTextColor>();
            check->MyText = text;
            check->ColorName = "ColorBlue";
            check->IsRythmGame = isRhythm;
            (isRhythm ? rhythm : waiting) = text;
        }
    });
    EXPECT_EQ(rhythm->GetColor(), Entry(3));
    // Compared with the default style colour, so the waiting label must be untouched and not
    // merely different from Entry(3).
    EXPECT_EQ(waiting->GetColor(), engine::TextRendererDef{}.style.color);
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(SeatColoringTest, AWinnerDisplayShowsTheSeatNameAsTypedTagsAndAll) {
    // Holds a closed pair of tags and one left open, so both kinds must come through as plain
    // characters.
    const std::string tagged = "<b>Max</b> <color=red>!";
    Store().SetString("NameColorBlue", tagged);
    Store().SetInt("ColorBlue", 6);
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
    Build([&] {
        GameObject* canvas = ui::MakeCanvas("Canvas");
        first = ui::MakeText(canvas, "Name1", ui::Centered({0, 0}, {600, 80}), "", 40.0f);
        second = ui::MakeText(canvas, "Name2", ui::Centered({0, -100}, {600, 80}), "", 40.0f);
        GameObject* display = GameObject::Create("WinnerBlue");
        auto* check = display->AddComponent<PlayerColorCheck>();
        check->PlayerKey = "ColorBlue";
        check->SR = {Sprite(display)};
        // Marks the display as a winner's, with the two texts below to receive the name.
        check->IsPlayerWin = true;
        check->TextName1 = first;
        check->TextName2 = second;
    });
    for (engine::Text* text : {first, second}) {
        EXPECT_EQ(text->GetText(), tagged);
        // GetText returns what was stored, while the layout holds what is drawn. Both are compared
        // because tags could be dropped at the second step alone.
        EXPECT_EQ(text->Layout().text, tagged) << "no tag is read from a seat name";
    }
    // The seat's colour goes to the outline of the name.
    EXPECT_EQ(first->Style().outlineColor, Entry(6));
}

}  // namespace
}  // namespace shell
