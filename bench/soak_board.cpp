// Soak run: whole board games of two cups on both maps with different seeds, seat 1 a person who
// taps the dice, walks along the cells and plays every kind of bonus, the other seats bots that
// use theirs; the mini-games in between play as they are built. Fails (exit 1) when a game does
// not end within its time, a pawn leaves the board, or over twenty games some bonus kind or the
// traps were never used; a crash fails it anyway.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchRound.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CubeScript.h"
#include "modes/board/CupForWinScript.h"
#include "modes/board/InventoryButtonScript.h"
#include "modes/board/StartCubeScript.h"
#include "modes/board/TrapGroupScript.h"

namespace {

constexpr double kLongestGame = 6000.0;

// What the bonuses did over the whole soak: uses of each kind (people and bots), trap groups
// claimed, and the bonus pieces that were seen on the board.
struct BonusTally {
    std::array<int, modes::BordBonusController::kSlots> used{};
    int trapsClaimed = 0;
};

glm::vec2 Flat(const engine::GameObject& object) {
    return glm::vec2(object.GetTransform().Position());
}

// The nearest other pawn to a point, or none.
const modes::BoardPlayer* NearestOther(const modes::BoardGameController& board, glm::vec2 at) {
    const modes::BoardPlayer* best = nullptr;
    for (const modes::BoardPlayer* pawn : board.Pawns()) {
        if (pawn == board.Player[0].Get() || !pawn->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        if (best == nullptr ||
            glm::distance(Flat(pawn->GetGameObject()), at) < glm::distance(Flat(best->GetGameObject()), at)) {
            best = pawn;
        }
    }
    return best;
}

// The person in seat 1: taps a die that is shown, walks toward the next cell on the route, and
// now and then opens the bag first and plays a bonus (each kind in turn): aims and fires the
// launcher, drives the bomb car into another pawn, steers the cross-hair or the teleport marker
// onto one, flies the rocket toward the chest.
class Person {
public:
    void Act(modes::BoardGameController& board) {
        engine::InputSystem& input = engine::InputSystem::Get();
        glm::vec2 stick(0.0f);
        modes::BoardPlayer* pawn = board.Player[0].Get();
        modes::CubeScript* die = board.Cubes[0].Get();
        engine::GameObject* marker = engine::GameObject::FindWithTag("Teleport");
        if (marker == nullptr) {
            marker = engine::GameObject::FindWithTag("AirTarget");
        }
        if (pawn != nullptr && pawn->bonusCount != 0) {
            stick = PlayAction(board, *pawn);
        } else if (marker != nullptr && marker->Name() == pawn->GetGameObject().Name()) {
            stick = SteerMarker(board, *marker);
        } else if (die != nullptr && die->GetGameObject().ActiveInHierarchy() && !die->IsClick) {
            if (!MaybeUseBonus(board)) {
                tap_ = !tap_;
                stick = tap_ ? glm::vec2(0.7f) : glm::vec2(0.0f);
            }
        } else if (pawn != nullptr && pawn->IsCanMove && pawn->GetGameObject().ActiveInHierarchy()) {
            decided_ = false;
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
            frames_ = 0;
        }
        input.SetStick(0, engine::InputSource::Script, stick);
    }

private:
    // At a shown die, once a turn: half the time the bag is opened and the next kind held used.
    bool MaybeUseBonus(modes::BoardGameController& board) {
        modes::BordBonusController* bag = board.Player[0]->Bag.Get();
        engine::GameObject* button = board.InventoryButtons[0].Get();
        if (decided_ || bag == nullptr || button == nullptr || !button->ActiveInHierarchy()) {
            return false;
        }
        decided_ = true;
        if (bag->Total() == 0 || engine::Random::Range(0, 2) == 0) {
            return false;
        }
        for (int step = 0; step < modes::BordBonusController::kSlots; ++step) {
            const int kind = (nextKind_ + step) % modes::BordBonusController::kSlots;
            if (bag->BonusCount[static_cast<size_t>(kind)] > 0) {
                nextKind_ = kind + 1;
                button->GetComponent<modes::InventoryButtonScript>()->Inventory();
                bag->UseBonus(kind);
                frames_ = 0;
                return true;
            }
        }
        return false;
    }

    // A hold toward `way` for a while, a pause, then a tap.
    glm::vec2 HoldThenTap(glm::vec2 way, int holdFrames) {
        const int frame = frames_++;
        if (frame < holdFrames) {
            return glm::length(way) > 0.01f ? glm::normalize(way) : glm::vec2(0.7f);
        }
        if (frame == holdFrames + 5 || frame == holdFrames + 6) {
            return glm::vec2(0.7f);
        }
        return glm::vec2(0.0f);
    }

    glm::vec2 PlayAction(const modes::BoardGameController& board, const modes::BoardPlayer& pawn) {
        const glm::vec2 at = Flat(pawn.GetGameObject());
        const modes::BoardPlayer* other = NearestOther(board, at);
        const glm::vec2 toOther =
            other != nullptr ? Flat(other->GetGameObject()) - at : glm::vec2(0.0f, 1.0f);
        if (pawn.bonusCount == modes::BoardPlayerBonus::kLauncher) {
            return HoldThenTap(toOther, 30);
        }
        if (pawn.bonusCount == modes::BoardPlayerBonus::kBombCar) {
            const engine::GameObject* car = pawn.Bonuses->CarTarget.Get();
            if (car == nullptr || other == nullptr) {
                return glm::vec2(0.0f);
            }
            const glm::vec2 way = Flat(other->GetGameObject()) - Flat(*car);
            return glm::length(way) > 0.6f ? glm::normalize(way) : HoldThenTap(way, 0);
        }
        // The rocket flight heads for the chest.
        const glm::vec2 chest =
            board.Map()
                .cells[static_cast<size_t>(board.Map().chests[static_cast<size_t>(board.ChestPos)].cell)]
                .at;
        return glm::length(chest - at) > 0.2f ? glm::normalize(chest - at) : glm::vec2(0.0f);
    }

    glm::vec2 SteerMarker(const modes::BoardGameController& board, const engine::GameObject& marker) {
        const modes::BoardPlayer* other = NearestOther(board, Flat(marker));
        if (other == nullptr) {
            return HoldThenTap({0, 1}, 0);
        }
        const glm::vec2 way = Flat(other->GetGameObject()) - Flat(marker);
        if (glm::length(way) > 0.3f) {
            frames_ = 0;
            return glm::normalize(way);
        }
        return HoldThenTap(way, 0);
    }

    bool tap_ = false;
    bool decided_ = false;
    int nextKind_ = 0;
    int frames_ = 0;
    int lastCell_ = -1;
    int target_ = -1;
};

modes::BoardGameController* Board() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera != nullptr ? camera->GetComponent<modes::BoardGameController>() : nullptr;
}

// Counts each bonus that leaves a bag (a use) between two frames of the same board scene.
class BagWatch {
public:
    void Look(const modes::BoardGameController& board, BonusTally& tally) {
        const bool fresh = &board != last_;
        last_ = &board;
        for (size_t seat = 0; seat < modes::BoardGameController::kSeats; ++seat) {
            const modes::BoardPlayer* pawn = board.Player[seat].Get();
            const modes::BordBonusController* bag = pawn != nullptr ? pawn->Bag.Get() : nullptr;
            if (bag == nullptr) {
                continue;
            }
            for (size_t kind = 0; kind < bag->BonusCount.size(); ++kind) {
                if (!fresh && bag->BonusCount[kind] < held_[seat][kind]) {
                    tally.used[kind] += held_[seat][kind] - bag->BonusCount[kind];
                }
                held_[seat][kind] = bag->BonusCount[kind];
            }
        }
    }

private:
    const modes::BoardGameController* last_ = nullptr;
    std::array<std::array<int, modes::BordBonusController::kSlots>, modes::BoardGameController::kSeats>
        held_{};
};

// One game; true when it ended with a winner in time and every pawn stayed on the board.
bool PlayGame(int map, uint64_t seed, double& seconds, BonusTally& tally) {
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
    BagWatch bags;
    bool started = false;
    bool ok = true;
    int scene = -1;
    shell::RoundController* round = nullptr;
    while (engine.GetTime().time < kLongestGame) {
        engine.RunFrame(1.0f / 60.0f);
        modes::BoardGameController* board = Board();
        if (board == nullptr) {
            // A mini-game: its first-play tutorial is closed, as the person would do.
            if (engine::SceneManager::ActiveSceneIndex() != scene) {
                scene = engine::SceneManager::ActiveSceneIndex();
                round = FindRound();
            }
            if (round != nullptr && round->IsTutorial) {
                round->CloseTutorial();
            }
            // With the person out, the ending button is pressed rather than waiting on the bots.
            if (auto* survivor = dynamic_cast<shell::LastSurvivorRound*>(round);
                survivor != nullptr && survivor->EndGameCanvas.IsValid() &&
                survivor->EndGameCanvas->ActiveSelf()) {
                survivor->EndGameRound();
            }
            continue;
        }
        scene = -1;
        bags.Look(*board, tally);
        if (board->GameOverButtons.IsValid() && board->GameOverButtons->ActiveSelf()) {
            seconds = engine.GetTime().time;
            for (const auto& trap : board->Traps) {
                tally.trapsClaimed += trap.IsValid() && trap->IsOwned() ? 1 : 0;
            }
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
    std::printf("  stopped in %s\n", engine::SceneManager::ActiveSceneName().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    int failed = 0;
    BonusTally tally;
    for (int game = 0; game < games; ++game) {
        const int map = 1 + game % 2;
        double seconds = 0.0;
        const bool ok = PlayGame(map, static_cast<uint64_t>(500 + game), seconds, tally);
        std::printf("board %d seed %d: %s after %.0f s\n", map, 500 + game, ok ? "won" : "FAILED", seconds);
        failed += ok ? 0 : 1;
    }
    std::printf(
        "bonuses used: launcher %d, health %d, shield %d, bomb car %d, teleport %d, air bomb %d, "
        "rocket %d; trap groups claimed %d\n",
        tally.used[0], tally.used[1], tally.used[2], tally.used[3], tally.used[4], tally.used[5],
        tally.used[6], tally.trapsClaimed);
    // Twenty games are enough for every kind to come up; fewer may leave one out.
    bool everyKind = true;
    for (int used : tally.used) {
        everyKind = everyKind && used > 0;
    }
    const bool unused = games >= 20 && (!everyKind || tally.trapsClaimed == 0);
    if (unused) {
        std::printf("some bonus kind or the traps were never used\n");
    }
    std::printf("%d of %d board games ended\n", games - failed, games);
    return failed == 0 && !unused ? 0 : 1;
}
