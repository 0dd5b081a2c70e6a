/*
 * Builds the standings scene: a camera carrying the script, a canvas with header and footer, and a
 * panel for each seat. BuildStandings creates the script first, because the later steps store
 * their objects in the per-seat arrays of its StandingsBoard part, indexed by seat in the order
 * Red, Blue, Green, Yellow. Most effects, such as stars, plus badge, confetti and menu button, are
 * built hidden and left for the script to switch on. Animation clips come from StandingsClips and
 * address children by name, so the object names here and there have to agree. The same builder
 * serves both scripts and both layouts, a row of seats or two teams.
 */
#include "modes/tournament/TournamentScene.h"

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "modes/tournament/FireHatParticlesTournament.h"
#include "modes/tournament/StandingsClips.h"
#include "modes/tournament/TournamentScript.h"
#include "modes/tournament/TournamentScriptVS.h"
#include "shell/backup/GameData.h"
#include "shell/menu/MenuGame.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/DestroyByTime.h"

namespace modes {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
namespace ui = shell::ui;
using ui::Palette;

constexpr glm::vec2 kPanelSize{410, 720};
// Sets both the number of "Bit" children and the count given to the clip, so the two cannot drift
// apart.
constexpr int kConfettiBits = 12;
// Sizes the position and colour arrays in BuildConfetti as well as the clip, so a new burst needs
// an entry in both arrays.
constexpr int kBursts = 3;

// Where each seat's panel stands: the panels shown in a row by seat, centred, or in the versus
// tournament as the two teams, Red with Yellow on the left and Blue with Green on the right.
float PanelX(int seat, bool versus) {
    if (versus) {
        // Indexed by seat, so the order is Red, Blue, Green, Yellow. The inner panels at -300 and
        // 300 are 410 wide, which leaves a gap of 190 in the middle, the width of the "VS" text.
        constexpr std::array<float, shell::kSeats> kTeamX = {-720, 300, 720, -300};
        return kTeamX[static_cast<size_t>(seat)];
    }
    // The settings are read directly here, because the panels are placed by this function and not
    // by the script.
    const int players = engine::Settings::GetInt("PlayerNumers");
    const int bots = engine::Settings::GetInt("NeedBot");
    int shown = 0;
    int place = 0;
    for (int other = 0; other < shell::kSeats; ++other) {
        // Uses the script's own rule for shown seats, so that the row has no gap where the script
        // hides a panel.
        if (TournamentScript::SeatShown(other, players, bots)) {
            // A seat's place is the number of shown seats before it.
            place += other < seat ? 1 : 0;
            ++shown;
        }
    }
    // Three shown seats stand at -450, 0 and 450, and four at -675, -225, 225 and 675. The step of
    // 450 leaves 40 units between panels. A hidden seat also gets a position, past the end of the
    // row, but its panel is switched off when the script starts.
    return (static_cast<float>(place) - static_cast<float>(shown - 1) * 0.5f) * 450.0f;
}

// Makes a purely decorative image: it keeps the drawing's proportions inside the rectangle and
// takes no part in pointer hits, so it cannot block a button.
engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect,
                       engine::Color color, std::string sprite) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, color, std::move(sprite));
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

// The seat figure: a body on its feet with two arms, a mouth for each mood, a tear and a crown.
struct Figure {
    GameObject* root;
    // The arms and the torso, which take the seat's colour. Feet, mouths, tear and crown are left
    // out because their drawings have fixed colours.
    std::vector<engine::Ref<engine::Image>> tinted;
};

Figure BuildFigure(GameObject* panel) {
    GameObject* root = ui::MakeGroup(panel, "Figure", ui::Centered({0, 70}, {300, 360}));
    Figure figure{root, {}};
    // The pivot is at the bottom centre, so that clips turn and squash the body about its feet.
    // The resting height is shared with StandingsClips, because a clip that moves the body has to
    // start from and return to the same point.
    GameObject* body = ui::MakeGroup(root, "Body",
                                     RectTransformDef{.pivot = {0.5f, 0},
                                                      .anchoredPosition = {0, StandingsClips::kBodyRestY},
                                                      .sizeDelta = {300, 360}});
    for (const auto& [name, x] : {std::pair{"ArmL", -100.0f}, std::pair{"ArmR", 100.0f}}) {
        figure.tinted.emplace_back(Picture(
            body, name,
            RectTransformDef{.pivot = {0.5f, 0.9f}, .anchoredPosition = {x, 20}, .sizeDelta = {72, 132}},
            Palette::White, "StandingsArm"));
    }
    for (const auto& [name, x] : {std::pair{"FootL", -58.0f}, std::pair{"FootR", 58.0f}}) {
        Picture(body, name, ui::Centered({x, -166}, {96, 50}), Palette::White, "StandingsFoot");
    }
    figure.tinted.emplace_back(
        Picture(body, "Torso", ui::Centered({0, -20}, {280, 280}), Palette::White, "StandingsBody"));
    // Both mouths sit in nearly the same place, so just one should be active at a time. The figure
    // starts with the smile on and frown, tear and crown off, and the clips change that.
    Picture(body, "Smile", ui::Centered({8, -78}, {120, 56}), Palette::White, "StandingsSmile");
    Picture(body, "Frown", ui::Centered({8, -88}, {110, 50}), Palette::White, "StandingsFrown")
        ->GetGameObject()
        .SetActive(false);
    Picture(body, "Tear", ui::Centered({-62, 20}, {30, 42}), Palette::White, "StandingsTear")
        ->GetGameObject()
        .SetActive(false);
    Picture(body, "Crown", ui::Centered({0, 140}, {170, 110}), Palette::White, "StandingsCrown")
        ->GetGameObject()
        .SetActive(false);
    root->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = StandingsClips::FigureClips(), .autoplay = "Idle"});
    return figure;
}

