/*
 * Carries a choice from a game button through seats and bots to a loaded scene. The game button
 * comes first: it leaves either a scene name in LevelName or a screen index in GameNum, with
 * needMap telling which one counts. The seat and bot handlers store their answers in
 * engine::Settings and end in ChoiceComplete, which acts on those fields; the tournament shares
 * this path. The board game has its own screens and goes from its map buttons straight to a scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MenuPicker.h"

// The seat, bot, board-game and tournament flows of the menu, and its game and map buttons.
namespace shell {

void MenuController::Player1() {
    OneOrFourPlayers(1);
}

void MenuController::Player2() {
    TwoOrThreePlayers(2);
}

void MenuController::Player3() {
    TwoOrThreePlayers(3);
}

void MenuController::Player4() {
    OneOrFourPlayers(4);
}

void MenuController::OneOrFourPlayers(int players) {
    PlayClick();
    // The same seat handlers serve the tournament and the quick game, so both seat screens get
    // hidden, whichever of them was showing.
    HideScreen(TournamentPlayers);
    engine::Settings::SetInt("PlayerNumers", players);
    ChoiceComplete(Screen(kSeatCount));
    // Undoes an earlier no to bots: two players without bots dim the versus button, and going back
    // to pick four must bring it back.
    VersusAvailable(true);
}

void MenuController::TwoOrThreePlayers(int players) {
    PlayClick();
    HideScreen(TournamentPlayers);
    engine::Settings::SetInt("PlayerNumers", players);
    HideScreen(Screen(kSeatCount));
    // The choice is still open here; NeedBotYes or NeedBotNo finishes it and passes BotsCam as the
    // screen to hide.
    ShowScreen(BotsCam);
}

void MenuController::NeedBotYes() {
    PlayClick();
    engine::Settings::SetInt("NeedBot", 1);
    VersusAvailable(true);
    ChoiceComplete(BotsCam);
}

void MenuController::NeedBotNo() {
    PlayClick();
    engine::Settings::SetInt("NeedBot", 0);
    // The versus tournament needs all four seats filled.
    VersusAvailable(false);
    ChoiceComplete(BotsCam);
}

// Seats and bots are chosen: a game with maps (or the tournament) shows its next screen, a game
// with one scene loads it.
void MenuController::ChoiceComplete(const engine::ObjectRef& shownScreen) {
    // GameNum is an index into Cam: 5 after TournamentButton, otherwise the number MapGameButton
    // was given. LevelName matters only in the other branch, where OneSceneGameButton has set it.
    if (needMap) {
        HideScreen(shownScreen);
        ShowScreen(Screen(GameNum));
    } else {
        engine::SceneManager::LoadScene(LevelName);
    }
}

void MenuController::VersusAvailable(bool available) {
    if (VScupImg.IsValid()) {
        VScupImg->SetColor(available ? WhiteColor : BlackColor);
    }
    if (VSCupButton.IsValid()) {
        VSCupButton->SetInteractable(available);
    }
}

void MenuController::AdventurePlayer1() {
    AdventureSeats(1);
}

void MenuController::AdventurePlayer2() {
    AdventureSeats(2);
}

void MenuController::AdventurePlayer3() {
    AdventureSeats(3);
}

void MenuController::AdventurePlayer4() {
    AdventureSeats(4);
}

void MenuController::AdventureSeats(int players) {
    PlayClick();
    engine::Settings::SetInt("PlayerNumers", players);
    // One and four players skip the bot question, as in OneOrFourPlayers; two and three get it
    // first.
    ShowScreen(players == 1 || players == 4 ? AdventureMap : AdventureBotsCamera);
    HideScreen(AdventurePlayers);
}

void MenuController::AdventureNeedBotYes() {
    PlayClick();
    engine::Settings::SetInt("NeedBot", 1);
    HideScreen(AdventureBotsCamera);
    ShowScreen(AdventureMap);
}

void MenuController::AdventureNeedBotNo() {
    PlayClick();
    engine::Settings::SetInt("NeedBot", 0);
    HideScreen(AdventureBotsCamera);
    ShowScreen(AdventureMap);
}

void MenuController::AdventureMap1() {
    PlayClick();
    // Stored before the load is requested, so the board scene can read the map number from its
    // start.
    engine::Settings::SetInt("AdventureMap", 1);
    engine::SceneManager::LoadScene("BoardGame");
}

void MenuController::AdventureMap2() {
    PlayClick();
    engine::Settings::SetInt("AdventureMap", 2);
    engine::SceneManager::LoadScene("BoardGame2");
}

// An earlier yes to bots survives going back to the seat count.
void MenuController::AdventureBackToPlayer() {
    PlayBackClick();
    HideScreen(AdventureMap);
    ShowScreen(AdventurePlayers);
}

void MenuController::AdventureBackToMain() {
    PlayBackClick();
    ShowScreen(FirstCamera);
    HideScreen(AdventurePlayers);
    // Takes back the 2 that AdventureButton stored, as the player has left the board game.
    engine::Settings::SetInt("IsCups", 0);
}

void MenuController::TournamentRandom() {
    PlayClick();
    HideScreen(Screen(kTournamentKinds));
    ShowScreen(RandomCamera);
}

void MenuController::TournamentTanksRandom() {
    PlayClick();
    HideScreen(Screen(kTournamentKinds));
    ShowScreen(RandomTanksCamera);
}

void MenuController::TournamentBigButton() {
    PlayClick();
    HideScreen(Screen(kTournamentKinds));
    ShowScreen(BigTournamentGamesCamera);
}

void MenuController::X5() {
    BigGamesCount(5);
}

void MenuController::X7() {
    BigGamesCount(7);
}

void MenuController::X9() {
    BigGamesCount(9);
}

void MenuController::BigGamesCount(int games) {
    PlayClick();
    HideScreen(BigTournamentGamesCamera);
    ShowScreen(BigTournamentCamera);
    engine::Settings::SetInt("BigGamesCount", games);
}

// Leaving the picker drops its picks, so the next visit starts from the first game.
void MenuController::BackToTournaments() {
    PlayBackClick();
    ShowScreen(Screen(kTournamentKinds));
    HideScreen(BigTournamentCamera);
    if (BigTournamentCamera.IsValid()) {
        // The picker is looked up on the screen object itself; if the screen carries none, only
        // the screens change.
        if (auto* picker = BigTournamentCamera->GetComponent<MenuPicker>()) {
            picker->DropPicks();
        }
    }
}

void MenuController::TournamentVSButton() {
    PlayClick();
    HideScreen(Screen(kTournamentKinds));
    ShowScreen(VSTournamentCamera);
    engine::Settings::SetInt("IsCups", 3);
}

void MenuController::BackToTournamentsVS() {
    PlayBackClick();
    ShowScreen(Screen(kTournamentKinds));
    HideScreen(VSTournamentCamera);
    // Replaces the 3 stored by TournamentVSButton, so the versus choice does not carry over to the
    // kind picked next.
    engine::Settings::SetInt("IsCups", 1);
}

void MenuController::TournamentBackToPlayers() {
    PlayBackClick();
    ShowScreen(TournamentPlayers);
    HideScreen(Screen(kTournamentKinds));
}

void MenuController::TournamentPlayerBackToMain() {
    PlayBackClick();
    ShowScreen(FirstCamera);
    HideScreen(TournamentPlayers);
}

void MenuController::OneSceneGameButton(const std::string& sceneName) {
    // Clears a true left by an earlier map game or tournament; otherwise ChoiceComplete would open
    // Screen(GameNum) instead of loading this scene.
    needMap = false;
    PlayClick();
    LevelName = sceneName;
    HideScreen(Screen(kQuickGameList));
    ShowScreen(Screen(kSeatCount));
}

void MenuController::MapGameButton(int mapScreen) {
    // Not checked here: a wrong index first meets the assert in Screen after the seats are chosen.
    GameNum = mapScreen;
    needMap = true;
    PlayClick();
    HideScreen(Screen(kQuickGameList));
    ShowScreen(Screen(kSeatCount));
}

// Loads at once, because the seats and bots were settled before the map screen opened.
void MenuController::MapButton(const std::string& sceneName) {
    PlayClick();
    engine::SceneManager::LoadScene(sceneName);
}

void MenuController::MarkTab(std::vector<engine::ObjectRef>& yes, std::vector<engine::ObjectRef>& no,
                             int tab) {
    // Tabs count from 1 and list entries from 0. With three pairs, tab 2 turns on yes[1], no[0]
    // and no[2] and turns off the rest. Entries beyond the shorter list are left alone.
    for (size_t i = 0; i < yes.size() && i < no.size(); ++i) {
        const bool marked = static_cast<int>(i) == tab - 1;
        if (yes[i].IsValid()) {
            yes[i]->SetActive(marked);
        }
        if (no[i].IsValid()) {
            no[i]->SetActive(!marked);
        }
    }
}

void MenuController::GameMode1Race() {
    PlayClick();
    MarkTab(GameModeRaceYes, GameModeRaceNo, 1);
    // The stored mode is the tab number less one: tab 1 gives 0, tab 2 gives 1.
    engine::Settings::SetInt("GameMode", 0);
}

void MenuController::GameMode2Race() {
    PlayClick();
    MarkTab(GameModeRaceYes, GameModeRaceNo, 2);
    engine::Settings::SetInt("GameMode", 1);
}

// Shows the entry at `list` and hides the others; an index outside TankMaps hides them all.
void MenuController::ShowTankMaps(int list) {
    for (size_t i = 0; i < TankMaps.size(); ++i) {
        if (TankMaps[i].IsValid()) {
            TankMaps[i]->SetActive(static_cast<int>(i) == list);
        }
    }
}

// The tank mode follows from the map loaded, so the tabs write no key.
void MenuController::GameMode1Tank() {
    PlayClick();
    MarkTab(GameModeTankYes, GameModeTankNo, 1);
    ShowTankMaps(0);
}

void MenuController::GameMode2Tank() {
    PlayClick();
    MarkTab(GameModeTankYes, GameModeTankNo, 2);
    // Tab and list numbers cross: the second tab opens TankMaps[2] and the third TankMaps[1].
    // Reordering TankMaps in the scene means changing both calls.
    ShowTankMaps(2);
}

void MenuController::GameMode3Tank() {
    PlayClick();
    MarkTab(GameModeTankYes, GameModeTankNo, 3);
    ShowTankMaps(1);
}

void MenuController::BackToMainMenu() {
    PlayBackClick();
    // Returns to the quick-game list, not to FirstCamera. needMap can keep its value, since either
    // kind of game button sets it again.
    ShowScreen(Screen(kQuickGameList));
    HideScreen(Screen(kSeatCount));
    engine::Settings::SetInt("NeedBot", 0);
}

// Going back from a map screen also puts the race back on its lap tab.
void MenuController::BackToPlayers() {
    // Runs for whichever game's map screen is being left, and stores GameMode 0 as well as marking
    // the tab.
    GameMode1Race();
    PlayBackClick();
    ShowScreen(Screen(kSeatCount));
    // GameNum still holds the index ChoiceComplete opened, so it names the screen to hide.
    HideScreen(Screen(GameNum));
    // OneOrFourPlayers writes no NeedBot, so without this reset a yes given for two players would
    // still stand after going back and choosing four.
    engine::Settings::SetInt("NeedBot", 0);
}

}  // namespace shell
