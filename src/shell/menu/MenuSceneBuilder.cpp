/*
 * Builds the menu's object tree in code and wires its buttons to MenuController methods. Build()
 * makes the controller and the canvas first, because the later steps store their screens in the
 * one and parent them to the other. Screens sit on a grid of screen-sized cells and start hidden,
 * so moving through the menu is a matter of showing and hiding them. Tournament and customise
 * contents come from the callers' panel builders, called once during the build. Handlers keep the
 * controller pointer and a shared reference to the seat screen that led to the bot question,
 * because the builder does not outlive the build.
 */
#include "shell/menu/MenuSceneBuilder.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/achievements/AchievementsScreen.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/effects/SeatEffects.h"
#include "shell/menu/MainMenuRandomAnimations.h"
#include "shell/menu/MenuBackdrop.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MenuUiColor.h"
#include "shell/options/Options.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/HatSprites.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace shell {

using engine::GameObject;
using engine::RectTransformDef;
using ui::Palette;

namespace {

// Both the step between neighbouring grid cells and the base of the backdrop pattern's size. Fixed
// offsets below are laid out for this width: the tournament cards, for example, reach 690 + 210 =
// 900 from the centre, inside the half width of 960.
constexpr glm::vec2 kScreenSize{1920.0f, 1080.0f};
constexpr engine::Color kCustomiseColor = engine::Color::FromBytes(164, 82, 210);
constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);

// Keeps the sprite's proportions inside the rect, and raycasts skip it, so a picture laid over a
// button leaves the button's own face as the pointer's target.
engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect, std::string sprite,
                       engine::Color color = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, color, std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A seat figure tinted with the seat's palette colour.
engine::Image* SeatFigure(GameObject* parent, int seat, const RectTransformDef& rect) {
    // Indexed by seat, so the order must match the colour flags set below and kSeatColours. The
    // seat has to be 0 to 3; the array access does not check it.
    static constexpr std::array<const char*, 4> names = {"SeatRed", "SeatBlue", "SeatGreen", "SeatYellow"};
    engine::Image* figure = Picture(parent, names[static_cast<size_t>(seat)], rect, "SeatFigure");
    auto* colour = figure->GetGameObject().AddComponent<MenuUiColor>();
    // Exactly one flag ends up true for a valid seat: seat 2 sets IsGreen and clears the other
    // three.
    colour->IsRed = seat == 0;
    colour->IsBlue = seat == 1;
    colour->IsGreen = seat == 2;
    colour->IsYellow = seat == 3;
    return figure;
}

// The seat's hat on a menu figure, in the seat's colour like the figure itself.
void WearHat(engine::Image* figure, int seat) {
    GameObject* object = &figure->GetGameObject();
    auto* hats = object->AddComponent<HatsController>();
    // The hat key and the colour key below share the same seat suffix and differ in their prefix,
    // so figure and hat follow the same seat.
    hats->HatsKey = "Hats" + std::string(kSeatColours[static_cast<size_t>(seat)]);
    auto* tint = object->AddComponent<PlayerColorCheck>();
    tint->IsUI = true;
    tint->PlayerKey = "Color" + std::string(kSeatColours[static_cast<size_t>(seat)]);
    // Hat numbers start at 1 but the lists at 0: hat 5 lands at index 4 of both Hats and Img.
    // Filling both in one pass keeps the object and its tinted image at the same index.
    for (int number = 1; number <= kHatCount; ++number) {
        // The drawing's brim rests 0.3 of its height below its centre: on the figure's crown.
        engine::Image* hat =
            Picture(object, HatSprite(number), ui::At({0.5f, 1}, {0, 18}, {84, 84}), HatSprite(number));
        // All the hats exist at once, stacked in the same place, so they start hidden; otherwise
        // the whole pile would show.
        hat->GetGameObject().SetActive(false);
        hats->Hats.emplace_back(&hat->GetGameObject());
        tint->Img.emplace_back(hat);
    }
}

// A looping bob and sway, so a decoration looks alive.
engine::AnimationClip Float(float height, float degrees, float length) {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    // The clip loops without a jump because the first and last keys of both curves hold the same
    // value.
    engine::AnimationClip clip{.name = "Float", .length = length, .wrapMode = engine::WrapMode::Loop};
    // Swings from -degrees to +degrees at half time and back. A negative argument mirrors the
    // swing, which is how the left ornament of a pair moves opposite to the right one.
    clip.Curve("", AnimatedProperty::RotationZ,
               {{0.0f, -degrees, Interpolation::Smooth},
                {length * 0.5f, degrees, Interpolation::Smooth},
                {length, -degrees, Interpolation::Smooth}});
    // The bob is a stretch in height, not a move: a height of 0.08 takes the scale from 1 to 1.08
    // and back.
    clip.Curve("", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth},
                {length * 0.5f, 1.0f + height, Interpolation::Smooth},
                {length, 1.0f, Interpolation::Smooth}});
    return clip;
}

