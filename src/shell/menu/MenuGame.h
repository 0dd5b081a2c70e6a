#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// One button of a map screen and the scene it loads.
struct MapButton {
    std::string name;  // the button's object name ("RunMap1")
    std::string scene;
};

// One game of the quick-game list: its button, picture and title, and what it leads to. A game
// with one scene loads it once the seats are chosen; a game with maps opens its map screen.
struct MenuGame {
    std::string button;  // the handler's name, which is also the button's object name
    std::string icon;    // sprite id of its picture
    std::string title;   // strings-table key
    std::string scene;   // one-scene games only
    int mapScreen = 0;   // map games: the screen's index in the menu's screen list
    // Map games: the map buttons, one list per mode tab (only the tanks have three).
    std::vector<std::vector<MapButton>> maps;

    bool HasMaps() const { return mapScreen != 0; }
    // The first scene it can load, for pickers that take one scene per game.
    const std::string& FirstScene() const { return HasMaps() ? maps.front().front().scene : scene; }
    // The title in the stored "Language".
    std::string LocalTitle() const;
};

// The forty games in the order of the quick-game list: the arena games first, then the vehicle,
// shooting, arcade and skill games.
const std::vector<MenuGame>& MenuGames();
// The game one of whose buttons loads this scene, or nullptr.
const MenuGame* FindMenuGameByScene(std::string_view scene);

// The tank screen's three lists, by their index in the tank map lists.
inline constexpr int kTankLastStanding = 0;
inline constexpr int kTankFlag = 1;
inline constexpr int kTankDeathmatch = 2;

// A text of the strings table in the stored "Language" (English when it names none).
std::string LocalString(std::string_view key);

}  // namespace shell
