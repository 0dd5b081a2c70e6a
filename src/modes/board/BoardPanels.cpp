/*
 * Builds the board's interface in code and wires it to the scripts that drive it. BuildBoardPanels
 * makes one canvas, runs the per-seat builders for each seat, then adds the five full-screen
 * panels. Each of those builders creates its widgets, adds the scripts they need and stores the
 * results in the controller, the pawns or the pawns' bags, so the controller's Player entries must
 * be filled beforehand. The full-screen panels are left inactive, and whoever holds the stored
 * pointer shows them. BuildBrokenBoard stands apart: it uses no controller and makes its own
 * camera and canvas.
 */
#include "modes/board/BoardPanels.h"

#include <array>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/input/OnScreenStick.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenStickKnob.h"
#include "modes/board/BoardBagPanel.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayMiniGame.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CubeScript.h"
#include "modes/board/CupForWinScript.h"
#include "modes/board/SetPlayerWinCount.h"
#include "modes/board/StartCubeScript.h"
#include "modes/board/TutorialGroupScript.h"
#include "shell/backup/GameData.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace modes {

namespace {

using engine::GameObject;
using engine::TextAnchor;
namespace ui = shell::ui;
using ui::Palette;

// Red top left, Blue top right, Green bottom left, Yellow bottom right.
constexpr std::array<glm::vec2, shell::kSeats> kCorner = {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

// Turns an offset measured from a seat's own corner into canvas directions, so one layout serves
// all four seats. An axis keeps its sign where the corner is 0 and flips where it is 1: {215, 100}
// becomes {215, -100} for seat 0 at top left and {-215, 100} for seat 3 at bottom right. Pass
// positive offsets, or the widget moves off the screen.
glm::vec2 Inward(int seat, glm::vec2 offset) {
    const glm::vec2 corner = kCorner[static_cast<size_t>(seat)];
    return {corner.x == 0 ? offset.x : -offset.x, corner.y == 0 ? offset.y : -offset.y};
}

// An empty setting means no name was stored, and the seat's default name takes its place. The
// result is plain text taken while the panels are built, so labels made from it don't follow a
// later change of the setting by themselves.
std::string SeatName(int seat) {
    const std::string name = engine::Settings::GetString(shell::SeatKey("NameColor", seat));
    return name.empty() ? shell::GameData::DefaultName(seat) : name;
}

// Images that wear the seat's palette colour.
void Tint(GameObject* holder, int seat, std::vector<engine::Ref<engine::Image>> images) {
    // The script goes on the holder while the images come as a list, so one holder can colour just
    // a part of itself: a corner card passes its band only and keeps the card colour. The callers
    // create these images white and leave the seat's colour to this script.
    auto* colour = holder->AddComponent<shell::PlayerColorCheck>();
    colour->PlayerKey = shell::SeatKey("Color", seat);
    colour->IsUI = true;
    colour->BlackColorCheck = true;
    colour->Img = std::move(images);
}

engine::Image* Icon(GameObject* parent, std::string name, const engine::RectTransformDef& rect,
                    std::string sprite, engine::Color colour = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, colour, std::move(sprite));
    // Icons sit on top of buttons and cards, so they must not catch the press meant for the widget
    // beneath. With the aspect preserved, the rectangle is a limit the picture fits into, not its
    // exact size.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

// Returns the full-canvas backdrop itself as the panel's root. The callers parent their content to
// it, so one SetActive on the returned object shows or hides the backdrop and the content
// together.
GameObject* Shade(GameObject* canvas, std::string name) {
    engine::Image* shade = ui::MakeImage(canvas, std::move(name), ui::Fill(), Palette::Shade, "");
    return &shade->GetGameObject();
}

// Builds the seat's corner card and gives the pawn the texts and the bar it has to update. The
// pawn is dereferenced without a test, so board.Player must hold one for this seat.
void BuildCorner(GameObject* canvas, BoardGameController& board, int seat) {
    const size_t s = static_cast<size_t>(seat);
    const glm::vec2 corner = kCorner[s];
    engine::Image* card = ui::MakeImage(canvas, "Hud" + std::string(shell::kSeatColours[s]),
                                        ui::At(corner, Inward(seat, {215, 100}), {400, 170}), Palette::Card);
    GameObject* hud = &card->GetGameObject();
    engine::Image* band = ui::MakeImage(hud, "Band", ui::At({0.5f, 1}, {0, -30}, {384, 52}), Palette::White);
    band->SetRaycastTarget(false);
    ui::MakeText(&band->GetGameObject(), "Name", ui::Fill(), SeatName(seat), 36.0f, Palette::White,
                 TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 3.0f);
    Tint(hud, seat, {band});
    BoardPlayer* pawn = board.Player[s].Get();
    Icon(hud, "KeyIcon", ui::At({0, 0.5f}, {40, -5}, {56, 56}), "BoardSignKey", Palette::Secondary);
    pawn->KeysText = ui::MakeText(hud, "Keys", ui::At({0, 0.5f}, {110, -5}, {90, 60}), "30", 44.0f,
                                  Palette::Ink, TextAnchor::MiddleLeft, true);
    Icon(hud, "CupIcon", ui::At({0, 0.5f}, {200, -5}, {56, 56}), "MenuIcon_Trophy", Palette::White);
    pawn->CupsText = ui::MakeText(hud, "Cups", ui::At({0, 0.5f}, {265, -5}, {60, 60}), "0", 44.0f,
                                  Palette::Ink, TextAnchor::MiddleLeft, true);
    pawn->HudSteps = ui::MakeText(hud, "Steps", ui::At({1, 0.5f}, {-35, -5}, {60, 60}), "0", 44.0f,
                                  Palette::Primary, TextAnchor::MiddleCenter, true);
    ui::MakeImage(hud, "HealthBack", ui::At({0.5f, 0}, {0, 30}, {360, 26}), Palette::Muted)
        ->SetRaycastTarget(false);
    // The bar is pivoted on its left end, unlike the back plate: x = -180 is half of the 360
    // width, which puts that end on the plate's left edge. Scaling or narrowing the bar then
    // shortens it from the right. If the width changes, the plate's width and the -180 must change
    // with it.
    engine::Image* fill = ui::MakeImage(hud, "Health",
                                        engine::RectTransformDef{.anchorMin = {0.5f, 0},
                                                                 .anchorMax = {0.5f, 0},
                                                                 .pivot = {0, 0.5f},
                                                                 .anchoredPosition = {-180, 30},
                                                                 .sizeDelta = {360, 26}},
                                        Palette::Good);
    fill->SetRaycastTarget(false);
    pawn->HealthBar = &fill->GetGameObject();
    board.UiElements[s] = hud;
}

// Builds what a seat needs during its turn: name banner, die and on-screen stick. Banners and dice
// of all seats share one place each, top middle and bottom middle, so two active at once would
// cover each other. All three objects therefore start inactive and are stored per seat for the
// controller to switch.
void BuildTurn(GameObject* canvas, BoardGameController& board, int seat) {
    const size_t s = static_cast<size_t>(seat);
    const std::string colour(shell::kSeatColours[s]);
    engine::Image* banner =
        ui::MakeImage(canvas, "Banner" + colour, ui::At({0.5f, 1}, {0, -110}, {760, 130}), Palette::White);
    ui::MakeText(&banner->GetGameObject(), "Name", ui::Fill(), SeatName(seat), 72.0f, Palette::White,
                 TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 5.0f);
    Tint(&banner->GetGameObject(), seat, {banner});
    banner->GetGameObject().SetActive(false);
    board.PlayerNames[s] = &banner->GetGameObject();

    engine::Image* die =
        ui::MakeImage(canvas, "Die" + colour, ui::At({0.5f, 0}, {0, 190}, {210, 210}), Palette::Card);
    engine::Image* rim =
        ui::MakeImage(&die->GetGameObject(), "Rim", ui::At({0.5f, 1}, {0, -14}, {190, 16}), Palette::White);
    rim->SetRaycastTarget(false);
    // The holder is the die but the list names the rim alone, so the face keeps the card colour
    // and the count stays readable in ink.
    Tint(&die->GetGameObject(), seat, {rim});
    auto* cube = die->GetGameObject().AddComponent<CubeScript>();
    cube->CountText.emplace_back(ui::MakeText(&die->GetGameObject(), "Count", ui::Fill(), "1", 130.0f,
                                              Palette::Ink, TextAnchor::MiddleCenter, true));
    ui::MakeLocalText(&die->GetGameObject(), "Hint", ui::At({0.5f, 0}, {0, -45}, {700, 60}), "BoardRollHint",
                      40.0f, Palette::White, TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 3.0f);
    // The die needs both ends of its work: the controller that runs the turn and the pawn it rolls
    // for. Both are set here, before the die is hidden and handed over.
    cube->BoardGameController = &board;
    cube->BoardPlayer = board.Player[s];
    cube->HorizontalAxys = shell::HorizontalAxis(seat);
    cube->VertivcalAxys = shell::VerticalAxis(seat);
    cube->Source = die->GetGameObject().AddComponent<engine::AudioSource>();
    // Taken from the pawn at build time, so the pawn must have its prefab before the panels are
    // built.
    cube->TextPrefab = board.Player[s]->KeyPreab;
    die->GetGameObject().SetActive(false);
    board.Cubes[s] = cube;

    // The stick stands in the seat's corner, further in than the card. Measured from the screen
    // edge, the card covers 15 to 185 (100 ± 85) and the stick 250 to 510 (380 ± 130), which
    // leaves a gap of 65. A taller card or a larger ring eats into that gap.
    GameObject* stick = &ui::MakeImage(canvas, "Stick" + std::to_string(seat + 1),
                                       ui::At(kCorner[s], Inward(seat, {200, 380}), {260, 260}),
                                       Palette::White.WithAlpha(0.25f), "Ring")
                             ->GetGameObject();
    auto* input = stick->AddComponent<engine::OnScreenStick>();
    input->seat = seat;
    // These are the same axis names the seat's die received above. Stick and die meet only through
    // them, so a change on one side must be made on the other too.
    input->horizontalAxis = shell::HorizontalAxis(seat);
    input->verticalAxis = shell::VerticalAxis(seat);
    engine::Image* knob = ui::MakeImage(stick, "Knob", ui::Centered({0, 0}, {110, 110}),
                                        Palette::White.WithAlpha(0.85f), "Knob");
    // The touch has to land on the ring, which carries the stick script; a knob that caught it
    // would block the middle of the ring.
    knob->SetRaycastTarget(false);
    stick->AddComponent<engine::OnScreenStickKnob>(knob->GetComponent<engine::RectTransform>());
    stick->SetActive(false);
    board.JoystickObject[s] = stick;
}

// One card carries two independent scripts: the page turner for the tutorial and the chooser for
// the cup target. Both live on the card's body and play through the same audio source. The play
// button calls the controller's StartGame directly, so a player may start from whichever page is
// open.
void BuildTutorial(GameObject* canvas, BoardGameController& board) {
    GameObject* panel = Shade(canvas, "TutorialCanvas");
    engine::Image* card = ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1400, 860}), Palette::Card);
    GameObject* body = &card->GetGameObject();
    ui::MakeLocalText(body, "Title", ui::At({0.5f, 1}, {0, -70}, {1200, 100}), "MenuTutorialTitle", 70.0f,
                      Palette::Ink, TextAnchor::MiddleCenter, true);
    auto* pages = body->AddComponent<TutorialGroupScript>();
    pages->Source = body->AddComponent<engine::AudioSource>();
    pages->ButtonSound = engine::AudioClips::Get("click");
    pages->BackSound = engine::AudioClips::Get("click_back");
    // Each key is both the object's name and the text's localisation key. The pages share one
    // rectangle and are left active here, so showing one at a time is up to TutorialGroupScript.
    // The list order is the gallery order; a further page needs only its key here and its text.
    for (const char* key : {"BoardTutorial1", "BoardTutorial2", "BoardTutorial3"}) {
        engine::Text* page = ui::MakeLocalText(body, key, ui::Centered({0, 120}, {1040, 300}), key, 46.0f,
                                               Palette::Ink, TextAnchor::MiddleCenter);
        pages->gallery.emplace_back(&page->GetGameObject());
    }
    engine::Button* prev =
        ui::MakeButton(body, "BoardTutorialPrev", ui::Centered({-600, 120}, {110, 110}), Palette::Secondary,
                       "", ui::Call(pages, &TutorialGroupScript::BtnPrev));
    Icon(&prev->GetGameObject(), "Arrow", ui::Fill(), "ArrowLeft");
    engine::Button* next =
        ui::MakeButton(body, "BoardTutorialNext", ui::Centered({600, 120}, {110, 110}), Palette::Secondary,
                       "", ui::Call(pages, &TutorialGroupScript::BtnNext));
    // There is one arrow picture, pointing left. Scaling x by -1 mirrors it for the forward
    // button, and only the icon is flipped, so the button's own rectangle stays as it is.
    Icon(&next->GetGameObject(), "Arrow", ui::Fill(), "ArrowLeft")
        ->GetGameObject()
        .GetTransform()
        .SetLocalScale({-1, 1, 1});

    ui::MakeLocalText(body, "CupTarget", ui::Centered({-230, -150}, {560, 90}), "BoardCupTarget", 50.0f,
                      Palette::Ink, TextAnchor::MiddleRight, true);
    auto* cups = body->AddComponent<CupForWinScript>();
    cups->Source = pages->Source;
    cups->ButtonSound = engine::AudioClips::Get("click");
    cups->BackButtonSound = engine::AudioClips::Get("click_back");
    engine::Button* fewer = ui::MakeButton(body, "BoardCupsFewer", ui::Centered({110, -150}, {100, 100}),
                                           Palette::Secondary, "", ui::Call(cups, &CupForWinScript::BtnPrev));
    ui::MakeText(&fewer->GetGameObject(), "Sign", ui::Fill(), "-", 70.0f, Palette::White,
                 TextAnchor::MiddleCenter, true);
    // The text between the minus and plus buttons belongs to CupForWinScript, whose BtnPrev and
    // BtnNext those buttons call. The "3" is just the text it is created with.
    cups->CountText = ui::MakeText(body, "CupCount", ui::Centered({240, -150}, {120, 100}), "3", 80.0f,
                                   Palette::Primary, TextAnchor::MiddleCenter, true);
    engine::Button* more = ui::MakeButton(body, "BoardCupsMore", ui::Centered({370, -150}, {100, 100}),
                                          Palette::Secondary, "", ui::Call(cups, &CupForWinScript::BtnNext));
    ui::MakeText(&more->GetGameObject(), "Sign", ui::Fill(), "+", 70.0f, Palette::White,
                 TextAnchor::MiddleCenter, true);
    Icon(body, "Trophy", ui::Centered({480, -150}, {90, 90}), "MenuIcon_Trophy");
    ui::MakeButton(body, "BoardStartButton", ui::At({0.5f, 0}, {0, 110}, {440, 130}), Palette::Good,
                   "ButtonPlay", ui::Call(&board, &BoardGameController::StartGame));
    panel->SetActive(false);
    board.TutorialCanvas = panel;
}

