#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardFixtureMap.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardMap.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardScene.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace modes::testing {

// The board scene on the small fixture map, with the persistent services and the seats of a
// board game stored; the pawns are moved by placing them on cells, as a walk would.
class BoardSceneTest : public ::testing::Test {
protected:
    static constexpr const char* kScene = "SmallBoard";

    BoardSceneTest() : harness_(Options(folder_)) {
        harness_.AddPersistentServices();
        std::string error;
        auto map = BoardMap::Parse(SmallBoard().dump(), "small.json", &error);
        EXPECT_TRUE(map.has_value()) << error;
        map_ = std::make_shared<const BoardMap>(std::move(*map));
        harness_.Engine().Scenes().Register(900, kScene,
                                            [map = map_] { BuildBoardOnMap(map, "BoardMeadow"); });
        harness_.Store().SetInt("IsCups", 2);
        harness_.Store().SetInt("AdventureMap", 1);
        Seats(2, 0);
    }
    static testsupport::SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        return options;
    }

    void Seats(int players, int needBot) {
        harness_.Store().SetInt("PlayerNumers", players);
        harness_.Store().SetInt("NeedBot", needBot);
    }
    void Open() {
        harness_.Load(kScene);
        harness_.Step(2);
    }
    // Keeps the turn machinery out of a test that walks the pawns itself: every seat counts as
    // moved and the round's end launches nothing.
    void HoldTurns() {
        Board().AlreadyWalked = {true, true, true, true};
        Board().LoadMiniGame = {};
    }
    BoardGameController& Board() const {
        return *harness_.Find("Main Camera")->GetComponent<BoardGameController>();
    }
    BoardPlayer& Pawn(int seat) const { return *Board().Player[static_cast<size_t>(seat)].Get(); }
    BoardCircleScript& Cell(int index) const { return *Board().Cell(index); }
    // Puts the pawn on a cell and lets it stand there for `seconds`.
    void StandOn(BoardPlayer& pawn, int cell, float seconds = 0.45f) {
        pawn.GetTransform().SetPosition({map_->cells[static_cast<size_t>(cell)].at, 0.0f});
        harness_.StepSeconds(seconds);
    }
    // The pawn's turn as the die leaves it, after a first walk: free to walk `steps` steps from the cell it
    // stands on.
    void Turn(BoardPlayer& pawn, int fromCell, int steps) {
        StandOn(pawn, fromCell, 0.1f);
        pawn.EnableCollider = true;  // it has walked since the scene started
        pawn.IsNewMove = false;
        pawn.AddSteps(steps);
        pawn.IsCanMove = true;
    }

    testsupport::TempFolder folder_;
    testsupport::SceneHarness harness_;
    std::shared_ptr<const BoardMap> map_;
};

}  // namespace modes::testing
