/*
 * Runs whole sessions of the program inside the test process, from command-line arguments to the
 * runner's JSON report. Each test passes a script of timed presses or start options to one helper,
 * which parses them, prepares an engine, runs it and returns the report. The tests then read the
 * scene order and the stored settings from that report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "support/TempFolder.h"

namespace shell {
namespace {

// `couchfest --headless --data-dir <tmp> ARGS...`, in-process.
nlohmann::ordered_json RunHeadless(std::vector<std::string> arguments) {
    // Every run gets a folder of its own, so settings saved by one run cannot reach the next, even
    // within the same test.
    testsupport::TempFolder folder("menu-headless");
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", folder.Path().string()});
    auto parsed = app::ParseCommandLine(arguments);
    EXPECT_TRUE(std::holds_alternative<app::RunOptions>(parsed));
    // The check above does not stop the function. If parsing failed, std::get throws
    // std::bad_variant_access, which ends the test as a failure.
    const app::RunOptions& options = std::get<app::RunOptions>(parsed);
    engine::Engine engine;
    EXPECT_EQ(app::PrepareEngine(engine, options), std::nullopt);
    app::HeadlessRunner runner(options);
    EXPECT_EQ(runner.Run(engine), 0);
    return runner.Report();
}

TEST(MenuHeadless, FromTheIntroThroughTheMenuToAMiniGame) {
    // The times after the @ rise in the order of the screens, as each press needs the widget that
    // the one before it brought up.
    const nlohmann::ordered_json report =
        RunHeadless({"--set", "PolicyPlayer=i:1", "--press", "QuiqGameButton@5", "--press",
                     "KnightsGameButton@5.5", "--press", "Player2@6", "--press", "NeedBotYes@6.5",
                     "--until-scene", "KnightsGame", "--dump-settings"});
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Intro", "Menu", "KnightsGame"}));
    EXPECT_EQ(report["reachedUntilScene"], true);
    for (const auto& press : report["presses"]) {
        EXPECT_TRUE(press["pressed"].get<bool>()) << press.dump();
    }
    EXPECT_EQ(report["settings"]["PlayerNumers"]["value"], 2);
    EXPECT_EQ(report["settings"]["NeedBot"]["value"], 1);
    EXPECT_EQ(report["settings"]["IsCups"]["value"], 0);
}

TEST(MenuHeadless, ThroughAMapScreenToAGameAndBackToTheMenu) {
    // The last press comes at 9.5 and the run lasts until 11, which leaves time for the menu to
    // load a second time and appear again in the scene list.
    const nlohmann::ordered_json report = RunHeadless(
        {"--set", "PolicyPlayer=i:1", "--press", "QuiqGameButton@5", "--press", "TankGameButton@5.5",
         "--press", "Player4@6", "--press", "GameMode3Tank@6.5", "--press", "TankButtonFlag2@7", "--press",
         "PauseButton@9", "--press", "MenuButton@9.5", "--run-seconds", "11"});
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Intro", "Menu", "TankFlag2", "Menu"}));
    EXPECT_EQ(report["finalScene"], "Menu");
}

TEST(MenuHeadless, AStartPastTheIntroTakesTheLanguageAskedFor) {
    const nlohmann::ordered_json report = RunHeadless(
        {"--scene", "KnightsGame", "--language", "de_DE", "--run-seconds", "1", "--dump-settings"});
    EXPECT_EQ(report["settings"]["Language"]["value"], "Deutsch");
    const nlohmann::ordered_json menu =
        RunHeadless({"--scene", "Menu", "--language", "ja_JP", "--run-seconds", "1", "--dump-settings"});
    EXPECT_EQ(menu["settings"]["Language"]["value"], "Japan");
}

}  // namespace
}  // namespace shell
