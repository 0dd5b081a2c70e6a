/*
 * Builds the tournament screens of the menu: the random cup, the big-tournament picker and the
 * versus picker. MenuTournamentPanels hands the three builders to the menu, which calls them with
 * the screen to fill. Each builder adds its script to that screen first, then creates the widgets
 * and stores references to them in the script's fields. The two pickers share the row of picked
 * games and the grid of tiles, and differ in what a tile does when pressed. Tiles work with rows
 * of the mini-game table, so each menu game has to appear in that table.
 */
#include "modes/tournament/TournamentPanels.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "modes/tournament/BigTournament.h"
#include "modes/tournament/CaseScript.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "modes/tournament/RandomBigTournament.h"
#include "modes/tournament/VsTournamentScript.h"
#include "shell/menu/MenuGame.h"
#include "shell/menu/MenuSceneBuilder.h"
#include "shell/ui/UiKit.h"

namespace modes {

namespace {

using engine::GameObject;
using shell::MenuSceneBuilder;
using shell::ui::Palette;

// The row of the mini-game table that plays a game of the menu.
int TableRowOf(const shell::MenuGame& game) {
    // A row can list several scenes, one for each map, so the whole row is searched and not just
    // its front. The menu game is known by its first scene.
    for (int row = 0; row < MiniGameSceneTable::kRows; ++row) {
        for (const std::string& scene : MiniGameSceneTable::Row(row)) {
            if (scene == game.FirstScene()) {
                return row;
            }
        }
    }
    // If the assertion does not stop the program, the tile falls back to the first row.
    ENGINE_ASSERT(false, "a game of the menu is missing from the mini-game table");
    return 0;
}

void BuildRandomCup(GameObject* screen, bool tanks) {
    auto* source = screen->AddComponent<engine::AudioSource>();
    auto* cup = screen->AddComponent<CaseScript>();
    cup->IsTanks = tanks;
    cup->Source = source;
    cup->ScrollSound = engine::AudioClips::Get("spin");
    cup->OpenSound = engine::AudioClips::Get("open");
    // The script has three separate fields, so an array of pointers to them lets one loop fill
    // them by slot.
    engine::ObjectRef* levels[] = {&cup->Level1, &cup->Level2, &cup->Level3};
    for (int slot = 0; slot < 3; ++slot) {
        // The card centres are at -540, 0 and 540. With a width of 480 this leaves 60 units
        // between neighbours.
        engine::Image* card = shell::ui::MakeImage(
            screen, "Level" + std::to_string(slot + 1),
            shell::ui::Centered({-540.0f + 540.0f * static_cast<float>(slot), -20}, {480, 440}),
            Palette::Card);
        MenuSceneBuilder::GamePicture(&card->GetGameObject(), shell::ui::Centered({0, 50}, {380, 270}),
                                      tanks ? "GameIcon_Tank" : "GameIcon_KnightsGame");
        shell::ui::MakeText(&card->GetGameObject(), "Title", shell::ui::At({0.5f, 0}, {0, 70}, {440, 80}),
                            "?", 50.0f, Palette::Ink, engine::TextAnchor::MiddleCenter, true);
        *levels[slot] = &card->GetGameObject();
    }
    shell::ui::MakeLocalText(screen, "Drawing", shell::ui::At({0.5f, 0}, {0, 130}, {1200, 90}),
                             "MenuCupDrawing", 52.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
}

// A picker's sounds, the picked games' slots under the title, the count beside them and the
// clear button.
void BuildPickedRow(GameObject* screen, GamePicker* picker, const std::string& clearName) {
    picker->Source = screen->AddComponent<engine::AudioSource>();
    picker->ButtonSound = engine::AudioClips::Get("click");
    picker->ButtonSoundBack = engine::AudioClips::Get("click_back");
    // The number of slots comes from the picker's own list, so that list must have its full size
    // before this runs.
    const int slots = static_cast<int>(picker->Levelname.size());
    for (int slot = 0; slot < slots; ++slot) {
        // Centres the row for whatever number of slots there is: three slots stand at -136, 0 and
        // 136.
        const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) * 0.5f) * 136.0f;
        engine::Image* image =
            shell::ui::MakeImage(screen, "Slot" + std::to_string(slot + 1),
                                 shell::ui::At({0.5f, 1}, {x, -235}, {120, 120}), Palette::White, "PickSlot");
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        picker->Slots.emplace_back(image);
    }
    picker->CountText =
        shell::ui::MakeText(screen, "PickCount", shell::ui::At({0.5f, 1}, {770, -235}, {220, 110}), "0",
                            64.0f, Palette::Gold, engine::TextAnchor::MiddleCenter, true);
    // The button keeps a plain pointer to the picker. Both belong to the same screen, so neither
    // should be removed without the other.
    shell::ui::MakeButton(screen, clearName, shell::ui::At({1, 1}, {-190, -95}, {300, 140}), Palette::Danger,
                          "MenuClear", [picker] { picker->ClearLevels(); });
}

// Makes one tile for each game of the menu. `choose` is called with the game's table row, and each
// tile holds its own copy of it, so whatever it captures must live as long as the tiles.
template <class Choose>
void BuildPickGrid(GameObject* screen, const std::string& prefix, Choose choose) {
    const std::vector<shell::MenuGame>& games = shell::MenuGames();
    GameObject* content =
        MenuSceneBuilder::TileScroll(screen, prefix + "Scroll", shell::ui::Centered({0, -150}, {1780, 700}),
                                     static_cast<int>(games.size()));
    for (size_t i = 0; i < games.size(); ++i) {
        const shell::MenuGame& game = games[i];
        // The row is looked up once while building, so a press does no search and a missing game
        // shows up as soon as the screen opens.
        const int row = TableRowOf(game);
        // The tile is named after the icon's part behind the underscore: "GameIcon_Tank" gives
        // "BigPickTank". An icon without an underscore keeps its whole name, because npos + 1
        // wraps to 0.
        MenuSceneBuilder::GameTile(content, prefix + game.icon.substr(game.icon.find('_') + 1),
                                   MenuSceneBuilder::TileRect(static_cast<int>(i)), game,
                                   [choose, row] { choose(row); });
    }
}

// The draw of a whole list of `games`: a card over the grid whose pictures land one by one.
void BuildRandomGroup(GameObject* screen, BigTournament* picker, int games) {
    // The card has the same rectangle as the grid's scroll area, so it covers the grid completely.
    GameObject* group = &shell::ui::MakeImage(screen, "BigRandomDraw" + std::to_string(games),
                                              shell::ui::Centered({0, -150}, {1780, 700}), Palette::Card)
                             ->GetGameObject();
    auto* draw = group->AddComponent<RandomBigTournament>();
    draw->BigTournament = picker;
    draw->Source = group->AddComponent<engine::AudioSource>();
    draw->ScrollSound = engine::AudioClips::Get("spin");
    draw->ScrollOpen = engine::AudioClips::Get("open");
    shell::ui::MakeLocalText(group, "Drawing", shell::ui::At({0.5f, 1}, {0, -110}, {1400, 100}),
                             "MenuCupDrawing", 62.0f, Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    constexpr float kSpacing = 190.0f;
    for (int game = 0; game < games; ++game) {
        // Nine pictures run from -760 to 760, which with their width of 170 still fits the 1780
        // wide card. Five run from -380 to 380.
        const float x = (static_cast<float>(game) - static_cast<float>(games - 1) * 0.5f) * kSpacing;
        engine::Image* image =
            shell::ui::MakeImage(group, "Draw" + std::to_string(game + 1),
                                 shell::ui::Centered({x, -40}, {170, 170}), Palette::White, "PickSlot");
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        draw->LevelImg.emplace_back(image);
    }
    group->SetActive(false);
    // Lengths 5, 7 and 9 map to entries 0, 1 and 2. The formula holds for these odd lengths only:
    // 6 would land on entry 0 as well.
    picker->RandomGroup[static_cast<size_t>((games - 5) / 2)] = group;
}

void BuildBigTournament(GameObject* screen) {
    auto* picker = screen->AddComponent<BigTournament>();
    BuildPickedRow(screen, picker, "BigClear");
    // A game with maps plays one of them, drawn at each pick.
    BuildPickGrid(screen, "BigPick", [picker](int row) {
        // The check comes before Resolve, so no map is drawn for a pick that cannot be taken.
        if (picker->CanPick()) {
            picker->Pick(MiniGameSceneTable::Resolve(row));
        }
    });
    shell::ui::MakeButton(screen, "BigRandom", shell::ui::At({1, 1}, {-520, -95}, {320, 140}), Palette::Good,
                          "MenuDrawAll", [picker] { picker->Random(); });
    for (int games : {5, 7, 9}) {
        BuildRandomGroup(screen, picker, games);
    }
}

void BuildVersus(GameObject* screen) {
    auto* picker = screen->AddComponent<VsTournamentScript>();
    BuildPickedRow(screen, picker, "VsClear");
    // Versus picks play the game's first map, never a drawn one.
    BuildPickGrid(screen, "VsPick",
                  [picker](int row) { picker->Pick(MiniGameSceneTable::Row(row).front()); });
}

}  // namespace

shell::MenuModePanels MenuTournamentPanels() {
    // The same random-cup builder serves both the game cup and the tank cup, told apart by its
    // `tanks` argument.
    return shell::MenuModePanels{
        .randomCup = BuildRandomCup, .bigTournament = BuildBigTournament, .versus = BuildVersus};
}

}  // namespace modes