// Builds one column per seat for the roll before the game. A column holds a cube button, a hidden
// result at the same place and the script that links the two, so the cube can be swapped for its
// result without moving anything.
void BuildStartDice(GameObject* canvas, BoardGameController& board) {
    GameObject* panel = Shade(canvas, "StartCubesCanvas");
    ui::MakeLocalText(panel, "Title", ui::At({0.5f, 1}, {0, -170}, {1600, 110}), "BoardStartDice", 68.0f,
                      Palette::White, TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 5.0f);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        const std::string colour(shell::kSeatColours[s]);
        // Centres the columns around the middle: seats 0 to 3 get x = -600, -200, 200 and 600. At
        // 360 wide they stand 40 apart, so a wider column needs a larger step than 400.
        const float x = (static_cast<float>(seat) - 1.5f) * 400.0f;
        engine::Image* column =
            ui::MakeImage(panel, "StartDie" + colour, ui::Centered({x, -20}, {360, 520}), Palette::Card);
        GameObject* row = &column->GetGameObject();
        engine::Image* band =
            ui::MakeImage(row, "Band", ui::At({0.5f, 1}, {0, -45}, {340, 80}), Palette::White);
        band->SetRaycastTarget(false);
        ui::MakeText(&band->GetGameObject(), "Name", ui::Fill(), SeatName(seat), 40.0f, Palette::White,
                     TextAnchor::MiddleCenter, true)
            ->SetOutline(Palette::Ink, 3.0f);
        Tint(row, seat, {band});
        // The script sits on the column and not on the cube button, so hiding MyCube does not
        // deactivate the script along with it.
        auto* die = row->AddComponent<StartCubeScript>();
        die->PlayerNum = seat;
        die->BoardGameController = &board;
        engine::Button* cube = ui::MakeButton(row, "StartCube" + colour, ui::Centered({0, -10}, {230, 230}),
                                              Palette::White, "", ui::Call(die, &StartCubeScript::OpenCube));
        die->CountText.emplace_back(ui::MakeText(&cube->GetGameObject(), "Count", ui::Fill(), "1", 130.0f,
                                                 Palette::Ink, TextAnchor::MiddleCenter, true));
        die->MyCube = &cube->GetGameObject();
        die->CountObjectText = ui::MakeText(row, "Result", ui::Centered({0, -10}, {300, 230}), "", 170.0f,
                                            Palette::Primary, TextAnchor::MiddleCenter, true);
        die->CountObjectText->SetOutline(Palette::Ink, 5.0f);
        // CountObject and CountObjectText are the same widget seen two ways, the object for
        // showing and hiding and the text for writing the number. It starts hidden because it lies
        // over the cube.
        die->CountObject = &die->CountObjectText->GetGameObject();
        die->CountObject->SetActive(false);
        // These dice play through the controller's own source instead of adding one, so
        // board.Source has to be set before the panels are built.
        die->Source = board.Source;
        die->PowerUpSound = engine::AudioClips::Get("powerup");
        // Asked once, while building: the label is either created or not, and a seat that changes
        // between bot and player afterwards keeps what it got here.
        if (board.IsBot(seat)) {
            ui::MakeLocalText(row, "Bot", ui::At({0.5f, 0}, {0, 50}, {300, 60}), "SeatBot", 40.0f,
                              Palette::InkSoft, TextAnchor::MiddleCenter, true);
        }
        board.StartCubes[s] = die;
        board.StartCubesPlayer[s] = row;
    }
    panel->SetActive(false);
    board.StartCubesCanvas = panel;
}