// A card's title stays on one line and shrinks to fit, whatever the language.
void OneLine(GameObject* face) {
    // The face must already have a child named "Label"; the result of Find is used unchecked, so
    // call this after the label is made.
    auto* label = face->GetTransform().Find("Label")->Owner().GetComponent<engine::Text>();
    // The style is edited in a copy, so nothing changes on the label until SetStyle writes it
    // back. Starting from the current style keeps the fields not touched here.
    engine::TextStyle style = label->Style();
    style.wrap = false;
    style.outlineColor = kTrim;
    style.outlineWidth = 4.0f;
    label->SetStyle(style);
}

}  // namespace

void BuildMenuScene(const MenuModePanels& panels, const MenuProgressionPanels& progression) {
    // The builder is a temporary that is destroyed when Build() returns, while the objects it made
    // live on in the scene.
    MenuSceneBuilder(panels, progression).Build();
}

void MenuSceneBuilder::Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = 5.0f, .background = Palette::Background});

    // First, so the last choice is cleared before anything else in the scene reads it.
    GameObject* controller = GameObject::Create("MenuController");
    controller->AddComponent<engine::AudioSource>();
    menu_ = controller->AddComponent<MenuController>();
    menu_->ButtonSound = engine::AudioClips::Get("click");
    menu_->ButtonBack = engine::AudioClips::Get("click_back");
    // Screens are written into Cam by index, as with kSeatCount and kTournamentKinds, not
    // appended, so the list needs its full size before the first of them is built.
    menu_->Cam.resize(MenuController::kScreenCount);
    auto* checker = controller->AddComponent<CheckForAchieves>();
    // The totals come from the same constants the rest of the menu uses; kHatCount, for one, also
    // bounds the loop in WearHat, so a new hat changes both together.
    checker->ColorsCount = ColorManager::kColorCount;
    checker->HatsCount = kHatCount;
    checker->EffectsCount = kEffectCount;
    // Must be set before BuildCustomiseAndAchievements, which fetches the checker from here to
    // hand it to the customise panel.
    menu_->CheckForAchieves = checker;

    canvas_ = ui::MakeCanvas("MenuCanvas");
    // Later siblings are drawn over earlier ones, so the background goes onto the canvas first and
    // stays behind the screens.
    BuildBackground();
    BuildMainScreen();
    BuildGameList();
    BuildQuickGameFlow();
    BuildMapScreens();
    BuildTournamentScreens();
    BuildAdventureScreens();

    // The options card is added here and not with the main screen's other cards, because its
    // handler needs the Options object. FirstCamera is read back below, so BuildMainScreen must
    // have run by then.
    Options* options = BuildOptionsPanel(canvas_);
    engine::GameObject* main = menu_->FirstCamera.Get();
    CardButton(main, "OptionsButton", ui::At({0.5f, 0}, {500, 140}, {460, 150}), Palette::Secondary, "Gear",
               "OptionsTitle", [options] { options->OpenOption(); });
    // Last on the main screen, so the profile and level-up panels cover it.
    if (progression_.profile) {
        // The returned callback is passed on to the achievements screen, so this has to come
        // before BuildCustomiseAndAchievements. Without a profile builder updateCoins_ keeps the
        // value it had.
        updateCoins_ = progression_.profile(main);
    }
    BuildCustomiseAndAchievements();
}

GameObject* MenuSceneBuilder::Screen(std::string name, glm::ivec2 cell) {
    GameObject* screen = ui::MakeGroup(canvas_, std::move(name), ui::Fill());
    // The cell counts whole screens from the main screen at {0, 0}: {-3, 1} puts the screen at x =
    // -5760, y = 1080.
    screen->GetTransform().SetPosition({glm::vec2(cell) * kScreenSize, 0.0f});
    // Hidden from the start; a screen that should be visible when the menu opens has to be
    // switched on by its builder.
    screen->SetActive(false);
    return screen;
}

