/*
 * Steps the board through a chain of delayed calls, with PlayerMove as the hub that picks the next
 * seat or ends the round. Start offers two ways in: a new game goes through the tutorial, start
 * dice and first chest, while a resumed one puts the stored chest back and shows the results for a
 * while. Both run BuildOrder before the first PlayerMove, which reads OrderValues and
 * PlayerCountArray. CurentPlayer ties the calls of one turn together, and `over_` ends the chain.
 * The seat plan made in Awake decides which seats take part and which are bots.
 */
#include "modes/board/BoardGameController.h"

#include <algorithm>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameChestScript.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CamMove.h"
#include "modes/board/CubeScript.h"
#include "modes/board/SetPlayerWinCount.h"
#include "modes/board/StartCubeScript.h"
#include "modes/board/TrapGroupScript.h"
#include "shell/backup/GameData.h"
#include "shell/pause/PauseScript.h"

namespace modes {

namespace {

using engine::SetActive;

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

}  // namespace

// Gives null for an index outside the list, so -1 can stand for "no cell"; callers must test the
// result.
BoardCircleScript* BoardGameController::Cell(int index) const {
    return index >= 0 && index < static_cast<int>(Cells.size()) ? Cells[static_cast<size_t>(index)].Get()
                                                                : nullptr;
}

TrapGroupScript* BoardGameController::Trap(int index) const {
    return index >= 0 && index < static_cast<int>(Traps.size()) ? Traps[static_cast<size_t>(index)].Get()
                                                                : nullptr;
}

BoardGameChestScript* BoardGameController::ActiveChest() const {
    return ActiveChestScript.Get();
}

// The list is in seat order and leaves out empty seats, so a position in it is not a seat number.
std::vector<BoardPlayer*> BoardGameController::Pawns() const {
    std::vector<BoardPlayer*> pawns;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (BoardPlayer* pawn = Player[static_cast<size_t>(seat)].Get(); pawn != nullptr && InPlay(seat)) {
            pawns.push_back(pawn);
        }
    }
    return pawns;
}

// Needs SetMap to have run. The box is drawn around cell centres, not their radii, and the margin
// of 1.5 is added on each side: a leftmost centre at x = -4 gives -5.5.
glm::vec2 BoardGameController::AreaMin() const {
    glm::vec2 low(1e9f);
    for (const BoardMap::Cell& cell : map_->cells) {
        low = glm::min(low, cell.at);
    }
    return low - glm::vec2(1.5f);
}

glm::vec2 BoardGameController::AreaMax() const {
    glm::vec2 high(-1e9f);
    for (const BoardMap::Cell& cell : map_->cells) {
        high = glm::max(high, cell.at);
    }
    return high + glm::vec2(1.5f);
}

void BoardGameController::Awake() {
    Instance = this;
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    NeedBot = engine::Settings::GetInt("NeedBot");
    // The plan must exist before Start, since SetUpSeats asks InPlay and IsBot for each seat.
    plan_ = shell::SeatFillRule(PlayerNumers, NeedBot);
}

void BoardGameController::Start() {
    SetUpSeats();
    for (const auto& trap : Traps) {
        if (trap.IsValid()) {
            trap->Restore();
        }
    }
    // Only the presence of the key matters here, not its value: without it the game is new and
    // waits on the tutorial until StartGame is called.
    if (!engine::Settings::HasKey("BoardGame")) {
        SetActive(TutorialCanvas, true);
        return;
    }
    ContinueGame();
}

void BoardGameController::SetUpSeats() {
    for (int seat = 0; seat < kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        const bool on = InPlay(seat);
        SetActive(ObjectOf(Player[s].Get()), on);
        SetActive(StartCubesPlayer[s], on);
        SetActive(UiElements[s], on);
        SetActive(ObjectOf(WinPlayers[s].Get()), false);
        if (BoardPlayer* pawn = Player[s].Get()) {
            pawn->IsAIPlayer = IsBot(seat);
        }
        if (CubeScript* cube = Cubes[s].Get()) {
            cube->IsAiPlayer = IsBot(seat);
        }
        if (modes::StartCubeScript* cube = StartCubes[s].Get()) {
            cube->IsAiPlayer = IsBot(seat);
        }
    }
}

