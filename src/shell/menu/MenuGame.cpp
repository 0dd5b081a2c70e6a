/*
 * Holds the table of games with their buttons, icons, title keys and scenes, and answers lookups
 * in it. BuildList fills the table through OneScene and WithMaps: an entry has either its own
 * scene or a map screen with lists of map buttons. MenuGames builds it on first use and keeps it,
 * which lets FindMenuGameByScene hand out pointers into it. Titles are stored as keys, and
 * LocalString turns them into text for the language set at the time of the call.
 */
#include "shell/menu/MenuGame.h"

#include "engine/core/Services.h"
#include "shell/text/StringTable.h"

namespace shell {

namespace {

// Index of the language LocalString falls back to.
constexpr int kEnglish = 1;

// `icon` is given without its prefix: "KnightsGame" becomes "GameIcon_KnightsGame". mapScreen 0
// cannot be mistaken for a map screen, since Cam[0] is the quick-game list.
MenuGame OneScene(std::string button, std::string icon, std::string title, std::string scene) {
    return MenuGame{.button = std::move(button),
                    .icon = "GameIcon_" + std::move(icon),
                    .title = std::move(title),
                    .scene = std::move(scene),
                    .mapScreen = 0,
                    .maps = {}};
}

// Buttons `prefix`1.. `prefix`n loading `scenePrefix`1.. `scenePrefix`n.
std::vector<MapButton> Numbered(const std::string& prefix, const std::string& scenePrefix, int count) {
    std::vector<MapButton> buttons;
    // Numbers start at 1: "RaceButton", "RaceMap" and 8 give RaceButton1 with RaceMap1 up to
    // RaceButton8 with RaceMap8. A count of 0 gives an empty list.
    for (int i = 1; i <= count; ++i) {
        buttons.push_back({prefix + std::to_string(i), scenePrefix + std::to_string(i)});
    }
    return buttons;
}

// `scene` stays empty because the map buttons name the scenes. The given list becomes the single
// entry of `maps`; BuildList widens that for the tanks.
MenuGame WithMaps(std::string button, std::string icon, std::string title, int screen,
                  std::vector<MapButton> maps) {
    return MenuGame{.button = std::move(button),
                    .icon = "GameIcon_" + std::move(icon),
                    .title = std::move(title),
                    .scene = {},
                    .mapScreen = screen,
                    .maps = {std::move(maps)}};
}

std::vector<MenuGame> BuildList() {
    MenuGame tanks = WithMaps("TankGameButton", "Tank", "GameTanks", 3, {});
    // Replaces the one empty list from WithMaps with three, one for each tank mode. The kTank
    // constants index them directly, so they must stay below 3; a fourth mode needs a larger count
    // here.
    tanks.maps.assign(3, {});
    tanks.maps[kTankLastStanding] = Numbered("TankButton", "TankMap", 14);
    tanks.maps[kTankFlag] = Numbered("TankButtonFlag", "TankFlag", 6);
    tanks.maps[kTankDeathmatch] = Numbered("TankButtonDeath", "TankDeathmatch", 6);
    // The number in a WithMaps entry is its screen's index in MenuController::Cam, so it has to
    // agree with the order in the scene. The entries use 2-4 and 6-18 once each; 0, 1 and 5 belong
    // to the quick-game list, the seat count and the tournament kinds.
    return {
        OneScene("KnightsGameButton", "KnightsGame", "GameKnights", "KnightsGame"),
        WithMaps("SoccerGameButton", "Soccer", "GameSoccer", 17,
                 {{"SoccerButton1", "Soccer"}, {"SoccerButton2", "Soccer2"}}),
        WithMaps("BasketballGameButton", "BasketBall", "GameBasketball", 12,
                 {{"BasketBallButton1", "BasketBall"}, {"BasketBallButton2", "BasketBall2"}}),
        OneScene("PoolGameButton", "PoolGame", "GameUfo", "PoolGame"),
        OneScene("MagniteGameButton", "MagnetGame", "GameMagnet", "MagnetGame"),
        WithMaps("SumoGameButton", "Sumo", "GameSumo", 8,
                 {{"SumoButton1", "Sumo"}, {"SumoButton2", "Sumo2"}}),
        OneScene("HammerGameButton", "HammerGame", "GameHammer", "HammerGame"),
        OneScene("SnowBallGameButton", "SnowBallGame", "GameSnowball", "SnowBallGame"),
        tanks,
        WithMaps("RaceGameButton", "Race", "GameRace", 4, Numbered("RaceButton", "RaceMap", 8)),
        // The run game's first map is the scene "SampleScene".
        WithMaps("WispinRun", "Run", "GameRun", 2,
                 {{"RunMap1", "SampleScene"},
                  {"RunMap2", "RunMap2"},
                  {"RunMap3", "RunMap3"},
                  {"RunMap4", "RunMap4"}}),
        WithMaps("BumperGameButton", "Bumpercar", "GameBumper", 7,
                 {{"BumperButton1", "Bumpercar"}, {"BumperButton2", "Bumpercar2"}}),
        // The first boat button loads the second boat scene.
        WithMaps("BoatGameButton", "BoatGame", "GameBoats", 16,
                 {{"BoatButton1", "BoatGame2"}, {"BoatButton2", "BoatGame"}}),
        WithMaps("DesertGameButton", "DesertGame", "GameDesert", 13,
                 {{"DesertButton1", "DesertGame"}, {"DesertButton2", "DesertGame2"}}),
        OneScene("SnowGameButton", "SnowGame", "GameSnow", "SnowGame"),
        WithMaps("SeaBattleGameButton", "SeaBattle", "GameSeaBattle", 9,
                 {{"SeaButton1", "SeaBattle"}, {"SeaButton2", "SeaBattle2"}}),
        WithMaps("RocketGameButton", "RocketGame", "GameRocket", 18,
                 {{"RocketButton1", "RocketGame"}, {"RocketButton2", "RocketGame2"}}),
        OneScene("PlaneGameButton", "PlaneGame", "GamePlane", "PlaneGame"),
        OneScene("WildGameButton", "WestGame", "GameWest", "WestGame"),
        OneScene("BombGameButton", "BomberGame", "GameBomber", "BomberGame"),
        OneScene("ZombieGameButton", "ZombieGame", "GameZombie", "ZombieGame"),
        OneScene("PaintGameButton", "PaintGame", "GamePaint", "PaintGame"),
        WithMaps("NinjaGameButton", "Ninja", "GameNinja", 11,
                 {{"NinjaButton1", "Ninja"}, {"NinjaButton2", "Ninja2"}}),
        OneScene("ChickenGameButton", "ChikkenGame", "GameChicken", "ChikkenGame"),
        WithMaps("BankGameButton", "BankGame", "GameBank", 15,
                 {{"BankButton1", "BankGame"}, {"BankButton2", "BankGame2"}}),
        OneScene("BoxGameButton", "BoxGame", "GameBox", "BoxGame"),
        OneScene("DinoGameButton", "DinoGame", "GameDino", "DinoGame"),
        OneScene("CandyGameButton", "CandyGame", "GameCandy", "CandyGame"),
        WithMaps("GhostGameButton", "Ghost", "GameGhost", 6,
                 {{"GhostButton1", "Ghost"}, {"GhostButton2", "Ghost2"}, {"GhostButton3", "Ghost3"}}),
        WithMaps("ColorGameButton", "ColorDash", "GameColorDash", 14,
                 {{"ColorButton1", "ColorDash"}, {"ColorButton2", "ColorDash2"}}),
        OneScene("PieGameButton", "PieGame", "GamePie", "PieGame"),
        OneScene("BlockGameButton", "BlockGame", "GameBlock", "BlockGame"),
        OneScene("PrisonGameButton", "PrisonGame", "GamePrison", "PrisonGame"),
        OneScene("WitchGameButton", "WitchGame", "GameWitch", "WitchGame"),
        OneScene("RythmGameButton", "RythmGame", "GameRhythm", "RythmGame"),
        OneScene("FishingGameButton", "FishingGame", "GameFishing", "FishingGame"),
        OneScene("KitchenGameButton", "KitchenGame", "GameKitchen", "KitchenGame"),
        OneScene("VillagenGameButton", "VillageGame", "GameVillage", "VillageGame"),
        OneScene("MusicGameButton", "MusicGame", "GameMusic", "MusicGame"),
        WithMaps("FunGameButton", "FunGame", "GameFun", 10,
                 {{"FunButton1", "FunGame"}, {"FunButton2", "FunGame2"}}),
    };
}

}  // namespace

std::string MenuGame::LocalTitle() const {
    return LocalString(title);
}

const std::vector<MenuGame>& MenuGames() {
    // Built on the first call and kept until the program ends. Nothing changes the vector
    // afterwards, so references and pointers to its games stay valid.
    static const std::vector<MenuGame> games = BuildList();
    return games;
}

// Finds the game a scene belongs to, by its own scene or by one of its maps: "KnightsGame" matches
// directly, while "TankFlag3" is found in the flag list and gives the tanks entry. The result does
// not tell which map matched. A scene outside the table, such as "BoardGame", gives nullptr, so
// callers must check.
const MenuGame* FindMenuGameByScene(std::string_view scene) {
    for (const MenuGame& game : MenuGames()) {
        if (game.scene == scene) {
            return &game;
        }
        for (const std::vector<MapButton>& list : game.maps) {
            for (const MapButton& map : list) {
                if (map.scene == scene) {
                    return &game;
                }
            }
        }
    }
    return nullptr;
}

std::string LocalString(std::string_view key) {
    // Read anew on each call, so a change of language shows the next time a text is fetched; text
    // already fetched does not change.
    const std::string language = engine::Settings::GetString("Language");
    const auto& names = LanguageNames();
    for (int index = 0; index < kLanguageCount; ++index) {
        if (names[static_cast<size_t>(index)] == language) {
            // The position in LanguageNames doubles as the language index of the string table, so
            // the two orders must agree.
            return StringTable::Game().Get(key, index);
        }
    }
    // Reached when the stored name equals none of the known ones.
    return StringTable::Game().Get(key, kEnglish);
}

}  // namespace shell