// Wraps a picture in a group that carries the pop animation, so the scaling acts on the group and
// the picture simply fills it. `delay` goes into the clip, which lets several pieces pop one after
// another.
GameObject* BuildPopping(GameObject* parent, std::string name, const RectTransformDef& rect, float delay) {
    GameObject* group = ui::MakeGroup(parent, std::move(name), rect);
    group->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {StandingsClips::Pop(delay)}, .autoplay = "Pop"});
    return group;
}

void BuildStars(GameObject* panel, StandingsBoard* board, size_t seat) {
    GameObject* stars = ui::MakeGroup(panel, "Stars", ui::Centered({0, -250}, {400, 180}));
    // Each entry is a position and a size. The group has the same centre as the total, so the
    // stars stand around the number and leave its middle free.
    const std::array<std::pair<glm::vec2, float>, 4> spots = {
        {{{-165, 25}, 70}, {{-135, -58}, 44}, {{140, -58}, 44}, {{0, 78}, 40}}};
    for (size_t star = 0; star < spots.size(); ++star) {
        GameObject* pop = BuildPopping(stars, "Star" + std::to_string(star + 1),
                                       ui::Centered(spots[star].first, glm::vec2(spots[star].second)),
                                       0.08f * static_cast<float>(star));
        Picture(pop, "Shape", ui::Fill(), Palette::Gold, "Star");
    }
    // Hidden as a whole group, so the script can bring out the four stars with one switch.
    stars->SetActive(false);
    board->Stars[seat] = stars;
    GameObject* plus = BuildPopping(panel, "Plus", ui::Centered({158, -225}, {84, 84}), 0.1f);
    Picture(plus, "Shape", ui::Fill(), Palette::White, "StandingsPlus");
    plus->SetActive(false);
    board->PlusObj[seat] = plus;
}

// Confetti falls over a winner's panel, and fireworks open over it once the first has settled.
void BuildConfetti(GameObject* panel, StandingsBoard* board, size_t seat) {
    GameObject* confetti = ui::MakeGroup(panel, "Confetti", ui::Fill());
    // The fireworks are a child of the confetti, so they cannot be seen while the confetti is off.
    // They also have a switch of their own, which lets them start later.
    GameObject* fireworks = ui::MakeGroup(confetti, "Fireworks", ui::Fill());
    const std::array<glm::vec2, kBursts> burstSpots = {{{-110, 250}, {120, 180}, {0, 300}}};
    const std::array<engine::Color, kBursts> burstColours = {Palette::Gold, Palette::White, Palette::Primary};
    for (size_t burst = 0; burst < burstSpots.size(); ++burst) {
        Picture(fireworks, "Burst" + std::to_string(burst + 1), ui::Centered(burstSpots[burst], {240, 240}),
                burstColours[burst], "StandingsBurst");
    }
    fireworks->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {StandingsClips::Fireworks(kBursts)}, .autoplay = "Fireworks"});
    fireworks->SetActive(false);
    for (int bit = 0; bit < kConfettiBits; ++bit) {
        // Twelve bits spread from -176 to 176, within the panel's width of 410. Their centres lie
        // at 380, above the panel's top edge at 360, so they fall in from outside.
        const float x = (static_cast<float>(bit) - (kConfettiBits - 1) * 0.5f) * 32.0f;
        Picture(confetti, "Bit" + std::to_string(bit + 1), ui::Centered({x, 380}, {150, 150}), Palette::White,
                "Confetti");
    }
    // A ribbon across the foot of the winner's panel.
    engine::Image* ribbon =
        ui::MakeImage(confetti, "Ribbon", ui::Centered({0, -352}, {340, 72}), Palette::Gold);
    ribbon->SetRaycastTarget(false);
    ui::MakeLocalText(&ribbon->GetGameObject(), "Label", ui::Fill(), "WinnerTitle", 50.0f, Palette::Ink,
                      engine::TextAnchor::MiddleCenter, true);
    confetti->AddComponent<engine::Animation>(engine::AnimationDef{
        .clips = {StandingsClips::ConfettiFall(kConfettiBits)}, .autoplay = "ConfettiFall"});
    auto* fire = confetti->AddComponent<FireHatParticlesTournament>();
    fire->IsWin = true;
    // Hands over the hidden fireworks, so that this component can open them after the confetti has
    // begun.
    fire->FireObject = fireworks;
    confetti->SetActive(false);
    board->Confetti[seat] = confetti;
}