// Resumes without start dice. Setting AddWin arms the timer in Update, so the first mover is
// picked about 6 seconds later: 4 for the results and 2 for kNextTurnDelay.
void BoardGameController::ContinueGame() {
    ChestPos = BoardRules::CheckedChestPlace(engine::Settings::GetInt("ChestPos"));
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->transition = true;
        camera->Follow(CamPosition.Get());
    }
    PlaceChest(ChestPos);
    SetActive(WinMiniGamesCanvas, true);
    ShowResults();
    AddWin = true;
}

void BoardGameController::ShowResults() {
    for (int seat = 0; seat < kSeats; ++seat) {
        ResultCount[static_cast<size_t>(seat)] = engine::Settings::GetInt(shell::ColourKey(seat, "NewCount"));
    }
    BoardRules::SeatFlags inPlay{};
    for (int seat = 0; seat < kSeats; ++seat) {
        inPlay[static_cast<size_t>(seat)] = InPlay(seat);
    }
    const BoardRules::SeatInts places = BoardRules::Places(ResultCount, inPlay);
    for (int seat = 0; seat < kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        // A negative place marks a seat without a result; it gets order value 0 and its row stays
        // hidden, as SetUpSeats left it.
        if (places[s] < 0) {
            ColorCount[s] = 0;
            continue;
        }
        ColorCount[s] = BoardRules::OrderValueOfPlace(places[s]);
        if (SetPlayerWinCount* row = WinPlayers[s].Get()) {
            row->GetGameObject().SetActive(true);
            row->Place(places[s]);
        }
    }
}

void BoardGameController::Update() {
    if (!AddWin) {
        return;
    }
    AddWinTimer += engine::Time::DeltaTime();
    if (AddWinTimer >= kResultsTime) {
        // Cleared first so that AddWinCount runs once and not again on the next frame.
        AddWin = false;
        AddWinCount();
    }
}

void BoardGameController::AddWinCount() {
    SetActive(WinMiniGamesCanvas, false);
    BuildOrder();
    Invoke(&BoardGameController::PlayerMove, kNextTurnDelay);
}

// Takes both arrays from ColorCount at the same moment. PlayerMove looks up a seat in OrderValues
// by a value from PlayerCountArray, so the two must not drift apart if ColorCount changes later in
// the round.
void BoardGameController::BuildOrder() {
    OrderValues = ColorCount;
    PlayerCountArray = BoardRules::Descending(ColorCount);
}

void BoardGameController::StartGame() {
    SetActive(TutorialCanvas, false);
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->transition = true;
        camera->Follow(CamPosition.Get());
    }
    Invoke(&BoardGameController::ActiveStartCubes, 1.35f);
    PlayClick();
}

void BoardGameController::ActiveStartCubes() {
    SetActive(StartCubesCanvas, true);
}

// Called once per finished start throw. When the count equals the number of pawns, the camera
// moves after 1.5 seconds, the chest appears after 2.5 and the first turn begins after 4.5. The
// equality test keeps a further call from queuing the chain twice.
void BoardGameController::AddStartCount() {
    ++CurValue;
    OrderValues = ColorCount;
    if (CurValue == PawnCount()) {
        Invoke(&BoardGameController::GoToChest, 1.5f);
        Invoke(&BoardGameController::InstansiateChest, 2.5f);
    }
}

void BoardGameController::GoToChest() {
    // InstansiateChest uses this draw one second later, so this step has to run first; otherwise
    // the camera and the chest could go to different places.
    RandomChestCount = engine::Random::Range(0, BoardMap::kChestPlaces);
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->Follow(ChestSpawnPosition[static_cast<size_t>(RandomChestCount)].Get());
    }
    SetActive(StartCubesCanvas, false);
}