void MenuSceneBuilder::Title(GameObject* screen, std::string_view key) {
    engine::Text* title = ui::MakeLocalText(screen, "Title", ui::At({0.5f, 1}, {0, -95}, {1200, 120}), key,
                                            80.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
    title->SetOutline(kTrim, 5.0f);
}

void MenuSceneBuilder::BackButton(GameObject* screen, std::string name, std::function<void()> onClick) {
    engine::Button* back = ui::MakeButton(screen, std::move(name), ui::At({0, 1}, {180, -95}, {280, 140}),
                                          Palette::Secondary, "", std::move(onClick));
    back->SetCancel(true);
    Picture(&back->GetGameObject(), "Arrow", ui::At({0, 0.5f}, {62, 0}, {70, 70}), "ArrowLeft");
    // The label stretches with the button, less a margin: 280 - 110 leaves 170 of width, and its
    // centre is moved 36 to the right to make room for the arrow.
    engine::Text* label =
        ui::MakeLocalText(&back->GetGameObject(), "Label",
                          RectTransformDef{.anchorMin = {0, 0},
                                           .anchorMax = {1, 1},
                                           .pivot = {0.5f, 0.5f},
                                           .anchoredPosition = {36, 0},
                                           .sizeDelta = {-110, -20}},
                          "ButtonBack", 48.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
    // "Zurück" and its like stay on one line, a little smaller if need be.
    engine::TextStyle style = label->Style();
    style.wrap = false;
    style.autoSize = true;
    style.minFontSize = 28.0f;
    label->SetStyle(style);
}

// Lays out a card in one of two ways, chosen by the shape of its rect. The child names "Icon" and
// "Label" are relied on outside: OneLine and BuildMainScreen look up the label,
// BuildTournamentScreens the icon. The wide layout ignores infoKey.
engine::Button* MenuSceneBuilder::CardButton(GameObject* parent, std::string name,
                                             const RectTransformDef& rect, engine::Color color,
                                             std::string_view icon, std::string_view titleKey,
                                             std::function<void()> onClick, std::string_view infoKey) {
    engine::Button* button = ui::MakeButton(parent, std::move(name), rect, color, "", std::move(onClick));
    GameObject* face = &button->GetGameObject();
    // sizeDelta equals the card's real size only while the rect's anchors coincide, as with the At
    // and Centered rects passed here. A stretched rect would give wrong proportions to everything
    // below.
    const glm::vec2 size = rect.sizeDelta;
    // A faint light band near the top edge, made before the picture and the title so that they are
    // drawn over it.
    ui::MakeImage(face, "Shine", ui::At({0.5f, 1}, {0, -size.y * 0.16f}, {size.x - 36, size.y * 0.24f}),
                  Palette::White.WithAlpha(0.14f))
        ->SetRaycastTarget(false);
    // A 460 by 150 card is wide, as 460 exceeds 300; a 520 by 420 card is not, as 520 is below
    // 840. A card exactly twice as wide as high takes the tall layout.
    if (size.x > 2.0f * size.y) {
        // Wide and low: the picture on the left, the title beside it.
        Picture(face, "Icon", ui::At({0, 0.5f}, {size.y * 0.6f, 0}, {size.y * 0.68f, size.y * 0.68f}),
                std::string(icon));
        // Pivoted on its left edge so the text starts just past the picture. On a 460 by 150 card
        // it starts at 157.5 and is 460 - 172.5 = 287.5 wide, ending at 445, which leaves 15
        // before the card's edge.
        ui::MakeLocalText(face, "Label",
                          RectTransformDef{.anchorMin = {0, 0.5f},
                                           .anchorMax = {0, 0.5f},
                                           .pivot = {0, 0.5f},
                                           .anchoredPosition = {size.y * 1.05f, 0},
                                           .sizeDelta = {size.x - size.y * 1.15f, size.y * 0.8f}},
                          titleKey, 50.0f, Palette::White, engine::TextAnchor::MiddleLeft, true);
        OneLine(face);
        return button;
    }
    // The tighter side sets the size: a 520 by 420 card is limited by its height to 210, a 420 by
    // 560 card by its width to about 260.
    const float iconSize = std::min(size.x * 0.62f, size.y * 0.5f);
    // An info line needs room at the bottom, so the picture and title move up. On a 560 high card
    // the title goes from 95 to 168 above the bottom edge, and the info line sits at 67.
    const bool info = !infoKey.empty();
    Picture(face, "Icon", ui::Centered({0, size.y * (info ? 0.17f : 0.12f)}, {iconSize, iconSize}),
            std::string(icon));
    ui::MakeLocalText(face, "Label",
                      ui::At({0.5f, 0}, {0, size.y * (info ? 0.3f : 0.17f)}, {size.x - 40, 84}), titleKey,
                      60.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
    OneLine(face);
    if (info) {
        ui::MakeLocalText(face, "Info", ui::At({0.5f, 0}, {0, size.y * 0.12f}, {size.x - 50, 80}), infoKey,
                          32.0f, Palette::White, engine::TextAnchor::MiddleCenter);
    }
    return button;
}

void MenuSceneBuilder::BuildBackground() {
    GameObject* background = ui::MakeGroup(canvas_, "BackgroundCanvas", ui::Fill());
    ui::MakeImage(background, "Base", ui::Fill(), Palette::Background, "")->SetRaycastTarget(false);
    auto* backdrop = background->AddComponent<MenuBackdrop>();
    // The component is added before the pattern because its Period fixes the pattern's size, its
    // offset and the spacing of the tiles.
    const glm::vec2 period = backdrop->Period;
    // Starts one period before the screen's lower left corner and ends one period past the
    // opposite one, so the screen stays covered when the pattern is shifted by up to a period in
    // either direction. A shift of one whole period looks the same as none.
    GameObject* pattern = ui::MakeGroup(background, "Pattern",
                                        RectTransformDef{.anchorMin = {0, 0},
                                                         .anchorMax = {0, 0},
                                                         .pivot = {0, 0},
                                                         .anchoredPosition = -period,
                                                         .sizeDelta = kScreenSize + 2.0f * period});
    backdrop->Pattern = pattern->GetComponent<engine::RectTransform>();
    // One tile of decoration, repeated over the pattern: soft glows, rings, stars and confetti.
    struct Motif {
        const char* sprite;
        // Measured from the tile's lower left corner; the tile's origin is added when the motif is
        // placed.
        glm::vec2 at;
        float size;
        engine::Color color;
    };
    const Motif motifs[] = {
        {"Circle", {180, 380}, 300, Palette::BackgroundLight.WithAlpha(0.55f)},
        {"Ring", {700, 120}, 150, Palette::BackgroundLight},
        {"MenuStar", {560, 430}, 70, Palette::Gold.WithAlpha(0.35f)},
        {"Confetti", {820, 330}, 160, Palette::White.WithAlpha(0.5f)},
        {"Circle", {420, 170}, 40, Palette::Secondary.WithAlpha(0.35f)},
        {"MenuStar", {90, 80}, 46, Palette::White.WithAlpha(0.25f)},
    };
    // The conversion cuts down to whole tiles, so a period that divides the screen evenly fills
    // the pattern exactly: 960 by 540, for instance, would give 4 by 4 tiles.
    const glm::ivec2 tiles = glm::ivec2((kScreenSize + 2.0f * period) / period);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const glm::vec2 origin = glm::vec2(column, row) * period;
            for (const Motif& motif : motifs) {
                ui::MakeImage(pattern, "Motif", ui::At({0, 0}, origin + motif.at, {motif.size, motif.size}),
                              motif.color, motif.sprite)
                    ->SetRaycastTarget(false);
            }
        }
    }
    menu_->BackgroundCanvas = background;
}

void MenuSceneBuilder::BuildMainScreen() {
    GameObject* main = Screen("FirstCamera", {0, 0});
    // Screen() returns it hidden; this is the screen the menu opens on.
    main->SetActive(true);
    menu_->FirstCamera = main;
    // Handlers capture this local pointer and not the builder, which is gone by the time a button
    // is pressed.
    MenuController* menu = menu_;

    engine::Text* logo =
        ui::MakeLocalText(main, "Logo", ui::At({0.5f, 1}, {0, -110}, {940, 180}), "IntroTitle", 150.0f,
                          Palette::White, engine::TextAnchor::MiddleCenter, true);
    logo->SetOutline(kTrim, 8.0f);
    // Between the reward corners, on one line: a long title shrinks rather than runs under them.
    engine::TextStyle logoStyle = logo->Style();
    logoStyle.wrap = false;
    logoStyle.autoSize = true;
    logoStyle.minFontSize = 80.0f;
    logo->SetStyle(logoStyle);
    // Centres fall at -195, -65, 65 and 195, so the row is centred under the logo with gaps of 18
    // between figures 112 wide.
    for (int seat = 0; seat < 4; ++seat) {
        WearHat(
            SeatFigure(main, seat,
                       ui::At({0.5f, 1}, {-195.0f + 130.0f * static_cast<float>(seat), -300}, {112, 112})),
            seat);
    }

    CardButton(main, "QuiqGameButton", ui::Centered({-570, -40}, {520, 420}), Palette::Primary,
               "MenuIcon_Play", "MenuQuickGame", [menu] { menu->QuiqGameButton(); });
    CardButton(main, "TournamentButton", ui::Centered({0, -40}, {520, 420}), Palette::Secondary,
               "MenuIcon_Trophy", "MenuTournament", [menu] { menu->TournamentButton(); });
    CardButton(main, "AdventureButton", ui::Centered({570, -40}, {520, 420}), Palette::Good, "MenuIcon_Dice",
               "MenuBoardGame", [menu] { menu->AdventureButton(); });

    engine::Button* customise =
        CardButton(main, "CustomScreen", ui::At({0.5f, 0}, {-500, 140}, {460, 150}), kCustomiseColor,
                   "MenuIcon_Hat", "MenuCustomise", [menu] { menu->CustomScreen(); });
    engine::Image* badge = ui::MakeImage(&customise->GetGameObject(), "NewSticker",
                                         ui::At({1, 1}, {-70, 30}, {170, 74}), Palette::Danger);
    badge->SetRaycastTarget(false);
    badge->GetTransform().SetLocalEulerAngles({0, 0, -8});
    ui::MakeLocalText(&badge->GetGameObject(), "Label", ui::Fill(), "MenuNew", 40.0f, Palette::White,
                      engine::TextAnchor::MiddleCenter, true);
    // Starts hidden; NewSticker gives the controller the handle through which it can be shown.
    badge->GetGameObject().SetActive(false);
    menu_->NewSticker = &badge->GetGameObject();
    engine::Button* achievements =
        CardButton(main, "AchivScreen", ui::At({0.5f, 0}, {0, 140}, {460, 150}), Palette::Gold,
                   "MenuIcon_Medal", "MenuAchievements", [menu] { menu->AchivScreen(); });
    // Dark letters on the gold card read better than white ones; they need no outline.
    engine::Text* label =
        achievements->GetGameObject().GetTransform().Find("Label")->Owner().GetComponent<engine::Text>();
    label->SetColor(Palette::Ink);
    // CardButton has already given the label a trim outline through OneLine, so it must be taken
    // off afterwards; a width of zero does that.
    label->SetOutline(Palette::Ink, 0.0f);
    BuildDecorations(main);
}

void MenuSceneBuilder::BuildDecorations(GameObject* screen) {
    GameObject* host = ui::MakeGroup(screen, "Decorations", ui::Fill());
    struct Decoration {
        const char* name;
        const char* sprite;
        float sway;
        float length;
    };
    const Decoration decorations[] = {{"DecorBalloons", "MenuBalloon", 6.0f, 3.0f},
                                      {"DecorStars", "MenuStar", 18.0f, 2.2f},
                                      {"DecorRockets", "GameIcon_RocketGame", 10.0f, 1.6f}};
    auto* random = host->AddComponent<MainMenuRandomAnimations>();
    for (const Decoration& decoration : decorations) {
        GameObject* group = ui::MakeGroup(host, decoration.name, ui::Fill());
        // A pair in the top corners, beside the logo.
        for (float side : {-1.0f, 1.0f}) {
            engine::Image* image = Picture(
                group, "Ornament", ui::At({0.5f, 1}, {side * 800.0f, -190}, {210, 210}), decoration.sprite);
            // Multiplying by side mirrors the pair: the right balloon swings from -6 to 6 degrees
            // while the left one swings from 6 to -6. The autoplay name must match the clip name
            // set in Float().
            image->GetGameObject().AddComponent<engine::Animation>(engine::AnimationDef{
                .clips = {Float(0.08f, decoration.sway * side, decoration.length)}, .autoplay = "Float"});
        }
        // Every group is hidden here, and MainMenuRandomAnimations receives the list, so showing
        // one is left to that component.
        group->SetActive(false);
        random->CanvasObjects.emplace_back(group);
    }
}

// Button names are the prefix plus 1 to 4. The quick-game and tournament screens both pass
// "Player", so such a name is unique within its screen but not across the menu.
void MenuSceneBuilder::BuildSeatButtons(GameObject* screen, const std::string& prefix,
                                        const std::function<void(int)>& onSeats) {
    for (int players = 1; players <= 4; ++players) {
        const float x = -675.0f + 450.0f * static_cast<float>(players - 1);
        // onSeats is a reference parameter, but the handler copies it along with the count, so it
        // stays valid after this function returns.
        engine::Button* button =
            ui::MakeButton(screen, prefix + std::to_string(players), ui::Centered({x, -30}, {400, 420}),
                           Palette::Card, "", [onSeats, players] { onSeats(players); });
        GameObject* face = &button->GetGameObject();
        ui::MakeText(face, "Count", ui::At({0.5f, 1}, {0, -120}, {300, 190}), std::to_string(players), 170.0f,
                     Palette::Primary, engine::TextAnchor::MiddleCenter, true);
        for (int seat = 0; seat < players; ++seat) {
            // Centres the row whatever its length: three figures stand at -88, 0 and 88, four at
            // -132, -44, 44 and 132. Four span 348, which still fits the 400 wide button.
            const float spot = (static_cast<float>(seat) - static_cast<float>(players - 1) * 0.5f) * 88.0f;
            SeatFigure(face, seat, ui::At({0.5f, 0}, {spot, 105}, {84, 84}));
        }
    }
}

// Adds the title and both answers, so a caller supplies only the back button. Each answer handler
// keeps its own copy of onAnswer.
void MenuSceneBuilder::BuildBotQuestion(GameObject* screen, const std::string& prefix,
                                        const std::function<void(bool)>& onAnswer) {
    Title(screen, "MenuBotsQuestion");
    CardButton(screen, prefix + "Yes", ui::Centered({-330, -40}, {560, 420}), Palette::Good, "MenuIcon_Bot",
               "ButtonYes", [onAnswer] { onAnswer(true); });
    CardButton(screen, prefix + "No", ui::Centered({330, -40}, {560, 420}), Palette::Danger, "MenuIcon_NoBot",
               "ButtonNo", [onAnswer] { onAnswer(false); });
}

void MenuSceneBuilder::BuildQuickGameFlow() {
    MenuController* menu = menu_;
    GameObject* seats = Screen("SeatCount", {2, 0});
    menu_->Cam[MenuController::kSeatCount] = seats;
    Title(seats, "MenuHowManyPlayers");
    // The bot question can be reached from this screen or from the tournament's. Both write their
    // screen into this one shared reference, and the handlers' copies of the pointer keep it alive
    // after the builder is gone.
    std::shared_ptr<engine::ObjectRef> botsReturn = botsReturn_;
    BuildSeatButtons(seats, "Player", [menu, botsReturn, seats](int players) {
        *botsReturn = seats;
        // The count of 1 to 4 picks the handler at index 0 to 3, so the order of this table
        // matters.
        const std::array<void (MenuController::*)(), 4> handlers = {
            &MenuController::Player1, &MenuController::Player2, &MenuController::Player3,
            &MenuController::Player4};
        (menu->*handlers[static_cast<size_t>(players - 1)])();
    });
    BackButton(seats, "BackToMainMenu", [menu] { menu->BackToMainMenu(); });

    GameObject* bots = Screen("BotsCam", {3, 0});
    menu_->BotsCam = bots;
    BuildBotQuestion(bots, "NeedBot", [menu](bool yes) { yes ? menu->NeedBotYes() : menu->NeedBotNo(); });
    // The target is read when the button is pressed, not when it is built, so the player returns
    // to whichever seat screen was used last.
    BackButton(bots, "BotsBack", [menu, botsReturn] {
        menu->PlayBackClick();
        menu->HideScreen(menu->BotsCam);
        menu->ShowScreen(*botsReturn);
    });
}

void MenuSceneBuilder::BuildAdventureScreens() {
    MenuController* menu = menu_;
    GameObject* players = Screen("AdventurePlayers", {0, 1});
    menu_->AdventurePlayers = players;
    Title(players, "MenuBoardGame");
    BuildSeatButtons(players, "AdventurePlayer", [menu](int count) {
        const std::array<void (MenuController::*)(), 4> handlers = {
            &MenuController::AdventurePlayer1, &MenuController::AdventurePlayer2,
            &MenuController::AdventurePlayer3, &MenuController::AdventurePlayer4};
        (menu->*handlers[static_cast<size_t>(count - 1)])();
    });
    BackButton(players, "AdventureBackToMain", [menu] { menu->AdventureBackToMain(); });

    GameObject* bots = Screen("AdventureBotsCamera", {0, 2});
    menu_->AdventureBotsCamera = bots;
    BuildBotQuestion(bots, "AdventureNeedBot",
                     [menu](bool yes) { yes ? menu->AdventureNeedBotYes() : menu->AdventureNeedBotNo(); });
    // The board game has its own bot question with one fixed screen to return to, so it needs no
    // shared reference as BotsBack does.
    BackButton(bots, "AdventureBotsBack", [menu] {
        menu->PlayBackClick();
        menu->HideScreen(menu->AdventureBotsCamera);
        menu->ShowScreen(menu->AdventurePlayers);
    });

    GameObject* maps = Screen("AdventureMap", {1, 2});
    menu_->AdventureMap = maps;
    Title(maps, "MenuChooseMap");
    // The number chooses the object name, the BoardMap sprite and the handler. Any number other
    // than 1 calls AdventureMap2, so a further map would need its own case as well as a new
    // position.
    for (int map = 1; map <= 2; ++map) {
        engine::Button* button =
            ui::MakeButton(maps, "AdventureMap" + std::to_string(map),
                           ui::Centered({map == 1 ? -370.0f : 370.0f, -40}, {640, 520}), Palette::Card, "",
                           [menu, map] { map == 1 ? menu->AdventureMap1() : menu->AdventureMap2(); });
        Picture(&button->GetGameObject(), "Icon", ui::Centered({0, 40}, {560, 380}),
                "BoardMap" + std::to_string(map));
        ui::MakeText(&button->GetGameObject(), "Number", ui::At({0.5f, 0}, {0, 60}, {200, 90}),
                     std::to_string(map), 80.0f, Palette::Primary, engine::TextAnchor::MiddleCenter, true);
    }
    BackButton(maps, "AdventureBackToPlayer", [menu] { menu->AdventureBackToPlayer(); });
}

void MenuSceneBuilder::BuildTournamentScreens() {
    MenuController* menu = menu_;
    GameObject* players = Screen("TournamentPlayers", {-1, 0});
    menu_->TournamentPlayers = players;
    Title(players, "MenuHowManyPlayers");
    std::shared_ptr<engine::ObjectRef> botsReturn = botsReturn_;
    // Uses the same Player1 to Player4 handlers as the quick game; what differs here is the return
    // screen recorded before the call.
    BuildSeatButtons(players, "Player", [menu, botsReturn, players](int count) {
        *botsReturn = players;
        const std::array<void (MenuController::*)(), 4> handlers = {
            &MenuController::Player1, &MenuController::Player2, &MenuController::Player3,
            &MenuController::Player4};
        (menu->*handlers[static_cast<size_t>(count - 1)])();
    });
    BackButton(players, "TournamentPlayerBackToMain", [menu] { menu->TournamentPlayerBackToMain(); });

    GameObject* kinds = Screen("TournamentKinds", {-2, 0});
    menu_->Cam[MenuController::kTournamentKinds] = kinds;
    Title(kinds, "MenuChooseTournament");
    // The four cards stand 460 apart and are 420 wide, which leaves gaps of 40.
    CardButton(
        kinds, "TournamentRandom", ui::Centered({-690, -50}, {420, 560}), Palette::Primary,
        "MenuIcon_CupRandom", "MenuCupRandom", [menu] { menu->TournamentRandom(); }, "MenuCupRandomInfo");
    CardButton(
        kinds, "TournamentTanksRandom", ui::Centered({-230, -50}, {420, 560}), Palette::Good,
        "MenuIcon_CupTanks", "MenuCupTanks", [menu] { menu->TournamentTanksRandom(); }, "MenuCupTanksInfo");
    CardButton(
        kinds, "TournamentBigButton", ui::Centered({230, -50}, {420, 560}), Palette::Secondary,
        "MenuIcon_CupBig", "MenuCupBig", [menu] { menu->TournamentBigButton(); }, "MenuCupBigInfo");
    engine::Button* versus = CardButton(
        kinds, "TournamentVSButton", ui::Centered({690, -50}, {420, 560}), Palette::Danger, "MenuIcon_Versus",
        "MenuCupVersus", [menu] { menu->TournamentVSButton(); }, "MenuCupVersusInfo");
    menu_->VSCupButton = versus;
    // The controller gets the versus card's button and its picture separately. The lookup depends
    // on the child name "Icon" given by CardButton.
    menu_->VScupImg =
        versus->GetGameObject().GetTransform().Find("Icon")->Owner().GetComponent<engine::Image>();
    BackButton(kinds, "TournamentBackToPlayers", [menu] { menu->TournamentBackToPlayers(); });

    // The random cups and the pickers are the tournament modes' panels; the menu shows them.
    auto toKinds = [menu](engine::ObjectRef screen) {
        // The returned handler holds its own copy of the screen reference, and looks up the kinds
        // screen in Cam only when pressed.
        return [menu, screen] {
            menu->PlayBackClick();
            menu->HideScreen(screen);
            menu->ShowScreen(menu->Cam[MenuController::kTournamentKinds]);
        };
    };
    GameObject* random = Screen("RandomCamera", {-3, 1});
    menu_->RandomCamera = random;
    GameObject* tanks = Screen("RandomTanksCamera", {-3, -1});
    menu_->RandomTanksCamera = tanks;
    for (auto [screen, isTanks] : {std::pair{random, false}, std::pair{tanks, true}}) {
        Title(screen, isTanks ? "MenuCupTanks" : "MenuCupRandom");
        // Calling an empty std::function throws, hence the test; without a panel builder the
        // screen still gets its title and back button.
        if (panels_.randomCup) {
            panels_.randomCup(screen, isTanks);
        }
        BackButton(screen, isTanks ? "RandomTanksBack" : "RandomBack", toKinds(screen));
    }

    GameObject* count = Screen("BigTournamentGamesCamera", {-3, 0});
    menu_->BigTournamentGamesCamera = count;
    Title(count, "MenuHowManyGames");
    struct GamesButton {
        const char* name;
        int games;
        void (MenuController::*handler)();
    };
    // The number is only what the button displays; the handler is what a press runs, so the two
    // must be kept in step within each row.
    const std::array<GamesButton, 3> counts = {
        {{"x5", 5, &MenuController::X5}, {"x7", 7, &MenuController::X7}, {"x9", 9, &MenuController::X9}}};
    for (size_t i = 0; i < counts.size(); ++i) {
        const GamesButton& games = counts[i];
        // The handler is copied into the lambda because games refers to a local array that is gone
        // once this function returns.
        engine::Button* button = ui::MakeButton(
            count, games.name, ui::Centered({-520.0f + 520.0f * static_cast<float>(i), -40}, {440, 440}),
            Palette::Secondary, "", [menu, handler = games.handler] { (menu->*handler)(); });
        Picture(&button->GetGameObject(), "Icon", ui::Centered({0, 70}, {240, 240}), "MenuIcon_Trophy");
        ui::MakeText(&button->GetGameObject(), "Count", ui::At({0.5f, 0}, {0, 90}, {300, 140}),
                     std::to_string(games.games), 130.0f, Palette::White, engine::TextAnchor::MiddleCenter,
                     true)
            ->SetOutline(kTrim, 6.0f);
    }
    BackButton(count, "BigGamesBack", toKinds(count));

    GameObject* big = Screen("BigTournamentCamera", {-4, 0});
    menu_->BigTournamentCamera = big;
    Title(big, "MenuPickGames");
    if (panels_.bigTournament) {
        panels_.bigTournament(big);
    }
    // The two picker screens go back through controller methods instead of toKinds, since a
    // MenuPicker expects to have its picks dropped when the player backs out.
    BackButton(big, "BackToTournaments", [menu] { menu->BackToTournaments(); });

    GameObject* versusScreen = Screen("VSTournamentCamera", {-3, 2});
    menu_->VSTournamentCamera = versusScreen;
    Title(versusScreen, "MenuPickThree");
    if (panels_.versus) {
        panels_.versus(versusScreen);
    }
    BackButton(versusScreen, "BackToTournamentsVS", [menu] { menu->BackToTournamentsVS(); });
}

void MenuSceneBuilder::BuildCustomiseAndAchievements() {
    MenuController* menu = menu_;
    GameObject* custom = Screen("CustomCamera", {0, -1});
    menu_->CustomCamera = custom;
    Title(custom, "MenuCustomise");
    if (progression_.customise) {
        progression_.customise(custom, menu_->CheckForAchieves.Get());
    }
    BackButton(custom, "CustomScreenBack", [menu] { menu->CustomScreenBack(); });

    GameObject* achievements = Screen("AchiveCamera", {1, -1});
    menu_->AchiveCamera = achievements;
    Title(achievements, "MenuAchievements");
    // Receives the profile's coin refresh that Build() stored earlier, so the achievements screen
    // can bring the main screen's coin lines up to date.
    BuildAchievementsScreen(achievements, updateCoins_);
    BackButton(achievements, "AchivScreenBack", [menu] { menu->AchivScreenBack(); });
}

}  // namespace shell
