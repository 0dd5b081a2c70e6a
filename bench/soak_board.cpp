// Soak run: whole board games of two cups on both maps with different seeds, seat 1 a person who
// taps the dice and walks along the cells, the other seats bots; the mini-games in between play
// as they are built. Fails (exit 1) when a game does not end within its time or a pawn leaves
// the board; a crash fails it anyway.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchRound.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/CubeScript.h"
#include "modes/board/CupForWinScript.h"
#include "modes/board/StartCubeScript.h"

namespace {

constexpr double kLongestGame = 6000.0;

// The person in seat 1: taps a die that is shown, walks toward the next cell on the route.
class Person {
public:
    void Act(modes::BoardGameController& board) {
        engine::InputSystem& input = engine::InputSystem::Get();
        glm::vec2 stick(0.0f);
        modes::BoardPlayer* pawn = board.Player[0].Get();
        modes::CubeScript* die = board.Cubes[0].Get();
        if (die != nullptr && die->GetGameObject().ActiveInHierarchy() && !die->IsClick) {
            tap_ = !tap_;
            stick = tap_ ? glm::vec2(0.7f) : glm::vec2(0.0f);
        } else if (pawn != nullptr && pawn->IsCanMove && pawn->GetGameObject().ActiveInHierarchy()) {
            const glm::vec2 at(pawn->GetTransform().Position());
            const int cell = pawn->CurrentCell();
            if (cell >= 0 && cell != lastCell_) {
                const auto& next = board.Map().cells[static_cast<size_t>(cell)].next;
                target_ = next[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(next.size())))];
                lastCell_ = cell;
            } else if (cell < 0 && target_ < 0) {
                target_ = board.Map().NearestCell(at);
            }
            if (target_ >= 0) {
                const glm::vec2 way = board.Map().cells[static_cast<size_t>(target_)].at - at;
                stick = glm::length(way) > 0.01f ? glm::normalize(way) : glm::vec2(0.0f);
            }
        } else {
            lastCell_ = -1;
            target_ = -1;
        }
        input.SetStick(0, engine::InputSource::Script, stick);
    }

private:
    bool tap_ = false;
    int lastCell_ = -1;
    int target_ = -1;
};

modes::BoardGameController* Board() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera != nullptr ? camera->GetComponent<modes::BoardGameController>() : nullptr;
}

// One game; true when it ended with a winner in time and every pawn stayed on the board.
bool PlayGame(int map, uint64_t seed, double& seconds) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine.Services().random = std::make_unique<engine::RandomSource>(seed);
    app::RegisterGameContent(engine);
    engine::Settings::SetInt("PlayerNumers", 1);
    engine::Settings::SetInt("NeedBot", 1);
    engine::Settings::SetInt("IsCups", 2);
    engine::Settings::SetInt("AdventureMap", map);
    engine::BuildBatch([] { app::BuildPersistentServices(); });
    engine.LoadNow(map == 2 ? "BoardGame2" : "BoardGame");
    Person person;
    bool started = false;
    bool ok = true;
    while (engine.GetTime().time < kLongestGame) {
        engine.RunFrame(1.0f / 60.0f);
        modes::BoardGameController* board = Board();
        if (board == nullptr) {
            continue;
        }
        if (board->GameOverButtons.IsValid() && board->GameOverButtons->ActiveSelf()) {
            seconds = engine.GetTime().time;
            return ok;
        }
        if (board->TutorialCanvas.IsValid() && board->TutorialCanvas->ActiveSelf() && !started) {
            started = true;
            board->TutorialCanvas->GetComponentInChildren<modes::CupForWinScript>()->BtnPrev();
            board->StartGame();
        }
        if (modes::StartCubeScript* die = board->StartCubes[0].Get();
            die != nullptr && die->GetGameObject().ActiveInHierarchy() && !die->IsClick) {
            die->OpenCube();
        }
        person.Act(*board);
        for (modes::BoardPlayer* pawn : board->Pawns()) {
            const glm::vec2 at(pawn->GetTransform().Position());
            if (glm::any(glm::lessThan(at, board->AreaMin())) ||
                glm::any(glm::greaterThan(at, board->AreaMax()))) {
                ok = false;
            }
        }
    }
    seconds = engine.GetTime().time;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    int failed = 0;
    for (int game = 0; game < games; ++game) {
        const int map = 1 + game % 2;
        double seconds = 0.0;
        const bool ok = PlayGame(map, static_cast<uint64_t>(500 + game), seconds);
        std::printf("board %d seed %d: %s after %.0f s\n", map, 500 + game, ok ? "won" : "FAILED", seconds);
        failed += ok ? 0 : 1;
    }
    std::printf("%d of %d board games ended\n", games - failed, games);
    return failed == 0 ? 0 : 1;
}