// Builds one seat's panel and fills that seat's entry in each of the board's arrays. It runs for
// each seat, shown or not, so the script finds valid objects at every index and decides itself
// which panels to hide.
void BuildSeatPanel(GameObject* canvas, StandingsBoard* board, int seat, bool versus) {
    const size_t index = static_cast<size_t>(seat);
    const std::string colour(shell::kSeatColours[index]);
    engine::Image* card =
        ui::MakeImage(canvas, "Seat" + colour, ui::Centered({PanelX(seat, versus), 10}, kPanelSize),
                      Palette::BackgroundLight);
    GameObject* panel = &card->GetGameObject();
    board->CountObjects[index] = panel;

    engine::Image* band =
        ui::MakeImage(panel, "Band", ui::At({0.5f, 1}, {0, -60}, {kPanelSize.x - 30, 100}), Palette::White);
    std::string name = engine::Settings::GetString("NameColor" + colour);
    // A seat without a stored name shows its default one.
    ui::MakeText(&band->GetGameObject(), "Name", ui::Fill(),
                 name.empty() ? shell::GameData::DefaultName(seat) : name, 50.0f, Palette::White,
                 engine::TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 4.0f);
    ui::MakeImage(panel, "Shadow", ui::Centered({0, -112}, {230, 44}), Palette::Ink.WithAlpha(0.35f),
                  "Circle")
        ->SetRaycastTarget(false);
    Figure figure = BuildFigure(panel);
    // The script plays dances and sulks through this component, which sits on the figure's root
    // because the clips are written relative to it.
    board->Anim[index] = figure.root->GetComponent<engine::Animation>();

    engine::Text* total = ui::MakeText(panel, "Total", ui::Centered({0, -250}, {320, 140}), "0", 120.0f,
                                       Palette::White, engine::TextAnchor::MiddleCenter, true);
    total->SetOutline(Palette::Ink, 6.0f);
    board->CountText[index] = total;
    BuildStars(panel, board, index);
    BuildConfetti(panel, board, index);

    auto* colouring = panel->AddComponent<shell::PlayerColorCheck>();
    colouring->PlayerKey = "Color" + colour;
    colouring->IsUI = true;
    colouring->BlackColorCheck = true;
    // The name band joins the arms and the torso, so one component colours everything that shows
    // the seat's colour.
    colouring->Img = figure.tinted;
    colouring->Img.emplace_back(band);

    // The cover over a seat that has not been revealed yet.
    engine::Image* cover =
        ui::MakeImage(panel, "BlackLight", ui::Fill(), engine::Color::FromBytes(10, 6, 24, 215));
    cover->SetRaycastTarget(false);
    board->BlackLight[index] = &cover->GetGameObject();
}

// Returns a recipe and not an object: a new label is made each time the template is used. The
// lambda copies the reference, because it runs long after this function has returned and the
// argument may have been a temporary.
engine::Template PlusLabel(const engine::ObjectRef& canvas) {
    return engine::Template{
        "PlusLabel", [canvas] {
            GameObject* label = ui::MakeGroup(canvas.Get(), "PlusLabel", ui::Centered({0, 0}, {300, 140}));
            ui::MakeText(label, "Text", ui::Fill(), "+0", 110.0f, Palette::Gold,
                         engine::TextAnchor::MiddleCenter, true)
                ->SetOutline(Palette::Ink, 6.0f);
            label->AddComponent<engine::Animation>(
                engine::AnimationDef{.clips = {StandingsClips::LabelRise()}, .autoplay = "LabelRise"});
            // The label removes itself after 1.6 seconds, so labels from successive reveals do not
            // pile up on the canvas.
            label->AddComponent<shell::DestroyByTime>()->LifeTime = 1.6f;
            return label;
        }};
}