// Builds the table shown after a mini-game, one row per seat in seat order. Each row's
// SetPlayerWinCount receives the place, name, key and bonus widgets along with the pawn whose
// numbers they show.
void BuildResults(GameObject* canvas, BoardGameController& board) {
    GameObject* panel = Shade(canvas, "WinMiniGamesCanvas");
    engine::Image* card = ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1100, 800}), Palette::Card);
    GameObject* body = &card->GetGameObject();
    ui::MakeLocalText(body, "Title", ui::At({0.5f, 1}, {0, -70}, {1000, 100}), "BoardResultsTitle", 64.0f,
                      Palette::Ink, TextAnchor::MiddleCenter, true);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        // Rows step down by 150 and are 130 high, a gap of 20. With the -40 below, their centres
        // lie at 120, -30, -180 and -330, so the last row ends at -395, just inside the card's
        // lower edge at -400. There is no room for another row without a taller card.
        const float y = 160.0f - static_cast<float>(seat) * 150.0f;
        engine::Image* rowBack =
            ui::MakeImage(body, "Result" + std::string(shell::kSeatColours[s]),
                          ui::Centered({0, y - 40}, {1000, 130}), Palette::BackgroundLight);
        GameObject* row = &rowBack->GetGameObject();
        auto* result = row->AddComponent<SetPlayerWinCount>();
        result->WinImage =
            ui::MakeImage(row, "Place", ui::At({0, 0.5f}, {80, 0}, {110, 110}), Palette::Gold, "Circle");
        // The number is a child of the place disc, so hiding WinImage hides the number too.
        result->PlaceText = ui::MakeText(&result->WinImage->GetGameObject(), "Number", ui::Fill(), "", 64.0f,
                                         Palette::Ink, TextAnchor::MiddleCenter, true);
        engine::Image* badge =
            ui::MakeImage(row, "Badge", ui::At({0, 0.5f}, {190, 0}, {70, 70}), Palette::White, "Circle");
        Tint(row, seat, {badge});
        result->NameText = ui::MakeText(row, "Name", ui::At({0, 0.5f}, {440, 0}, {400, 90}), SeatName(seat),
                                        50.0f, Palette::White, TextAnchor::MiddleLeft, true);
        Icon(row, "KeyIcon", ui::At({1, 0.5f}, {-370, 0}, {70, 70}), "BoardSignKey", Palette::Gold);
        result->KeyText = ui::MakeText(row, "Keys", ui::At({1, 0.5f}, {-265, 0}, {140, 90}), "", 56.0f,
                                       Palette::Gold, TextAnchor::MiddleLeft, true);
        result->BonusText =
            ui::MakeLocalText(row, "Bonus", ui::At({1, 0.5f}, {-130, 0}, {150, 90}), "BoardBonusWon", 30.0f,
                              Palette::Good, TextAnchor::MiddleCenter, true);
        result->BonusText->GetGameObject().SetActive(false);
        // The picture stands in this row but is handed to the pawn's bag, which shares it with the
        // row through the BordBonusController link below. The bag is dereferenced here, so it must
        // exist before the results are built. Picture and bonus text both start hidden, as a row
        // has no bonus until one is won.
        engine::Image* won = Icon(row, "BonusPicture", ui::At({1, 0.5f}, {-35, 0}, {64, 64}), "BoardBonus0");
        won->GetGameObject().SetActive(false);
        board.Player[s]->Bag->WinBonusImg = won;
        // This is the same setting SeatName reads, so the row's script can look the name up again
        // instead of relying on the text made above.
        result->NameKey = shell::SeatKey("NameColor", seat);
        result->BoardPlayer = board.Player[s];
        result->BordBonusController = board.Player[s]->Bag;
        board.WinPlayers[s] = result;
    }
    panel->SetActive(false);
    board.WinMiniGamesCanvas = panel;
}

