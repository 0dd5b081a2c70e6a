#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "engine/core/Services.h"

namespace app {
namespace {

class HeadlessRunnerTest : public ::testing::Test {
protected:
    HeadlessRunnerTest() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("couchfest-runner-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    ~HeadlessRunnerTest() override { std::filesystem::remove_all(folder_); }

    // Runs like `couchfest --headless --data-dir <tmp> ARGS...`.
    int Run(std::vector<std::string> arguments, nlohmann::ordered_json& report) {
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", folder_.string()});
        auto parsed = ParseCommandLine(arguments);
        EXPECT_TRUE(std::holds_alternative<RunOptions>(parsed));
        const RunOptions& options = std::get<RunOptions>(parsed);
        engine::Engine engine;
        if (std::optional<std::string> error = PrepareEngine(engine, options)) {
            report = {{"error", *error}};
            return 2;
        }
        HeadlessRunner runner(options);
        const int code = runner.Run(engine);
        report = runner.Report();
        return code;
    }

    std::filesystem::path folder_;
};

TEST_F(HeadlessRunnerTest, StartsAtTheIntroAndRunsTheGivenGameTime) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "2", "--seed", "7"}, report), 0);
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Intro"}));
    EXPECT_EQ(report["finalScene"], "Intro");
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["seed"], 7);
    EXPECT_TRUE(report["outcome"].is_null());
    EXPECT_FALSE(report.contains("settings"));
}

TEST_F(HeadlessRunnerTest, WritesSettingsFirstAndDumpsThemWithTheirTypes) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "0.5", "--players", "3", "--set", "Coins=i:250", "--set",
                   "CurPoints=f:1.5", "--set", "NameColorRed=s:Ann", "--dump-settings"},
                  report),
              0);
    const auto& settings = report["settings"];
    EXPECT_EQ(settings["PlayerNumers"]["value"], 3);
    EXPECT_EQ(settings["Coins"]["type"], "int");
    EXPECT_EQ(settings["CurPoints"]["type"], "float");
    EXPECT_EQ(settings["CurPoints"]["value"], 1.5);
    EXPECT_EQ(settings["NameColorRed"]["value"], "Ann");
}

TEST_F(HeadlessRunnerTest, AMissingButtonIsReportedAndTheRunGoesOn) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "1", "--press", "NoSuchButton@0.5"}, report), 0);
    ASSERT_EQ(report["presses"].size(), 1u);
    EXPECT_EQ(report["presses"][0]["name"], "NoSuchButton");
    EXPECT_EQ(report["presses"][0]["pressed"], false);
    bool logged = false;
    for (const auto& line : report["log"]) {
        logged = logged || line["text"].get<std::string>().find("NoSuchButton") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(HeadlessRunnerTest, UnknownScenesAndUnreadableFilesStopWithAnError) {
    struct Case {
        std::vector<std::string> arguments;
        std::string fragment;
    };
    const Case cases[] = {
        {{"--scene", "Atlantis"}, "unknown scene \"Atlantis\""},
        {{"--until-scene", "Atlantis"}, "unknown scene \"Atlantis\""},
        {{"--input", "/nonexistent/script.txt"}, "cannot read the input file"},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json report;
        EXPECT_EQ(Run(c.arguments, report), 2);
        EXPECT_NE(report["error"].get<std::string>().find(c.fragment), std::string::npos) << report.dump();
    }
}

TEST_F(HeadlessRunnerTest, AnUnusableDataFolderChangesNothing) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = folder_ / "plain-file";
    { std::ofstream(file) << "x"; }
    auto parsed = ParseCommandLine({"--headless", "--data-dir", (file / "inside").string()});
    engine::Engine engine;
    std::optional<std::string> error = PrepareEngine(engine, std::get<RunOptions>(parsed));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("inside"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// Game time stands still while a round is paused; the script's times are real seconds, so a
// press after the pause still fires and the round goes on.
TEST_F(HeadlessRunnerTest, ScriptTimesCountRealTimeThroughAPause) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--scene", "KnightsGame", "--players", "1", "--bots", "1", "--run-seconds", "3", "--press",
                   "PauseButton@1", "--press", "ResumeButton@2"},
                  report),
              0);
    ASSERT_EQ(report["presses"].size(), 2u);
    EXPECT_EQ(report["presses"][0]["pressed"], true);
    EXPECT_EQ(report["presses"][1]["pressed"], true) << report.dump();
}

TEST_F(HeadlessRunnerTest, TheSameSeedGivesTheSameRun) {
    nlohmann::ordered_json first;
    nlohmann::ordered_json second;
    ASSERT_EQ(Run({"--run-seconds", "3", "--seed", "99", "--input", "random", "--players", "2"}, first), 0);
    std::filesystem::remove_all(folder_);
    ASSERT_EQ(Run({"--run-seconds", "3", "--seed", "99", "--input", "random", "--players", "2"}, second), 0);
    EXPECT_EQ(first.dump(), second.dump());
}

}  // namespace
}  // namespace app
