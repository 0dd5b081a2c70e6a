#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "modes/board/BoardMap.h"
#include "modes/board/BoardRules.h"
#include "shell/seats/Seats.h"

namespace modes {

class BoardCircleScript;
class BoardGameChestScript;
class BoardPlayer;
class CamMove;
class CubeScript;
class SetPlayerWinCount;
class StartCubeScript;
class TrapGroupScript;

// Runs the Adventure board: the seats, a new game's start (tutorial, cup target, start dice,
// the first chest), each turn round in move order, the launch of a mini-game after the last
// mover, and on the way back the results that pay the places and order the next round.
// The board scene is built again after every mini-game; what must last lives in the store.
class BoardGameController : public engine::Component {
public:
    static constexpr int kSeats = shell::kSeats;
    static constexpr float kResultsTime = 4.0f;
    static constexpr float kBannerTime = 2.0f;
    static constexpr float kNextTurnDelay = 2.0f;

    // The board of the scene now loaded; its bonus pieces reach the pawns and camera through it.
    static inline engine::Ref<BoardGameController> Instance;

    template <class T>
    using PerSeat = std::array<engine::Ref<T>, kSeats>;
    using SeatObjects = std::array<engine::ObjectRef, kSeats>;

    int PlayerNumers = 1;
    int NeedBot = 1;
    PerSeat<BoardPlayer> Player;
    PerSeat<CubeScript> Cubes;
    PerSeat<modes::StartCubeScript> StartCubes;
    SeatObjects StartCubesPlayer;
    SeatObjects UiElements;
    PerSeat<SetPlayerWinCount> WinPlayers;
    SeatObjects PlayerNames;
    SeatObjects JoystickObject;
    SeatObjects InventoryButtons;
    SeatObjects WinObject;
    engine::Template ChestPrefab;
    std::array<engine::ObjectRef, BoardMap::kChestPlaces> ChestSpawnPosition;
    engine::Ref<BoardGameChestScript> ActiveChestScript;
    engine::Ref<modes::CamMove> CamMove;
    engine::ObjectRef CamPosition;
    engine::ObjectRef TutorialCanvas;
    engine::ObjectRef StartCubesCanvas;
    engine::ObjectRef WinMiniGamesCanvas;
    engine::ObjectRef LoadMiniGame;
    engine::ObjectRef GameOverPanel;
    engine::ObjectRef GameOverButtons;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::AudioSource> BGMusic;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr WinGameSound;

    BoardRules::SeatInts ColorCount{};
    BoardRules::SeatInts OrderValues{};  // ColorCount as it stood when the order was built
    BoardRules::SeatInts PlayerCountArray{};
    int Countindex = 0;
    BoardRules::SeatFlags AlreadyWalked{};
    int CurentPlayer = 0;
    int CurValue = 0;
    int RandomChestCount = 0;
    int ChestPos = 0;
    BoardRules::SeatInts ResultCount{};
    bool AddWin = false;
    float AddWinTimer = 0.0f;
    std::string PlayerName;

    // Scene data the builder hands over.
    void SetMap(std::shared_ptr<const BoardMap> map) { map_ = std::move(map); }
    std::vector<engine::Ref<BoardCircleScript>> Cells;
    std::vector<engine::Ref<TrapGroupScript>> Traps;

    const BoardMap& Map() const { return *map_; }
    BoardCircleScript* Cell(int index) const;
    TrapGroupScript* Trap(int index) const;
    BoardGameChestScript* ActiveChest() const;
    std::vector<BoardPlayer*> Pawns() const;
    bool InPlay(int seat) const { return plan_.InPlay(seat); }
    bool IsBot(int seat) const { return plan_.bot[seat]; }
    int PawnCount() const { return plan_.Count(); }
    glm::vec2 AreaMin() const;
    glm::vec2 AreaMax() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartGame();
    void ActiveStartCubes();
    void AddStartCount();
    void GoToChest();
    void InstansiateChest();
    void InstansiateNextChest();
    void PlayerMove();
    void PlayerUiActive();
    void ActivateCube();
    void DisableCube();
    void DeactivateInventoryButtons();
    void DeactivateJoystick();
    void AddWinCount();
    void GameOver();
    void GetButtons();
    void MainMenuButton();
    void RestartButton();

private:
    void SetUpSeats();
    void ContinueGame();
    void PlaceChest(int place);
    void ShowResults();
    void BuildOrder();
    void PlayClick();
    void BotTurn();

    std::shared_ptr<const BoardMap> map_;
    shell::SeatPlan plan_{};
    bool over_ = false;
};

}  // namespace modes