// Builds the panel that announces the next mini-game. Its script sits on the panel root, so
// activating the panel is what starts a launch: OnEnable draws a game, fills the picture and title
// left empty here, and restarts the timers. Don't activate it merely to display it.
void BuildLauncher(GameObject* canvas, BoardGameController& board) {
    GameObject* panel = Shade(canvas, "LoadMiniGame");
    engine::Image* card = ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {900, 700}), Palette::Card);
    GameObject* body = &card->GetGameObject();
    ui::MakeLocalText(body, "Title", ui::At({0.5f, 1}, {0, -70}, {800, 100}), "BoardNextGame", 64.0f,
                      Palette::Ink, TextAnchor::MiddleCenter, true);
    auto* launcher = panel->AddComponent<BoardPlayMiniGame>();
    launcher->LevelImg = Icon(body, "Picture", ui::Centered({0, 10}, {340, 340}), "");
    launcher->LevelTitle = ui::MakeText(body, "GameTitle", ui::At({0.5f, 0}, {0, 110}, {800, 100}), "", 60.0f,
                                        Palette::Primary, TextAnchor::MiddleCenter, true);
    launcher->BoardGameController = &board;
    panel->SetActive(false);
    board.LoadMiniGame = panel;
}

// Builds the end screen. All four winner badges lie on the same spot and start hidden, so the
// controller has to activate just the winner's.
void BuildEnd(GameObject* canvas, BoardGameController& board) {
    GameObject* panel = Shade(canvas, "GameOverPanel");
    engine::Image* card = ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1000, 760}), Palette::Card);
    GameObject* body = &card->GetGameObject();
    ui::MakeLocalText(body, "Title", ui::At({0.5f, 1}, {0, -80}, {900, 120}), "WinnerTitle", 84.0f,
                      Palette::Primary, TextAnchor::MiddleCenter, true);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        engine::Image* badge = ui::MakeImage(body, "Win" + std::string(shell::kSeatColours[s]),
                                             ui::Centered({0, 40}, {700, 220}), Palette::White);
        ui::MakeText(&badge->GetGameObject(), "Name", ui::Fill(), SeatName(seat), 90.0f, Palette::White,
                     TextAnchor::MiddleCenter, true)
            ->SetOutline(Palette::Ink, 6.0f);
        Icon(&badge->GetGameObject(), "Trophy", ui::At({0.5f, 1}, {0, 10}, {120, 120}), "MenuIcon_Trophy");
        Tint(&badge->GetGameObject(), seat, {badge});
        badge->GetGameObject().SetActive(false);
        board.WinObject[s] = &badge->GetGameObject();
    }
    // The buttons have a group of their own, hidden apart from the panel. Showing GameOverPanel
    // alone gives a screen without buttons; GameOverButtons must be activated as well, which lets
    // them appear later than the winner.
    GameObject* buttons = ui::MakeGroup(body, "GameOverButtons", ui::At({0.5f, 0}, {0, 120}, {900, 140}));
    ui::MakeButton(buttons, "BoardMenuButton", ui::Centered({-230, 0}, {400, 130}), Palette::Secondary,
                   "ButtonMenu", ui::Call(&board, &BoardGameController::MainMenuButton));
    ui::MakeButton(buttons, "BoardRestartButton", ui::Centered({230, 0}, {400, 130}), Palette::Good,
                   "ButtonRestart", ui::Call(&board, &BoardGameController::RestartButton));
    buttons->SetActive(false);
    board.GameOverButtons = buttons;
    panel->SetActive(false);
    board.GameOverPanel = panel;
}

}  // namespace

