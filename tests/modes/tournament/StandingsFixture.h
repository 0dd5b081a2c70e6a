#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "modes/tournament/StandingsBoard.h"
#include "modes/tournament/TournamentScene.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace modes::testing {

// The standings scene after a round, with the persistent services (achievements, the backup in a
// temporary folder) and a stored tournament: the mode, the seats, the game just played, the
// round's points and the totals so far.
class StandingsTest : public ::testing::Test {
protected:
    struct Tournament {
        int isCups = 1;
        int players = 4;
        int needBot = 0;
        int game = 1;      // the game just played
        int bigGames = 0;  // 5, 7 or 9 for a big tournament
        std::array<int, 4> points{};
        std::array<int, 4> totals{};
    };

    StandingsTest() : harness_(Options(folder_)) {
        harness_.AddPersistentServices();
        harness_.Engine().Scenes().Register(900, "VersusStandings", BuildVersusStandingsScene);
    }
    static testsupport::SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        return options;
    }

    void Store(const Tournament& t) {
        engine::SettingsStore& store = harness_.Store();
        store.SetInt("IsCups", t.isCups);
        store.SetInt("PlayerNumers", t.players);
        store.SetInt("NeedBot", t.needBot);
        store.SetInt("TournamentLevelCount", t.game - 1);
        if (t.bigGames > 0) {
            store.SetInt("IsBigTournament", 1);
            store.SetInt("BigGamesCount", t.bigGames);
        } else {
            store.DeleteKey("IsBigTournament");
        }
        for (int game = 2; game <= 9; ++game) {
            store.SetString("Level" + std::to_string(game) + "name", Game(game));
        }
        for (int seat = 0; seat < 4; ++seat) {
            store.SetInt(Colour(seat) + "NewCount", t.points[static_cast<size_t>(seat)]);
            store.SetInt(Colour(seat) + "PlayerCount", t.totals[static_cast<size_t>(seat)]);
        }
    }
    // Opens the standings; the clock of the reveal starts at the first frame.
    void Open(const Tournament& t, const std::string& scene = "TournamentScene") {
        Store(t);
        harness_.Load(scene);
        opened_ = harness_.Engine().GetTime().time;
    }
    float Since() { return harness_.Engine().GetTime().time - opened_; }

    // A distinct scene of the game list for each game, so a load tells which game came next.
    static std::string Game(int game) {
        static const std::array<const char*, 10> scenes = {"",         "",         "KnightsGame", "Sumo",
                                                           "BoxGame",  "DinoGame", "PieGame",     "WestGame",
                                                           "PoolGame", "Ghost2"};
        return scenes[static_cast<size_t>(game)];
    }
    static std::string Colour(int seat) {
        return std::string(shell::kSeatColours[static_cast<size_t>(seat)]);
    }

    StandingsBoard& Board() {
        engine::GameObject* camera = harness_.Find("Main Camera");
        EXPECT_NE(camera, nullptr);
        return *camera->GetComponent<StandingsBoard>();
    }
    bool Covered(int seat) { return Board().BlackLight[static_cast<size_t>(seat)]->ActiveSelf(); }
    bool Crowned(int seat) { return Board().Confetti[static_cast<size_t>(seat)]->ActiveSelf(); }
    bool Playing(int seat, const std::string& clipPrefix) {
        const engine::Animation& anim = *Board().Anim[static_cast<size_t>(seat)];
        for (int k = 1; k <= 10; ++k) {
            if (anim.IsPlaying(clipPrefix + std::to_string(k)) || anim.IsPlaying(clipPrefix)) {
                return true;
            }
        }
        return false;
    }
    std::string TotalShown(int seat) { return Board().CountText[static_cast<size_t>(seat)]->GetText(); }
    bool MenuButtonShown() { return harness_.Find("ButtonMenu") != nullptr; }
    std::string LastLoaded() const { return harness_.LoadedScenes().back(); }
    int Int(const std::string& key) { return harness_.Store().GetInt(key); }

    testsupport::TempFolder folder_{"standings"};
    testsupport::SceneHarness harness_;
    float opened_ = 0.0f;
};

}  // namespace modes::testing
