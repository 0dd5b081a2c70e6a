/*
 * Builds the leaderboard's object tree in code and wires it to the components that run it.
 * WithLeaderboard hooks Build into the menu's profile step; Build then makes a logic object that
 * stays apart from the hidden board, the entry button, the board with its tabs and three pages,
 * and the trophy window on the main screen. The page builders fill lists and slots on the
 * controller and on ScoreButtons, and those lists are indexed by row, place or tab number, so the
 * order of creation matters. Sizes and positions are in canvas units, and later children are drawn
 * over earlier ones.
 */
#include "progression/leaderboard/LeaderboardScreen.h"

#include <array>

#include "engine/audio/AudioClips.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/leaderboard/LeaderBoardController.h"
#include "progression/leaderboard/LeaderBoardScript.h"
#include "progression/leaderboard/LeaderboardSprites.h"
#include "progression/leaderboard/LocalScore.h"
#include "progression/leaderboard/LocalScoreGroup.h"
#include "progression/leaderboard/OpenLeaderBoard.h"
#include "progression/leaderboard/ScoreButtons.h"
#include "progression/leaderboard/ScrollSound.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/RewardScreens.h"
#include "shell/seats/HatSprites.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"

namespace progression {

using engine::GameObject;
using engine::RectTransformDef;
using shell::ui::Palette;
namespace ui = shell::ui;

namespace {

constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);
constexpr engine::Color kRowLight = engine::Color::FromBytes(76, 58, 142);
constexpr engine::Color kRowDark = engine::Color::FromBytes(56, 42, 110);
// Shared by the three pages and by RowRect, which takes its row width from it.
constexpr glm::vec2 kPageSize{1500, 700};
constexpr float kBoardRowHeight = 104.0f;
constexpr float kSeatRowHeight = 150.0f;
// The leaderboard's own spot on the menu's grid of screens.
constexpr glm::vec2 kBoardPosition{1920.0f, 1080.0f};

// A decorative image: it keeps its aspect ratio inside the rect and ignores raycasts, so a picture
// laid on a button, such as the podium, doesn't take the press.
engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect, std::string sprite,
                       engine::Color colour = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, colour, std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(GameObject* parent, std::string name, const RectTransformDef& rect, std::string text,
                    float size, engine::Color colour, engine::TextAnchor anchor) {
    engine::Text* label =
        ui::MakeText(parent, std::move(name), rect, std::move(text), size, colour, anchor, true);
    engine::TextStyle style = label->Style();
    // The text stays on one line and shrinks to fit, down to half the requested size: a 46-unit
    // name may go down to 23. Long names therefore need no second line in the fixed row height.
    style.wrap = false;
    style.autoSize = true;
    style.minFontSize = size * 0.5f;
    style.outlineColor = kTrim;
    style.outlineWidth = 4.0f;
    label->SetStyle(style);
    return label;
}

// A row's figure: the seat drawing with every hat on it, tinted together; black reads as grey.
struct Avatar {
    shell::PlayerColorCheck* tint = nullptr;
    shell::HatsController* hats = nullptr;
};
// Builds the figure with its hats as children and returns the two components a row script drives.
// The hats start hidden, so the figure is bare until HatsController is told which one to show.
Avatar MakeAvatar(GameObject* row, glm::vec2 at, float size) {
    engine::Image* figure = Picture(row, "Avatar", ui::At({0, 0.5f}, at, {size, size}), "SeatFigure");
    GameObject* object = &figure->GetGameObject();
    Avatar avatar;
    avatar.hats = object->AddComponent<shell::HatsController>();
    avatar.tint = object->AddComponent<shell::PlayerColorCheck>();
    avatar.tint->IsLeaderBoard = true;
    avatar.tint->BlackColorCheck = true;
    avatar.tint->Img.emplace_back(figure);
    // Hat numbers start at 1, so hat n sits at Hats[n - 1]. In the tint list the figure took index
    // 0 first, which puts hat n at Img[n]. Changing the order of these appends shifts both
    // mappings.
    for (int number = 1; number <= shell::kHatCount; ++number) {
        engine::Image* hat = Picture(object, shell::HatSprite(number),
                                     ui::At({0.5f, 1}, {0, size * 0.16f}, {size * 0.75f, size * 0.75f}),
                                     shell::HatSprite(number));
        hat->GetGameObject().SetActive(false);
        avatar.hats->Hats.emplace_back(&hat->GetGameObject());
        avatar.tint->Img.emplace_back(hat);
    }
    return avatar;
}

// The width is the page less the lists' side padding: 1500 - 30 - 30 = 1440. The padding in
// ScrolledList and BuildSeatPage has to change along with the 60 here.
RectTransformDef RowRect(float height) {
    return RectTransformDef{.anchorMin = {0, 1},
                            .anchorMax = {0, 1},
                            .pivot = {0.5f, 1},
                            .anchoredPosition = {0, 0},
                            .sizeDelta = {kPageSize.x - 60.0f, height}};
}

// Builds one row and fills in its script's references. A bot row gets MyImg, which takes the
// stripe colours; the player's row gets MyOutline and BGImg instead and leaves MyImg unset. The
// script skips unset references, so both kinds share the same code.
LeaderBoardScript* MakeBoardRow(GameObject* list, std::string name, bool mine, bool week) {
    GameObject* row = ui::MakeGroup(list, std::move(name), RowRect(kBoardRowHeight));
    auto* script = row->AddComponent<LeaderBoardScript>();
    script->IsMyPlayer = mine;
    script->IsWeek = week;
    script->Color1 = kRowLight;
    script->Color2 = kRowDark;
    // The frame is stretched over the row and 12 units larger each way, so 6 units stick out on
    // each side. It must be created before BGImg, which covers its middle and leaves just the
    // border visible. It stays hidden until the row's OnEnable shows it.
    if (mine) {
        // The player's own row: a white frame around a background in the seat's colour.
        engine::Image* frame = ui::MakeImage(row, "MyOutline",
                                             RectTransformDef{.anchorMin = {0, 0},
                                                              .anchorMax = {1, 1},
                                                              .pivot = {0.5f, 0.5f},
                                                              .anchoredPosition = {0, 0},
                                                              .sizeDelta = {12, 12}},
                                             Palette::White);
        frame->SetRaycastTarget(false);
        frame->GetGameObject().SetActive(false);
        script->MyOutline = &frame->GetGameObject();
        script->BGImg = ui::MakeImage(row, "BGImg", ui::Fill(), Palette::Primary);
        script->BGImg->SetRaycastTarget(false);
    } else {
        script->MyImg = ui::MakeImage(row, "MyImg", ui::Fill(), kRowLight);
        script->MyImg->SetRaycastTarget(false);
    }
    // Medal(1) is only a starting sprite; the image is hidden until SetPlace finds the row within
    // the badge places and picks the sprite for that place.
    script->StarImg =
        Picture(row, "StarImg", ui::At({0, 0.5f}, {70, 0}, {92, 92}), LeaderboardSprites::Medal(1));
    script->StarImg->GetGameObject().SetActive(false);
    // Place p is stored at index p - 1, the index SetPlace reads. The length of this list also
    // caps how many places can show a badge.
    for (int place = 1; place <= ScoreButtons::kWeekBadges; ++place) {
        script->StarSprites.push_back(LeaderboardSprites::Medal(place));
    }
    // Created after StarImg and centred on nearly the same spot, so the place number is drawn on
    // top of the medal.
    script->PlaceText = Label(row, "Place", ui::At({0, 0.5f}, {70, 6}, {110, 70}), "", 44.0f, Palette::White,
                              engine::TextAnchor::MiddleCenter);
    const Avatar avatar = MakeAvatar(row, {195, -8}, 78.0f);
    script->PlayerColorCheck = avatar.tint;
    script->HatsController = avatar.hats;
    script->NameText = Label(row, "Name", ui::At({0, 0.5f}, {620, 0}, {760, 70}), "", 46.0f, Palette::White,
                             engine::TextAnchor::MiddleLeft);
    Picture(row, "ScoreStar", ui::At({1, 0.5f}, {-330, 0}, {56, 56}), "MenuStar", Palette::Gold);
    script->ScoreText = Label(row, "Score", ui::At({1, 0.5f}, {-160, 0}, {260, 70}), "0", 50.0f,
                              Palette::Gold, engine::TextAnchor::MiddleRight);
    return script;
}

// A page's scrolled list of rows; returns the list (the rows' container).
GameObject* ScrolledList(GameObject* page, std::string name) {
    // The name is copied here for the viewport and moved into the list on the next statement;
    // swapping the two would give the viewport an empty prefix.
    engine::Image* view = ui::MakeImage(page, name + "Scroll", ui::Fill(), Palette::Ink.WithAlpha(0.25f));
    GameObject* list = ui::MakeGroup(&view->GetGameObject(), std::move(name),
                                     RectTransformDef{.anchorMin = {0, 1},
                                                      .anchorMax = {1, 1},
                                                      .pivot = {0.5f, 1},
                                                      .anchoredPosition = {0, 0},
                                                      .sizeDelta = {0, 0}});
    // The list starts with no height and relies on the fitter to take it from the rows. A board
    // page holds 15 rows (14 bots and the player), so 15 * 104 + 14 * 14 spacing + 48 padding =
    // 1804 units, well over the 700-unit page; hence the scroll view.
    list->AddComponent<engine::VerticalLayoutGroup>(
        engine::VerticalLayoutGroupDef{.padding = {.left = 30, .right = 30, .top = 24, .bottom = 24},
                                       .spacing = 14,
                                       .controlChildWidth = true});
    list->AddComponent<engine::ContentSizeFitter>();
    view->GetGameObject().AddComponent<engine::ScrollRect>(
        engine::ScrollRectDef{.content = list->GetComponent<engine::RectTransform>(),
                              .movementType = engine::ScrollMovement::Elastic});
    auto* click = list->AddComponent<ScrollSound>();
    click->Content = list->GetComponent<engine::RectTransform>();
    // About one row of travel per click.
    click->offset = kBoardRowHeight;
    // The list gets its own sound source, so lowering the volume for the ticks leaves the button
    // sounds alone.
    click->ScrollSource = RewardScreens::Sound(list);
    click->ScrollSource->SetVolume(0.35f);
    click->SourceClip = engine::AudioClips::Get("tick");
    return list;
}

// Fills the all-time or the weekly page. Both boards share the controller's single
// LeaderBoardScripts list, so the weekly rows start at index 14 and run to 27. That list must
// already have kRows entries, because rows are assigned by index and not appended.
void BuildBoardPage(GameObject* page, std::string name, LeaderBoardController& controller, bool week,
                    std::vector<engine::ObjectRef>& players, engine::ObjectRef& content) {
    GameObject* list = ScrolledList(page, std::move(name));
    content = list;
    const int first = week ? LeaderBoardController::kAllTimeRows : 0;
    const int rows = week ? LeaderBoardController::kWeekRows : LeaderBoardController::kAllTimeRows;
    // Slot 0 holds the all-time row and slot 1 the weekly one. The player's row goes into players
    // ahead of the bots, so the bot from controller row r ends up at players[r - first + 1].
    controller.PlayerScript[week ? 1 : 0] = MakeBoardRow(list, week ? "MyWeekRow" : "MyRow", true, week);
    players.emplace_back(&controller.PlayerScript[week ? 1 : 0]->GetGameObject());
    for (int row = first; row < first + rows; ++row) {
        LeaderBoardScript* script = MakeBoardRow(list, "Leader" + std::to_string(row), false, week);
        controller.LeaderBoardScripts[static_cast<size_t>(row)] = script;
        players.emplace_back(&script->GetGameObject());
    }
}

// The seat page has one fixed row for each of the four seats and no scroll view. Rows are made in
// the order Red, Blue, Green, Yellow.
void BuildSeatPage(GameObject* page) {
    GameObject* list = ui::MakeGroup(page, "LocalScoreGroup", ui::Fill());
    list->AddComponent<engine::VerticalLayoutGroup>(
        engine::VerticalLayoutGroupDef{.padding = {.left = 30, .right = 30, .top = 40, .bottom = 20},
                                       .spacing = 20,
                                       .controlChildWidth = true});
    auto* group = list->AddComponent<LocalScoreGroup>();
    group->ContentTransform = list;
    static constexpr std::array<const char*, 4> kRows = {"LocalRed", "LocalBlue", "LocalGreen",
                                                         "LocalYellow"};
    for (const char* name : kRows) {
        GameObject* row = ui::MakeGroup(list, name, RowRect(kSeatRowHeight));
        auto* score = row->AddComponent<LocalScore>();
        score->Color1 = kRowLight;
        score->Color2 = kRowDark;
        // The stripe fills the row and is made first, so the seat's colour bar, the figure and the
        // texts are drawn over it.
        score->LineImage = ui::MakeImage(row, "LineImage", ui::Fill(), kRowLight);
        score->LineImage->SetRaycastTarget(false);
        score->BGImage = ui::MakeImage(row, "BGImage", ui::At({0, 0.5f}, {22, 0}, {28, kSeatRowHeight - 24}),
                                       Palette::White);
        score->BGImage->SetRaycastTarget(false);
        score->NumText = Label(row, "Place", ui::At({0, 0.5f}, {105, 0}, {110, 90}), "", 64.0f,
                               Palette::White, engine::TextAnchor::MiddleCenter);
        const Avatar avatar = MakeAvatar(row, {250, -12}, 110.0f);
        score->PlayerColorCheck = avatar.tint;
        score->HatsController = avatar.hats;
        score->NameText = Label(row, "Name", ui::At({0, 0.5f}, {720, 0}, {820, 90}), "", 56.0f,
                                Palette::White, engine::TextAnchor::MiddleLeft);
        Picture(row, "ScoreStar", ui::At({1, 0.5f}, {-360, 0}, {70, 70}), "MenuStar", Palette::Gold);
        score->ScoreText = Label(row, "Score", ui::At({1, 0.5f}, {-170, 0}, {280, 90}), "0", 64.0f,
                                 Palette::Gold, engine::TextAnchor::MiddleRight);
        // Scores and Players are parallel lists: the same index must mean the same row in both.
        group->Scores.emplace_back(score);
        group->Players.emplace_back(row);
    }
}

// Builds the weekly prize window on the main screen and hands its parts to the controller, whose
// methods its double and close buttons call.
void BuildTrophyWindow(GameObject* main, LeaderBoardController& controller) {
    RewardScreens::CoinsWon won = RewardScreens::CoinsWonScreen(main, "WeekTrophyCanvas");
    controller.WeekTrophyCanvas = won.root;
    RewardScreens::WireCount(controller.Count, won.root, won.coins);
    // The four captions share one position, as do the four medals, and they all start hidden, so
    // no more than one of each should be shown at a time. Place p is at index p - 1 in both lists,
    // matching the order of kTrophyCoins.
    for (int place = 1; place <= 4; ++place) {
        engine::Text* text = RewardScreens::Caption(won.root, "TrophyText" + std::to_string(place),
                                                    ui::Centered({0, 292}, {1200, 76}),
                                                    "LeaderTrophy" + std::to_string(place), 52.0f);
        text->SetColor(Palette::Gold);
        text->GetGameObject().SetActive(false);
        controller.TextObject.emplace_back(&text->GetGameObject());
        engine::Image* medal =
            Picture(won.root, "TrophyMedal" + std::to_string(place), ui::Centered({-330, 110}, {220, 220}),
                    LeaderboardSprites::Medal(place));
        medal->GetGameObject().SetActive(false);
        controller.TrophyObject.emplace_back(&medal->GetGameObject());
    }
    // The order is fixed by the controller's field: the greyed button first, the live one second.
    controller.BonusButtons = {won.x2Disabled, &won.x2->GetGameObject()};
    won.x2->onClick.emplace_back(ui::Call(&controller, &LeaderBoardController::BonusButton));
    won.close->onClick.emplace_back(ui::Call(&controller, &LeaderBoardController::CloseGiftCanvas));
}

// Makes a tab button and its highlight bar, and returns the button. The bar is handed back through
// the highlight reference, which points into the tabs' CLBg array. It starts hidden and lies just
// under the button: the button ends 60 units below its centre and the bar's top edge is at 65.
engine::Button* Tab(GameObject* header, std::string name, float x, std::string_view key, ScoreButtons* tabs,
                    void (ScoreButtons::*press)(), engine::ObjectRef& highlight) {
    engine::Image* bar =
        ui::MakeImage(header, name + "Highlight", ui::Centered({x, -72}, {400, 14}), Palette::Gold);
    bar->SetRaycastTarget(false);
    bar->GetGameObject().SetActive(false);
    highlight = &bar->GetGameObject();
    return RewardScreens::WideButton(header, std::move(name), ui::Centered({x, 0}, {420, 120}),
                                     Palette::Secondary, key, ui::Call(tabs, press));
}

}  // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. It holds 48 names.
const std::vector<std::string>& LeaderboardScreen::BotNames() {
    static const std::vector<std::string> names = {
        "Mika",    "Luca",   "Noor",    "Sami",   "Yuki",   "Aiko",   "Leo",   "Nina",   "Omar",  "Ivy",
        "Kenji",   "Sofia",  "Mateo",   "Ayla",   "Emil",   "Zara",   "Hugo",  "Lina",   "Arjun", "Maya",
        "Tomas",   "Elif",   "Jonas",   "Rosa",   "Dara",   "Felix",  "Hana",  "Nico",   "Ines",  "Otto",
        "Pixel",   "Rocket", "Bubbles", "Zigzag", "Pebble", "Noodle", "Comet", "Waffle", "Turbo", "Sprout",
        "Biscuit", "Marble", "Pogo",    "Jelly",  "Dino",   "Blitz",  "Mochi", "Puddle"};
    return names;
}