// Run this once the pawns, their bags and the controller's audio source are in place, since the
// builders read them without a test. BuildResults in particular writes through each pawn's bag and
// so has to stay after the seat loop, where the bag panels are built.
void BuildBoardPanels(BoardGameController& board) {
    GameObject* canvas = ui::MakeCanvas("BoardCanvas");
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        BuildCorner(canvas, board, seat);
        BuildTurn(canvas, board, seat);
        BuildBagPanel(canvas, board, seat);
    }
    BuildTutorial(canvas, board);
    BuildStartDice(canvas, board);
    BuildResults(canvas, board);
    BuildLauncher(canvas, board);
    BuildEnd(canvas, board);
}

// With no readable map there is no board scene to supply a camera, so one is made here, tagged as
// the main camera. The file name is shown as it stands, untranslated, so that it can be matched to
// the file on disk.
void BuildBrokenBoard(const std::string& mapFile) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(engine::CameraDef{.background = Palette::Background});
    GameObject* canvas = ui::MakeCanvas("BoardCanvas");
    engine::Image* card = ui::MakeImage(canvas, "Card", ui::Centered({0, 0}, {1200, 600}), Palette::Card);
    ui::MakeLocalText(&card->GetGameObject(), "Broken", ui::Centered({0, 120}, {1100, 160}), "BoardMapBroken",
                      56.0f, Palette::Ink, TextAnchor::MiddleCenter, true);
    ui::MakeText(&card->GetGameObject(), "File", ui::Centered({0, 0}, {1100, 80}), mapFile, 40.0f,
                 Palette::InkSoft);
    // The button loads the scene by itself with a lambda, because there is no controller here
    // whose MainMenuButton it could call.
    ui::MakeButton(&card->GetGameObject(), "BoardMenuButton", ui::At({0.5f, 0}, {0, 110}, {420, 130}),
                   Palette::Primary, "ButtonMenu", [] { engine::SceneManager::LoadScene(1); });
}

}  // namespace modes
