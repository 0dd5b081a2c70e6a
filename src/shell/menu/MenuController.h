#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace shell {

class CheckForAchieves;

// The menu hub (build index 1). Its screens are scene objects of which exactly one is shown; the
// shared background moves to the shown screen's position. The controller records the choice the
// next scene plays — the way to play ("IsCups"), the people at the screen ("PlayerNumers") and
// whether bots fill the empty seats ("NeedBot") — and loads the chosen scene by name as soon as
// the choice is complete. Every visit starts by clearing the last choice and any tournament in
// progress, and saves the backup 2.5 s in.
class MenuController : public engine::Component {
public:
    engine::Ref<engine::Button> VSCupButton;
    engine::Ref<engine::Image> VScupImg;
    engine::Ref<shell::CheckForAchieves> CheckForAchieves;
    int MyAchieveNum = 0;
    engine::ObjectRef BackgroundCanvas;
    engine::ObjectRef AdventureBotsCamera;
    engine::ObjectRef AdventurePlayers;
    engine::ObjectRef AdventureMap;
    engine::ObjectRef TutorialCanvas;
    engine::ObjectRef NewSticker;
    engine::ObjectRef FirstCamera;
    engine::ObjectRef TournamentPlayers;
    // 0 quick-game list, 1 seat count, 5 tournament kinds, 2-4 and 6-18 the map screens.
    std::vector<engine::ObjectRef> Cam;
    engine::ObjectRef BotsCam;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBack;
    engine::ObjectRef CustomCamera;
    engine::ObjectRef AchiveCamera;
    std::vector<engine::ObjectRef> GameModeRaceNo;
    std::vector<engine::ObjectRef> GameModeRaceYes;
    std::vector<engine::ObjectRef> GameModeTankNo;
    std::vector<engine::ObjectRef> GameModeTankYes;
    std::vector<engine::ObjectRef> TankMaps;
    engine::ObjectRef RandomCamera;
    engine::ObjectRef RandomTanksCamera;
    engine::ObjectRef BigTournamentCamera;
    engine::ObjectRef BigTournamentGamesCamera;
    engine::ObjectRef VSTournamentCamera;

    static constexpr int kQuickGameList = 0;
    static constexpr int kSeatCount = 1;
    static constexpr int kTournamentKinds = 5;
    static constexpr int kScreenCount = 19;
    static constexpr float kSaveDelay = 2.5f;
    // Deleted in this order each time the menu opens: the last choice and any tournament.
    static constexpr std::array<std::string_view, 14> kClearedKeys = {"NeedBot",
                                                                      "PlayerNumers",
                                                                      "GameMode",
                                                                      "RedPlayerCount",
                                                                      "BluePlayerCount",
                                                                      "GreenPlayerCount",
                                                                      "YellowPlayerCount",
                                                                      "RedNewCount",
                                                                      "BlueNewCount",
                                                                      "GreenNewCount",
                                                                      "YellowNewCount",
                                                                      "IsBigTournament",
                                                                      "TournamentLevelCount",
                                                                      "IsCups"};

    void Awake() override;
    void Start() override;

    // Moves the background to the position of the screen being shown.
    void BGpos();

    // Main screen.
    void QuiqGameButton();
    void AdventureButton();
    void TournamentButton();
    void AchivScreen();
    void AchivScreenBack();
    void CustomScreen();
    void CustomScreenBack();
    void BackToMain();
    void TutorialOkButton();

    // Seat count and bots of the quick game and the tournament.
    void Player1();
    void Player2();
    void Player3();
    void Player4();
    void NeedBotYes();
    void NeedBotNo();

    // Board game.
    void AdventurePlayer1();
    void AdventurePlayer2();
    void AdventurePlayer3();
    void AdventurePlayer4();
    void AdventureNeedBotYes();
    void AdventureNeedBotNo();
    void AdventureMap1();
    void AdventureMap2();
    void AdventureBackToPlayer();
    void AdventureBackToMain();

    // Tournament kinds and their screens.
    void TournamentRandom();
    void TournamentTanksRandom();
    void TournamentBigButton();
    // The buttons "x5", "x7" and "x9".
    void X5();
    void X7();
    void X9();
    void BackToTournaments();
    void TournamentVSButton();
    void BackToTournamentsVS();
    void TournamentBackToPlayers();
    void TournamentPlayerBackToMain();

    // Game buttons: a game with one scene records it, a game with maps its map screen; each map
    // button loads its scene.
    void OneSceneGameButton(const std::string& sceneName);
    void MapGameButton(int mapScreen);
    void MapButton(const std::string& sceneName);
    void GameMode1Race();
    void GameMode2Race();
    void GameMode1Tank();
    void GameMode2Tank();
    void GameMode3Tank();
    void BackToMainMenu();
    void BackToPlayers();

    // The screen switch, for buttons whose wiring is scene data (the back buttons of the bot
    // questions and of the tournament sub-screens).
    void ShowScreen(const engine::ObjectRef& screen);
    void HideScreen(const engine::ObjectRef& screen);
    void PlayClick();
    void PlayBackClick();

private:
    engine::Routine SaveMyData();
    void OneOrFourPlayers(int players);
    void TwoOrThreePlayers(int players);
    void ChoiceComplete(const engine::ObjectRef& shownScreen);
    void VersusAvailable(bool available);
    void AdventureSeats(int players);
    void BigGamesCount(int games);
    void MarkTab(std::vector<engine::ObjectRef>& yes, std::vector<engine::ObjectRef>& no, int tab);
    void ShowTankMaps(int list);
    const engine::ObjectRef& Screen(int index) const;

    const engine::Color BlackColor = engine::Color::FromBytes(0, 0, 0, 40);
    const engine::Color WhiteColor = engine::Color::FromBytes(255, 255, 255, 255);
    glm::vec3 NewBGpos{0.0f};
    int GameNum = 0;
    bool needMap = false;
    engine::Ref<engine::AudioSource> Source;
    std::string LevelName;
};

}  // namespace shell