void BoardGameController::InstansiateChest() {
    PlaceChest(RandomChestCount);
    BuildOrder();
    Invoke(&BoardGameController::PlayerMove, kNextTurnDelay);
}

// Used for the first, the next and the restored chest alike. The place is stored at once, because
// ContinueGame reads it back when the scene is built again.
void BoardGameController::PlaceChest(int place) {
    ChestPos = BoardRules::CheckedChestPlace(place);
    engine::Settings::SetInt("ChestPos", ChestPos);
    const size_t p = static_cast<size_t>(ChestPos);
    if (ChestPrefab) {
        const engine::GameObject* spot = ChestSpawnPosition[p].Get();
        const glm::vec3 at = spot != nullptr ? spot->GetTransform().Position() : glm::vec3(0.0f);
        engine::GameObject* chest = engine::Instantiate(ChestPrefab, at, glm::quat(1, 0, 0, 0));
        ActiveChestScript = chest->GetComponent<BoardGameChestScript>();
    }
    // The cell is marked even if no chest prefab is set, as the mark and the visible object are
    // separate.
    if (BoardCircleScript* cell = Cell(Map().chests[p].cell)) {
        cell->IsReady = true;
    }
}

void BoardGameController::InstansiateNextChest() {
    const int place = BoardRules::NextChestPlace(ChestPos, engine::Random::Range(0, 2));
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->Follow(ChestSpawnPosition[static_cast<size_t>(place)].Get());
    }
    PlaceChest(place);
    Invoke(&BoardGameController::PlayerMove, kNextTurnDelay);
}

// Each call takes the next rank in the order. With three pawns, calls 0, 1 and 2 pick movers and
// call 3 gets -1, which opens the mini-game loader. Nothing here resets Countindex or
// AlreadyWalked; the next round starts from a freshly built scene.
void BoardGameController::PlayerMove() {
    // A move queued before the game ended may still arrive, and must not start another turn.
    if (over_) {
        return;
    }
    const int k = Countindex++;
    BoardRules::SeatFlags inPlay{};
    for (int seat = 0; seat < kSeats; ++seat) {
        inPlay[static_cast<size_t>(seat)] = InPlay(seat);
    }
    // The bound is tested before the array is read, so a rank past the last pawn never indexes
    // PlayerCountArray. AlreadyWalked goes along so that seats with equal order values can be told
    // apart.
    const int seat = k < PawnCount() ? BoardRules::PickMover(OrderValues, AlreadyWalked, inPlay,
                                                             PlayerCountArray[static_cast<size_t>(k)])
                                     : -1;
    if (seat < 0) {
        SetActive(LoadMiniGame, true);
        return;
    }
    CurentPlayer = seat;
    AlreadyWalked[static_cast<size_t>(seat)] = true;
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->Follow(ObjectOf(Player[static_cast<size_t>(seat)].Get()));
    }
    SetActive(PlayerNames[static_cast<size_t>(seat)], true);
    Invoke(&BoardGameController::PlayerUiActive, kBannerTime);
}

// Runs kBannerTime after PlayerMove and relies on CurentPlayer being unchanged since then. A human
// gets stick, bag button and die together; a bot gets none of the controls.
void BoardGameController::PlayerUiActive() {
    const size_t s = static_cast<size_t>(CurentPlayer);
    SetActive(PlayerNames[s], false);
    if (IsBot(CurentPlayer)) {
        BotTurn();
        return;
    }
    SetActive(JoystickObject[s], true);
    SetActive(InventoryButtons[s], true);
    ActivateCube();
}

