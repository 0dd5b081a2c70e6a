/*
 * Runs the program headless from the intro to the end of one round and reads the outcome from
 * three places: the runner's JSON report, the live scene and the save file. Run turns arguments
 * into options, prepares an engine, swaps in four small scenes and lets the runner play them;
 * StandInRound then opens one of two real end panels on timers. The engine and the folder belong
 * to the fixture, so scene and backup can still be examined once Run has returned.
 */
#include <gtest/gtest.h>

#include <array>

#include "../ads/AdServiceFixture.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/PersistentServices.h"
#include "app/Startup.h"
#include "engine/core/Services.h"
#include "engine/platform/DataFolder.h"
#include "progression/ads/ShowAds.h"
#include "progression/endpanel/EndPanel.h"
#include "progression/endpanel/GameEndButtons.h"
#include "shell/backup/SaveObject.h"
#include "shell/ui/UiKit.h"
#include "support/TempFolder.h"

namespace progression {
namespace {

// What a round controller does at its end: the hook at game over, then one of the two panels,
// 2 s later in a quick game and 3 s later otherwise.
class StandInRound : public engine::Component {
public:
    std::array<engine::ObjectRef, 2> EndGame;
    engine::Ref<ShowAds> SA;

    void Start() override { Invoke(&StandInRound::GameOver, 1.0f); }
    void GameOver() {
        SA->ShowInter();
        // The quick panel thus opens 1 + 2 = 3 s into the round, the tournament panel after 1 + 3
        // = 4 s.
        if (engine::Settings::GetInt("IsCups") == 0) {
            Invoke(&StandInRound::GetButtons, 2.0f);
        } else {
            Invoke(&StandInRound::GetCount, 3.0f);
        }
    }
    void GetButtons() { EndGame[0]->SetActive(true); }
    void GetCount() { EndGame[1]->SetActive(true); }
};

void BuildStandInRound() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    auto* round = camera->AddComponent<StandInRound>();
    round->SA = camera->AddComponent<ShowAds>();
    engine::GameObject* canvas = shell::ui::MakeCanvas("GameCanvas");
    round->EndGame[0] = &BuildEndPanel(canvas, EndPanelMode::QuickGame)->GetGameObject();
    round->EndGame[1] = &BuildEndPanel(canvas, EndPanelMode::Tournament)->GetGameObject();
}

// The whole road of a run without a window: the real intro with its services, a menu that goes
// straight to the round, the round's end panel.
class EndPanelRunTest : public ::testing::Test {
protected:
    EndPanelRunTest() : folder_("endpanel-run") { config_.ProbeAt(""); }

    nlohmann::ordered_json Run(std::vector<std::string> arguments) {
        // The common arguments go in front, so those of a test follow them on the command line.
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", folder_.Path().string(), "--seed",
                                             "5", "--set", "PolicyPlayer=i:1", "--set", "PlayerAge=i:30",
                                             "--players", "1", "--dump-settings"});
        // std::get throws if parsing gave anything but RunOptions, which fails the test here.
        const app::RunOptions options = std::get<app::RunOptions>(app::ParseCommandLine(arguments));
        engine_ = std::make_unique<engine::Engine>();
        EXPECT_FALSE(app::PrepareEngine(*engine_, options).has_value());
        engine::SceneRegistry& scenes = engine_->Scenes();
        // Cleared first, so that numbers 0 to 3 belong to the scenes below.
        scenes.Clear();
        scenes.Register(0, "Intro", app::BuildIntroScene);
        scenes.Register(1, "Menu", [] { engine::SceneManager::LoadScene("StandInRound"); });
        scenes.Register(2, "StandInRound", BuildStandInRound);
        scenes.Register(3, "TournamentScene", [] { engine::GameObject::Create("Standings"); });
        app::HeadlessRunner runner(options);
        EXPECT_EQ(runner.Run(*engine_), 0);
        return runner.Report();
    }
    // A key absent from the report reads as 0; the check is needed because operator[] on a const
    // JSON object must not be given a missing key.
    int Setting(const nlohmann::ordered_json& report, const char* key) {
        return report["settings"].contains(key) ? report["settings"][key]["value"].get<int>() : 0;
    }
    std::string Backup() { return engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt").value_or(""); }

    // Members are destroyed in reverse order, so the engine goes before the folder it was given.
    adtest::ProbeConfig config_;
    testsupport::TempFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(EndPanelRunTest, AQuickGameEndsOnTheEndPanelWithItsCoinsPaidAndBackedUp) {
    // The intro's 4 s plus 3 s of round open the panel at about 7 s, which leaves some 5 s of the
    // 12 on it.
    const nlohmann::ordered_json report = Run({"--run-seconds", "12"});
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Intro", "Menu", "StandInRound"}));
    const engine::GameObject* panel = engine::GameObject::Find("EndGame");
    ASSERT_NE(panel, nullptr) << "the quick panel is on screen";
    const int coins = Setting(report, "Coins");
    EXPECT_GE(coins, 15);
    EXPECT_LE(coins, 49);
    EXPECT_EQ(Setting(report, "GamesPlayed"), 1);
    EXPECT_EQ(report["settings"]["CurPoints"]["value"], 25.0);
    const std::string backup = Backup();
    EXPECT_NE(backup.find("\"Coins\""), std::string::npos);
    std::optional<shell::SaveFileContents> contents = shell::SaveFileContents::Read(backup);
    ASSERT_TRUE(contents.has_value());
    // Without this flag a backup that lacks the key would pass, as the loop would then compare
    // nothing.
    bool found = false;
    for (const auto& [key, value] : contents->ints) {
        if (key == "Coins") {
            found = true;
            EXPECT_EQ(value, coins) << "the next start restores what was paid";
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(EndPanelRunTest, ATournamentGameLeadsOnToTheStandings) {
    // No button is pressed in this run, so the panel's time bar has to run out to reach the next
    // scene.
    const nlohmann::ordered_json report = Run({"--cups", "1", "--until-scene", "TournamentScene"});
    EXPECT_EQ(report["reachedUntilScene"], true);
    EXPECT_EQ(report["finalScene"], "TournamentScene");
    EXPECT_GE(Setting(report, "Coins"), 15);
    // Intro 4 s, the round's end 1 s, the panel 3 s later, a full second and the bar's 3.4 s.
    EXPECT_NEAR(report["gameSeconds"].get<double>(), 12.4, 0.2);
}

}  // namespace
}  // namespace progression
