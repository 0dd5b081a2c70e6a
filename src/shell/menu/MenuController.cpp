/*
 * Opens the menu on its main screen and switches screens by activating one scene object and
 * deactivating another. Each switch also carries the background along, through NewBGpos and BGpos.
 * What the next scene has to know goes into engine::Settings, while GameNum and needMap stay in
 * this object for the seat and bot handlers to act on.
 */
#include "shell/menu/MenuController.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/backup/GameData.h"

namespace shell {

void MenuController::Awake() {
    for (std::string_view key : kClearedKeys) {
        engine::Settings::DeleteKey(key);
    }
    Source = GetComponent<engine::AudioSource>();
}

void MenuController::Start() {
    // A round left from its pause panel must not leave the menu frozen.
    engine::Time::SetTimeScale(1.0f);
    // CustomScreen tests this copy, not the stored key.
    MyAchieveNum = engine::Settings::GetInt("Achive26");
    if (engine::Settings::GetInt("NewSticker") == 0 && NewSticker.IsValid()) {
        NewSticker->SetActive(true);
    }
    ShowScreen(FirstCamera);
    StartCoroutine(SaveMyData());
}

engine::Routine MenuController::SaveMyData() {
    co_await engine::WaitForSeconds(kSaveDelay);
    GameData::SaveIfPresent();
    co_await engine::WaitForSeconds(1.0f);
}

void MenuController::BGpos() {
    if (BackgroundCanvas.IsValid()) {
        // Only x and y follow the screen; z is written as 0, so a screen's depth does not move the
        // background.
        BackgroundCanvas->GetTransform().SetPosition({NewBGpos.x, NewBGpos.y, 0.0f});
    }
}

// Hides nothing itself, so a caller has to hide the screen it leaves. An unset screen changes
// neither the display nor the background.
void MenuController::ShowScreen(const engine::ObjectRef& screen) {
    if (!screen.IsValid()) {
        return;
    }
    screen->SetActive(true);
    // The main screen is shown where the background already is.
    if (!(screen == FirstCamera)) {
        NewBGpos = screen->GetTransform().Position();
        BGpos();
    }
}

void MenuController::HideScreen(const engine::ObjectRef& screen) {
    if (screen.IsValid()) {
        screen->SetActive(false);
    }
}

void MenuController::PlayClick() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

void MenuController::PlayBackClick() {
    if (Source.IsValid() && ButtonBack) {
        Source->PlayOneShot(ButtonBack);
    }
}

// The bound is the real size of Cam, not kScreenCount. The result refers into Cam, so it must not
// be kept across a resize of the vector.
const engine::ObjectRef& MenuController::Screen(int index) const {
    ENGINE_ASSERT(index >= 0 && index < static_cast<int>(Cam.size()), "no menu screen with that index");
    return Cam[static_cast<size_t>(index)];
}

void MenuController::QuiqGameButton() {
    PlayClick();
    HideScreen(FirstCamera);
    ShowScreen(Screen(kQuickGameList));
    // Overwrites a way to play picked earlier in the same visit, such as the 3 from
    // TournamentVSButton.
    engine::Settings::SetInt("IsCups", 0);
    // The tutorial shows each time the list opens until its OK button has been pressed once.
    const int tutorial = engine::Settings::GetInt("NewGameTutorial");
    // 0 opens the canvas and 1 puts it away; another value leaves it as it is.
    if (TutorialCanvas.IsValid() && (tutorial == 0 || tutorial == 1)) {
        TutorialCanvas->SetActive(tutorial == 0);
    }
}

void MenuController::TutorialOkButton() {
    engine::Settings::SetInt("NewGameTutorial", 1);
    if (TutorialCanvas.IsValid()) {
        TutorialCanvas->SetActive(false);
    }
    PlayClick();
    GameData::SaveIfPresent();
}

void MenuController::BackToMain() {
    PlayBackClick();
    ShowScreen(FirstCamera);
    HideScreen(Screen(kQuickGameList));
}

void MenuController::AchivScreen() {
    if (CheckForAchieves.IsValid()) {
        CheckForAchieves->CheckColor();
        CheckForAchieves->CheckHats();
        CheckForAchieves->CheckEffects();
    }
    PlayClick();
    HideScreen(FirstCamera);
    ShowScreen(AchiveCamera);
    // Hidden for this visit only; the badge waits for the customise screen.
    if (NewSticker.IsValid()) {
        NewSticker->SetActive(false);
    }
}

void MenuController::AchivScreenBack() {
    PlayBackClick();
    ShowScreen(FirstCamera);
    HideScreen(AchiveCamera);
}

void MenuController::CustomScreen() {
    if (MyAchieveNum == 0 && CheckForAchieves.IsValid()) {
        CheckForAchieves->CheckEffects();
    }
    PlayClick();
    HideScreen(FirstCamera);
    ShowScreen(CustomCamera);
    if (NewSticker.IsValid()) {
        NewSticker->SetActive(false);
    }
    // While the key stays 1, Start no longer brings up the badge; the key is not among
    // kClearedKeys.
    engine::Settings::SetInt("NewSticker", 1);
}

void MenuController::CustomScreenBack() {
    PlayBackClick();
    ShowScreen(FirstCamera);
    HideScreen(CustomCamera);
}

void MenuController::AdventureButton() {
    PlayClick();
    HideScreen(FirstCamera);
    ShowScreen(AdventurePlayers);
    engine::Settings::SetInt("IsCups", 2);
}

void MenuController::TournamentButton() {
    PlayClick();
    // With needMap set, this index makes ChoiceComplete open the tournament kinds once the seats
    // are chosen, instead of loading whatever LevelName still holds.
    GameNum = kTournamentKinds;
    needMap = true;
    HideScreen(FirstCamera);
    ShowScreen(TournamentPlayers);
}

}  // namespace shell