shell::MenuProgressionPanels LeaderboardScreen::WithLeaderboard(shell::MenuProgressionPanels panels) {
    // The old hook is copied before the field is overwritten, and the new lambda calls the copy;
    // reading panels.profile inside the lambda would not reach the original.
    auto profile = panels.profile;
    panels.profile = [profile](GameObject* main) -> std::function<void()> {
        // The profile step has to run before Build, which searches main for a ProfileScript. Its
        // coin-update callback is passed through unchanged, or an empty function when there was no
        // profile hook.
        std::function<void()> updateCoins = profile ? profile(main) : nullptr;
        Build(main);
        return updateCoins;
    };
    return panels;
}

// Called with the menu's main screen once its profile part exists. The controller's references are
// filled in as the pages are made.
void LeaderboardScreen::Build(GameObject* main) {
    GameObject* logic = RewardScreens::Logic("LeaderBoardLogic");
    auto* controller = logic->AddComponent<LeaderBoardController>();
    controller->Source = logic->GetComponent<engine::AudioSource>();
    controller->ButtonSound = engine::AudioClips::Get("click");
    controller->CashSound = engine::AudioClips::Get("cash");
    controller->Profile = main->GetComponentInChildren<ProfileScript>(true);
    // Makes room for the 28 bot rows up front, since BuildBoardPage writes to them by index.
    controller->LeaderBoardScripts.resize(LeaderBoardController::kRows);

    // The board becomes a sibling of main when main has a parent, so hiding main doesn't hide the
    // board with it. A main without a parent has to hold the board itself.
    GameObject* board = ui::MakeGroup(
        main->GetTransform().Parent() != nullptr ? &main->GetTransform().Parent()->Owner() : main,
        "LeaderBoardCamera", ui::Fill());
    board->GetTransform().SetPosition({kBoardPosition, 0.0f});
    // Switched off before anything is added, so the rows aren't enabled, and don't dress
    // themselves, while they are still being put together.
    board->SetActive(false);
    auto* open = logic->AddComponent<OpenLeaderBoard>();
    open->MainCamera = main;
    open->BoardCamera = board;
    open->BackgroundCanvas = GameObject::Find("BackgroundCanvas");
    open->Source = controller->Source;
    open->ButtonSound = controller->ButtonSound;
    open->BackSound = engine::AudioClips::Get("click_back");

    // The entry button, under the daily reward's corner and clear of its caption's second line;
    // among the corner buttons, so the reward screens open above it.
    engine::Transform* corners = main->GetTransform().Find("RewardCorners");
    GameObject* entryParent = corners != nullptr ? &corners->Owner() : main;
    engine::Button* entry =
        RewardScreens::WideButton(entryParent, "OpenBoard", ui::At({0, 1}, {250, -310}, {360, 120}),
                                  Palette::Gold, "LeaderTitle", ui::Call(open, &OpenLeaderBoard::OpenBoard));
    Picture(&entry->GetGameObject(), "Podium", ui::At({0, 0.5f}, {-6, 6}, {92, 92}), "LeaderPodium");
    // The label keeps to the right of the podium, so no word runs under it.
    if (engine::Transform* label = entry->GetGameObject().GetTransform().Find("Label")) {
        if (auto* rect = label->Owner().GetComponent<engine::RectTransform>()) {
            // On a label stretched over the button, the width drops by 92, or 46 a side, and the
            // shift of 30 turns that into 76 units free on the left and 16 on the right.
            rect->SetAnchoredPosition({30, 0});
            rect->SetSizeDelta({-92, -16});
        }
    }

    engine::Text* title = RewardScreens::Caption(board, "Title", ui::At({0.5f, 1}, {0, -95}, {1000, 120}),
                                                 "LeaderTitle", 80.0f);
    title->SetOutline(kTrim, 5.0f);
    RewardScreens::WideButton(board, "BackToMainMenu", ui::At({0, 1}, {180, -95}, {280, 140}),
                              Palette::Secondary, "ButtonBack",
                              ui::Call(open, &OpenLeaderBoard::BackToMainMenu));

    auto* tabs = board->AddComponent<ScoreButtons>();
    tabs->Names = BotNames();
    tabs->Source = RewardScreens::Sound(board);
    tabs->ButtonSound = controller->ButtonSound;
    controller->Tabs = tabs;

    GameObject* week = ui::MakeGroup(board, "WeekGroup", ui::At({1, 1}, {-300, -95}, {520, 150}));
    tabs->WeeksText = Label(week, "WeeksText", ui::At({0.5f, 1}, {0, -40}, {520, 70}), "", 52.0f,
                            Palette::Gold, engine::TextAnchor::MiddleCenter);
    tabs->DaysText = Label(week, "DaysText", ui::At({0.5f, 0}, {0, 40}, {520, 60}), "", 38.0f, Palette::Muted,
                           engine::TextAnchor::MiddleCenter);
    // The offline notice occupies the same corner as the week group and starts hidden; the two are
    // alternatives, stored in WeekGroups with the normal group first.
    engine::Text* offline = RewardScreens::Caption(
        board, "OfflineGroup", ui::At({1, 1}, {-300, -95}, {520, 140}), "LeaderOffline", 34.0f);
    // Unlike the labels made here, this sentence has to break over several lines inside its
    // 520-unit box.
    engine::TextStyle style = offline->Style();
    style.wrap = true;
    offline->SetStyle(style);
    offline->SetColor(Palette::Muted);
    offline->GetGameObject().SetActive(false);
    controller->WeekGroups = {week, &offline->GetGameObject()};

    GameObject* header = ui::MakeGroup(board, "Tabs", ui::Centered({0, 310}, {1500, 100}));
    // A tab's index is the same in CLBg and ScorePanel: 0 for seats, 1 for all-time, 2 for weekly.
    // Only the weekly button is also given to the controller.
    Tab(header, "LocalButton", -480, "LeaderTabSeats", tabs, &ScoreButtons::LocalButton, tabs->CLBg[0]);
    Tab(header, "TopButton", 0, "LeaderTabTop", tabs, &ScoreButtons::TopButton, tabs->CLBg[1]);
    engine::Button* weekly =
        Tab(header, "WeekButton", 480, "LeaderTabWeek", tabs, &ScoreButtons::WeekButton, tabs->CLBg[2]);
    controller->LeaderButtons = {weekly};

    const std::array<const char*, 3> pages = {"SeatsPage", "TopPage", "WeekPage"};
    // The pages must exist before the builders below fetch them from ScorePanel. Each spans y =
    // -500 to 200 around the board's centre, which leaves the tab highlights, whose lower edge is
    // at 310 - 72 - 7 = 231, uncovered.
    for (size_t i = 0; i < pages.size(); ++i) {
        GameObject* page = ui::MakeGroup(board, pages[i], ui::Centered({0, -150}, kPageSize));
        page->SetActive(i == 0);
        tabs->ScorePanel[i] = page;
    }
    // The seats page is the one left active above, so its highlight is switched on to match.
    tabs->CLBg[0]->SetActive(true);
    BuildSeatPage(tabs->ScorePanel[0].Get());
    BuildBoardPage(tabs->ScorePanel[1].Get(), "TopContent", *controller, false, tabs->Players,
                   tabs->ContentTransform);
    BuildBoardPage(tabs->ScorePanel[2].Get(), "WeekContent", *controller, true, tabs->WeekPlayers,
                   tabs->WeekContentTransform);
    // Goes on main and not on the board, so it can appear while the board is still closed.
    BuildTrophyWindow(main, *controller);
}

}  // namespace progression