// The game after this one, by the stored count of finished games and the stored list.
std::string NextScene() {
    // The stored count does not yet include the game just played. With 0 stored, game 1 has just
    // ended and the next is game 2, read from "Level2name".
    const int next = engine::Settings::GetInt("TournamentLevelCount") + 2;
    // A negative count or one past the last game gives an empty name, which makes the footer hide
    // its line.
    if (next < 2 || next > StandingsBoard::kLastGame) {
        return {};
    }
    return engine::Settings::GetString("Level" + std::to_string(next) + "name");
}

void BuildHeader(GameObject* canvas, bool versus) {
    ui::MakeLocalText(canvas, "Title", ui::At({0.5f, 1}, {0, -80}, {1500, 120}),
                      versus ? "StandingsVersusTitle" : "StandingsTitle", 84.0f, Palette::White,
                      engine::TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 6.0f);
    Picture(canvas, "TrophyLeft", ui::At({0.5f, 1}, {-820, -80}, {120, 120}), Palette::White,
            "MenuIcon_Trophy");
    Picture(canvas, "TrophyRight", ui::At({0.5f, 1}, {820, -80}, {120, 120}), Palette::White,
            "MenuIcon_Trophy");
}

void BuildFooter(GameObject* canvas, StandingsBoard* board) {
    GameObject* next = ui::MakeGroup(canvas, "NextGame", ui::At({0.5f, 0}, {0, 55}, {1600, 80}));
    // The label fills the left half aligned right and the title fills the right half aligned left,
    // so they meet in the middle whatever their lengths. Each is 20 units narrower than its half,
    // which keeps a gap between them.
    ui::MakeLocalText(next, "NextLabel",
                      RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {-20, 0}},
                      "StandingsNext", 48.0f, Palette::White, engine::TextAnchor::MiddleRight, true);
    const std::string scene = NextScene();
    const shell::MenuGame* game = shell::FindMenuGameByScene(scene);
    ui::MakeText(next, "NextTitle",
                 RectTransformDef{.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, 0}},
                 game != nullptr ? game->LocalTitle() : scene, 48.0f, Palette::Gold,
                 engine::TextAnchor::MiddleLeft, true);
    next->SetActive(!scene.empty());
    board->NextGame = next;
    engine::Button* menu =
        ui::MakeButton(canvas, "ButtonMenu", ui::At({0.5f, 0}, {0, 80}, {480, 120}), Palette::Primary,
                       "ButtonMenu", ui::Call(board, &StandingsBoard::MainMenuButton));
    // The button and the next-game line share the bottom of the screen. The button stays off until
    // the script has nothing more to load.
    menu->GetGameObject().SetActive(false);
    board->ButtonMenu = &menu->GetGameObject();
}

// The script type matters just for the component that is added; everything else goes through
// members common to both scripts. `versus` selects the layout and the title, independently of the
// type.
template <class Script>
void BuildStandings(bool versus) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = 5.0f, .background = Palette::Background});
    auto* board = camera->AddComponent<Script>();
    board->Source = camera->AddComponent<engine::AudioSource>();
    board->CountPlusSound = engine::AudioClips::Get("coin_bonus");
    board->LuserSound = engine::AudioClips::Get("fail");
    board->WinnerSound = engine::AudioClips::Get("fanfare");
    board->ButtonSound = engine::AudioClips::Get("click");

    GameObject* canvas = ui::MakeCanvas("StandingsCanvas");
    ui::MakeImage(canvas, "Background", ui::Fill(), Palette::Background, "");
    ui::MakeImage(canvas, "Stage", ui::At({0.5f, 0}, {0, 150}, {2000, 300}),
                  Palette::BackgroundLight.WithAlpha(0.5f), "")
        ->SetRaycastTarget(false);
    BuildHeader(canvas, versus);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        BuildSeatPanel(canvas, board, seat, versus);
    }
    if (versus) {
        ui::MakeText(canvas, "Versus", ui::Centered({0, 60}, {190, 150}), "VS", 96.0f, Palette::Gold,
                     engine::TextAnchor::MiddleCenter, true)
            ->SetOutline(Palette::Ink, 6.0f);
    }
    // Needs the canvas, since labels are placed directly under it and not inside a seat's panel.
    board->TextPrefab = PlusLabel(canvas);
    BuildFooter(canvas, board);
}

}  // namespace

void BuildTournamentScene() {
    // This script also handles the two-team tournament, marked by "IsCups" 3, so the layout has to
    // be chosen from the same setting that the script reads.
    BuildStandings<TournamentScript>(engine::Settings::GetInt("IsCups") == 3);
}

void BuildVersusStandingsScene() {
    BuildStandings<TournamentScriptVS>(true);
}

}  // namespace modes