// Ends in one of two ways: the die is shown at once, or a bonus is used. In the second case the
// die is not shown from here, so the rest of the turn hangs on UseBonus.
void BoardGameController::BotTurn() {
    BoardPlayer* pawn = Player[static_cast<size_t>(CurentPlayer)].Get();
    BordBonusController* bag = pawn != nullptr ? pawn->Bag.Get() : nullptr;
    if (bag == nullptr) {
        ActivateCube();
        return;
    }
    const engine::GameObject* target = pawn->Puck.Get();
    // A target counts only while its object is active, since Puck may still point at a pawn that
    // has been switched off. The random draw is passed as a function, leaving it to the rule
    // whether to draw.
    const int kind =
        BoardRules::BotBonus(bag->BonusCount, pawn->Health, target != nullptr && target->ActiveInHierarchy(),
                             [] { return engine::Random::Range(1, 3); });
    if (kind < 0) {
        ActivateCube();
        return;
    }
    bag->UseBonus(kind);
}

void BoardGameController::ActivateCube() {
    const size_t s = static_cast<size_t>(CurentPlayer);
    SetActive(ObjectOf(Cubes[s].Get()), true);
    if (BoardPlayer* pawn = Player[s].Get()) {
        pawn->IsNewMove = false;
    }
}

// Works on CurentPlayer, so it must be called before PlayerMove chooses the next seat, or the old
// die stays visible.
void BoardGameController::DisableCube() {
    SetActive(ObjectOf(Cubes[static_cast<size_t>(CurentPlayer)].Get()), false);
}

// Clears the buttons of all seats, so unlike DisableCube it does not depend on whose turn it is.
void BoardGameController::DeactivateInventoryButtons() {
    for (const engine::ObjectRef& button : InventoryButtons) {
        SetActive(button, false);
    }
}

void BoardGameController::DeactivateJoystick() {
    for (const engine::ObjectRef& stick : JoystickObject) {
        SetActive(stick, false);
    }
}

// PlayerName must hold the winner's figure name before this call. Later calls return at once,
// which keeps the scores, points and game count from being added twice.
void BoardGameController::GameOver() {
    if (over_) {
        return;
    }
    over_ = true;
    SetActive(GameOverPanel, true);
    if (BGMusic.IsValid()) {
        BGMusic->Stop();
    }
    DeactivateJoystick();
    if (Source.IsValid() && WinGameSound) {
        Source->SetPitch(1.0f);
        Source->PlayOneShot(WinGameSound);
    }
    // An unknown name gives a negative seat: no winner is shown and no seat score is paid, but the
    // points and the finished game below still count.
    const int seat = shell::SeatOfFigureName(PlayerName);
    if (seat >= 0) {
        SetActive(WinObject[static_cast<size_t>(seat)], true);
        const std::string colour(shell::kSeatColours[static_cast<size_t>(seat)]);
        engine::Settings::AddInt(colour + "Score", 500);
        // Seat 0 alone also feeds the weekly score, so its win adds 500 to two keys.
        if (seat == 0) {
            engine::Settings::AddInt("RedWeekScore", 500);
        }
    }
    engine::Settings::SetFloat("CurPoints", engine::Settings::GetFloat("CurPoints") + 75.0f);
    // Counted before the backup is written, so the backup holds the finished game.
    engine::Settings::AddInt("CompletedAdventure", 1);
    shell::GameData::SaveIfPresent();
    Invoke(&BoardGameController::GetButtons, 2.0f);
}

void BoardGameController::GetButtons() {
    SetActive(GameOverButtons, true);
}

void BoardGameController::MainMenuButton() {
    PlayClick();
    engine::SceneManager::LoadScene(1);
}

void BoardGameController::RestartButton() {
    // The keys go before the scene loads again, because the new Start reads the store to tell a
    // new game from a resumed one.
    for (const std::string& key : shell::PauseScript::BoardKeys()) {
        engine::Settings::DeleteKey(key);
    }
    PlayClick();
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}

void BoardGameController::PlayClick() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

}  // namespace modes
