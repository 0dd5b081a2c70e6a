/*
 * Builds the quick-game list with its tutorial card, and a map screen for every game that has
 * maps. Both are driven by MenuGames(), and each screen is stored in the controller's Cam under
 * its screen number. A tile leads either to a game's only scene or to its map screen, where a map
 * button names the scene. Tabs, tank map lists and the tutorial are handed to the controller as
 * object references. BuildMapScreens must size the vectors for these before a map screen fills
 * them by index.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MenuGame.h"
#include "shell/menu/MenuSceneBuilder.h"
#include "shell/ui/UiKit.h"

// The quick-game list, its tutorial, and the map screens with their mode tabs.
namespace shell {

using engine::GameObject;
using engine::RectTransformDef;
using ui::Palette;

namespace {

// Five tiles and four gaps take 5 * 300 + 4 * 40 = 1660 units, which fits the 1780 wide view of
// the game list. TileRect and TileScroll share these values, so tile places and content height
// stay in step.
constexpr int kTileColumns = 5;
constexpr glm::vec2 kTileSize{300.0f, 220.0f};
constexpr glm::vec2 kTileGap{40.0f, 36.0f};
constexpr float kTilePadding = 30.0f;

// Rounds up, so a part-filled last row counts in full: 11 tiles give 3 rows.
float TileRows(int count) {
    return std::ceil(static_cast<float>(count) / static_cast<float>(kTileColumns));
}

// A map button: the game's picture and the map's number.
void MapTile(GameObject* parent, const MapButton& map, int number, const RectTransformDef& rect,
             const MenuGame& game, MenuController* menu) {
    // The click comes long after this call, so the handler keeps its own copy of the scene name.
    const std::string scene = map.scene;
    engine::Button* button =
        ui::MakeButton(parent, map.name, rect, Palette::Card, "", [menu, scene] { menu->MapButton(scene); });
    const glm::vec2 size = rect.sizeDelta;
    // Everything in the tile is a share of its size, so it looks alike at whatever width MapGrid
    // picks. A 420 x 357 tile gets a picture area of about 336 x 196, raised by 50 to leave the
    // bottom for the number.
    MenuSceneBuilder::GamePicture(&button->GetGameObject(),
                                  ui::Centered({0, size.y * 0.14f}, {size.x * 0.8f, size.y * 0.55f}),
                                  game.icon);
    ui::MakeText(&button->GetGameObject(), "Number",
                 ui::At({0.5f, 0}, {0, size.y * 0.16f}, {size.x, size.y * 0.3f}), std::to_string(number),
                 size.y * 0.24f, Palette::Primary, engine::TextAnchor::MiddleCenter, true);
}

// Lays out map buttons centred on a point, in rows that fit the screen.
void MapGrid(GameObject* parent, const std::vector<MapButton>& maps, const MenuGame& game,
             MenuController* menu, float centreY) {
    const int count = static_cast<int>(maps.size());
    // Up to four maps share one row, five to eight go in rows of four, and more go in rows of
    // seven. There must be at least one map, because the row count divides by the columns.
    const int columns = count <= 4 ? count : (count <= 8 ? 4 : 7);
    const int rows = (count + columns - 1) / columns;
    // The gaps come off the 1740 units of a row before the columns share the rest. Seven columns
    // get (1740 - 216) / 7, about 218 each; four columns in two rows could have 408 but are held
    // at 360.
    const float gap = 36.0f;
    // One row of a few maps gets larger buttons; two rows must leave room for the tabs.
    const float width =
        std::min(rows > 1 ? 360.0f : 420.0f,
                 (1740.0f - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns));
    const glm::vec2 size{width, width * 0.85f};
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // A shorter last row is centred by its own count. With 5 maps the second row holds one, at
        // x 0, while the first row starts at -1.5 * 396 = -594.
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * (size.x + gap);
        const float y =
            centreY + (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * (size.y + gap);
        MapTile(parent, maps[static_cast<size_t>(i)], i + 1, ui::Centered({x, y}, size), game, menu);
    }
}

// A tab: its unmarked and its marked face, and its title over both.
engine::Button* Tab(GameObject* parent, std::string name, const RectTransformDef& rect,
                    std::string_view labelKey, std::function<void()> onClick, bool marked,
                    engine::ObjectRef& no, engine::ObjectRef& yes) {
    // The button's own face is fully transparent, and what shows is one of the two images under
    // it. They take no pointer hits, so a click still reaches the button. `no` and `yes` hand them
    // out for later swapping.
    engine::Button* tab =
        ui::MakeButton(parent, std::move(name), rect, Palette::White.WithAlpha(0.0f), "", std::move(onClick));
    GameObject* face = &tab->GetGameObject();
    engine::Image* unmarked = ui::MakeImage(face, "No", ui::Fill(), Palette::BackgroundLight);
    engine::Image* markedFace = ui::MakeImage(face, "Yes", ui::Fill(), Palette::Primary);
    unmarked->SetRaycastTarget(false);
    markedFace->SetRaycastTarget(false);
    unmarked->GetGameObject().SetActive(!marked);
    markedFace->GetGameObject().SetActive(marked);
    ui::MakeLocalText(face, "Label", ui::Fill(), labelKey, 46.0f, Palette::White,
                      engine::TextAnchor::MiddleCenter, true);
    no = &unmarked->GetGameObject();
    yes = &markedFace->GetGameObject();
    return tab;
}

}  // namespace

// Returns the picture, not the well. The picture is 16 units smaller in both directions, so the
// 264 x 144 area of a game tile leaves it 248 x 128, and it keeps its own proportions within that.
// Neither image blocks clicks on the button behind.
engine::Image* MenuSceneBuilder::GamePicture(GameObject* parent, const RectTransformDef& rect,
                                             std::string sprite) {
    ui::MakeImage(parent, "Well", rect, engine::Color::FromBytes(214, 226, 246))->SetRaycastTarget(false);
    RectTransformDef inner = rect;
    inner.sizeDelta -= glm::vec2(16.0f);
    engine::Image* icon = ui::MakeImage(parent, "Icon", inner, Palette::White, std::move(sprite));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    return icon;
}

// Places count from the top centre of the scroll content, so y is negative. Index 7 is column 2 of
// row 1: x is 0 and y is -(30 + 256 + 110) = -396.
RectTransformDef MenuSceneBuilder::TileRect(int index) {
    const int column = index % kTileColumns;
    const int row = index / kTileColumns;
    const float x = (static_cast<float>(column) - static_cast<float>(kTileColumns - 1) * 0.5f) *
                    (kTileSize.x + kTileGap.x);
    const float y =
        -(kTilePadding + static_cast<float>(row) * (kTileSize.y + kTileGap.y) + kTileSize.y * 0.5f);
    return ui::At({0.5f, 1}, {x, y}, kTileSize);
}

GameObject* MenuSceneBuilder::TileScroll(GameObject* screen, std::string name, const RectTransformDef& rect,
                                         int tileCount) {
    // The view catches drags that start between tiles too.
    engine::Image* view = ui::MakeImage(screen, std::move(name), rect, Palette::Ink.WithAlpha(0.25f));
    const float rows = TileRows(tileCount);
    // There is one gap fewer than rows, and padding at both ends: 40 tiles make 8 rows and 60 +
    // 1760 + 252 = 2072 units. The lowest tile then ends 30 units above the content's bottom edge.
    const float height = 2.0f * kTilePadding + rows * kTileSize.y + (rows - 1.0f) * kTileGap.y;
    // The content hangs from the view's top edge and takes its width, so extra rows only extend it
    // downwards. TileRect relies on that top edge.
    GameObject* content = ui::MakeGroup(&view->GetGameObject(), "Content",
                                        RectTransformDef{.anchorMin = {0, 1},
                                                         .anchorMax = {1, 1},
                                                         .pivot = {0.5f, 1},
                                                         .anchoredPosition = {0, 0},
                                                         .sizeDelta = {0, height}});
    view->GetGameObject().AddComponent<engine::ScrollRect>(
        engine::ScrollRectDef{.content = content->GetComponent<engine::RectTransform>(),
                              .movementType = engine::ScrollMovement::Elastic});
    return content;
}

engine::Button* MenuSceneBuilder::GameTile(GameObject* parent, std::string name, const RectTransformDef& rect,
                                           const MenuGame& game, std::function<void()> onClick) {
    engine::Button* tile =
        ui::MakeButton(parent, std::move(name), rect, Palette::Card, "", std::move(onClick));
    GameObject* face = &tile->GetGameObject();
    GamePicture(face, ui::Centered({0, 28}, {264, 144}), game.icon);
    ui::MakeLocalText(face, "Label", ui::At({0.5f, 0}, {0, 34}, {280, 54}), game.title, 38.0f, Palette::Ink,
                      engine::TextAnchor::MiddleCenter, true);
    return tile;
}

void MenuSceneBuilder::BuildGameList() {
    // The handlers capture this local pointer. Naming menu_ inside them would capture the builder,
    // which would then have to live as long as the buttons.
    MenuController* menu = menu_;
    GameObject* list = Screen("QuickGameList", {1, 0});
    menu_->Cam[MenuController::kQuickGameList] = list;
    Title(list, "MenuChooseGame");
    const std::vector<MenuGame>& games = MenuGames();
    GameObject* content =
        TileScroll(list, "GameScroll", ui::Centered({0, -70}, {1780, 860}), static_cast<int>(games.size()));
    for (size_t i = 0; i < games.size(); ++i) {
        const MenuGame& game = games[i];
        std::function<void()> onClick;
        if (game.HasMaps()) {
            onClick = [menu, screen = game.mapScreen] {
                menu->MapGameButton(screen);
            };
        } else {
            onClick = [menu, scene = game.scene] {
                menu->OneSceneGameButton(scene);
            };
        }
        GameTile(content, game.button, TileRect(static_cast<int>(i)), game, std::move(onClick));
    }
    BackButton(list, "BackToMain", [menu] { menu->BackToMain(); });
    BuildTutorial(list);
}

void MenuSceneBuilder::BuildTutorial(GameObject* list) {
    MenuController* menu = menu_;
    engine::Image* shade = ui::MakeImage(list, "TutorialCanvas", ui::Fill(), Palette::Shade, "");
    GameObject* overlay = &shade->GetGameObject();
    GameObject* card =
        &ui::MakeImage(overlay, "TutorialCard", ui::Centered({0, 0}, {1180, 680}), Palette::Card)
             ->GetGameObject();
    ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {1000, 100}), "MenuTutorialTitle", 68.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    // Four figures stand 100 units apart, from x -150 to 150: two coloured seats, then two bots in
    // a softer colour.
    for (int seat = 0; seat < 4; ++seat) {
        engine::Image* figure = ui::MakeImage(
            card, "Seat", ui::At({0.5f, 1}, {-150.0f + 100.0f * static_cast<float>(seat), -205}, {84, 84}),
            seat < 2 ? Palette::Primary : Palette::InkSoft, seat < 2 ? "SeatFigure" : "MenuIcon_Bot");
        figure->SetPreserveAspect(true);
        figure->SetRaycastTarget(false);
    }
    ui::MakeLocalText(card, "Text", ui::Centered({0, -30}, {1020, 220}), "MenuTutorialText", 44.0f,
                      Palette::InkSoft);
    ui::MakeButton(
        card, "TutorialOkButton", ui::At({0.5f, 0}, {0, 110}, {420, 150}), Palette::Good, "ButtonOk",
        [menu] { menu->TutorialOkButton(); }, 60.0f);
    overlay->SetActive(false);
    menu_->TutorialCanvas = overlay;
}

void MenuSceneBuilder::BuildMapScreens() {
    menu_->GameModeRaceNo.resize(2);
    menu_->GameModeRaceYes.resize(2);
    menu_->GameModeTankNo.resize(3);
    menu_->GameModeTankYes.resize(3);
    menu_->TankMaps.resize(3);
    for (const MenuGame& game : MenuGames()) {
        if (game.HasMaps()) {
            BuildMapScreen(game);
        }
    }
}

void MenuSceneBuilder::BuildMapScreen(const MenuGame& game) {
    MenuController* menu = menu_;
    // The name takes what follows the icon's first underscore: GameIcon_X gives MapsX. Without an
    // underscore, npos + 1 wraps to 0 and the whole icon name is used. The map screen number also
    // sets the cell, so games with different numbers never share a place.
    GameObject* screen = Screen("Maps" + game.icon.substr(game.icon.find('_') + 1), {4, game.mapScreen});
    menu_->Cam[static_cast<size_t>(game.mapScreen)] = screen;
    Title(screen, game.title);
    // Three map lists mark the tank game, with one list for each mode. The other games lay out
    // only their first list.
    if (game.maps.size() == 3) {
        BuildTankTabs(screen, game);
    } else if (game.button == "RaceGameButton") {
        BuildRaceTabs(screen);
        MapGrid(screen, game.maps.front(), game, menu, -130.0f);
    } else {
        ui::MakeLocalText(screen, "Subtitle", ui::At({0.5f, 1}, {0, -200}, {1200, 80}), "MenuChooseMap",
                          48.0f, Palette::White.WithAlpha(0.85f));
        MapGrid(screen, game.maps.front(), game, menu, -60.0f);
    }
    BackButton(screen, "BackToPlayers", [menu] { menu->BackToPlayers(); });
}

// Both tabs stand over the single grid that BuildMapScreen lays out after them, and the first one
// starts marked.
void MenuSceneBuilder::BuildRaceTabs(GameObject* screen) {
    MenuController* menu = menu_;
    Tab(
        screen, "GameMode1Race", ui::At({0.5f, 1}, {-250, -250}, {460, 120}), "MenuRaceLaps",
        [menu] { menu->GameMode1Race(); }, true, menu_->GameModeRaceNo[0], menu_->GameModeRaceYes[0]);
    Tab(
        screen, "GameMode2Race", ui::At({0.5f, 1}, {250, -250}, {460, 120}), "MenuRaceElimination",
        [menu] { menu->GameMode2Race(); }, false, menu_->GameModeRaceNo[1], menu_->GameModeRaceYes[1]);
}

void MenuSceneBuilder::BuildTankTabs(GameObject* screen, const MenuGame& game) {
    MenuController* menu = menu_;
    // Tab 1 shows the last-standing maps, tab 2 the deathmatch maps, tab 3 the flag maps.
    struct TankTab {
        const char* name;
        const char* label;
        void (MenuController::*handler)();
    };
    const TankTab tabs[] = {{"GameMode1Tank", "MenuTankLastStanding", &MenuController::GameMode1Tank},
                            {"GameMode2Tank", "MenuTankDeathmatch", &MenuController::GameMode2Tank},
                            {"GameMode3Tank", "MenuTankFlag", &MenuController::GameMode3Tank}};
    for (int i = 0; i < 3; ++i) {
        const TankTab& tab = tabs[i];
        Tab(
            screen, tab.name, ui::At({0.5f, 1}, {-560.0f + 560.0f * static_cast<float>(i), -250}, {520, 120}),
            tab.label, [menu, handler = tab.handler] { (menu->*handler)(); }, i == 0,
            menu_->GameModeTankNo[static_cast<size_t>(i)], menu_->GameModeTankYes[static_cast<size_t>(i)]);
    }
    // This order follows game.maps and TankMaps, not the tabs: the flag maps are at index 1 but
    // belong to tab 3, and the deathmatch maps are at index 2 but belong to tab 2. A tab's
    // position must not be used to look up its list.
    const char* listNames[] = {"TankMapsLastStanding", "TankMapsFlag", "TankMapsDeathmatch"};
    for (int list = 0; list < 3; ++list) {
        GameObject* maps = ui::MakeGroup(screen, listNames[list], ui::Fill());
        MapGrid(maps, game.maps[static_cast<size_t>(list)], game, menu, -150.0f);
        // The list left active must match the tab that starts marked, which is the first.
        maps->SetActive(list == kTankLastStanding);
        menu_->TankMaps[static_cast<size_t>(list)] = maps;
    }
}

}  // namespace shell
