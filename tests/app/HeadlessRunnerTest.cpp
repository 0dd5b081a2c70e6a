/*
 * Runs the game without a window in a temporary data folder and checks the exit code and the JSON
 * report. The fixture's Run goes the program's way: parse the arguments, build the runner, prepare
 * the engine, run, then take the report. Tests of refused input call the parser and PrepareEngine
 * themselves, because Run expects a line that parses. The data folder is the state that outlives a
 * run, so it is removed before and after a test, and between two runs that must match.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "engine/core/Services.h"
#include "support/TempFolder.h"

namespace app {
namespace {

class HeadlessRunnerTest : public ::testing::Test {
protected:
    HeadlessRunnerTest() {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folder. Whatever an earlier process with the same id left there is removed first.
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
        // std::get throws when the line was refused, so a test of a parse error cannot go through
        // this helper.
        const RunOptions& options = std::get<RunOptions>(parsed);
        // As the program does it: the runner first, so its log has the start-up's lines.
        HeadlessRunner runner(options);
        engine::Engine engine;
        if (std::optional<std::string> error = PrepareEngine(engine, options)) {
            // A failed start-up has no run to report: the report then holds just the error, and
            // the code is 2.
            report = {{"error", *error}};
            return 2;
        }
        const int code = runner.Run(engine);
        report = runner.Report();
        return code;
    }

    std::filesystem::path folder_;
};

TEST_F(HeadlessRunnerTest, StartsAtTheIntroAndRunsTheGivenGameTime) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "2", "--seed", "7"}, report), 0);
    // Without --scene the run begins at the intro, and two seconds are too short to leave it.
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Intro"}));
    EXPECT_EQ(report["finalScene"], "Intro");
    // Two seconds at 60 frames a second.
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["seed"], 7);
    EXPECT_TRUE(report["outcome"].is_null());
    // Settings appear in the report when --dump-settings asks for them, which this run does not.
    EXPECT_FALSE(report.contains("settings"));
}

TEST_F(HeadlessRunnerTest, WritesSettingsFirstAndDumpsThemWithTheirTypes) {
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "0.5", "--players", "3", "--set", "Coins=i:250", "--set",
                   "CurPoints=f:1.5", "--set", "NameColorRed=s:Ann", "--dump-settings"},
                  report),
              0);
    const auto& settings = report["settings"];
    // --players ends up in the store under this key, next to the values given with --set.
    EXPECT_EQ(settings["PlayerNumers"]["value"], 3);
    EXPECT_EQ(settings["Coins"]["type"], "int");
    EXPECT_EQ(settings["CurPoints"]["type"], "float");
    // 1.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(settings["CurPoints"]["value"], 1.5);
    EXPECT_EQ(settings["NameColorRed"]["value"], "Ann");
}

TEST_F(HeadlessRunnerTest, AMissingButtonIsReportedAndTheRunGoesOn) {
    nlohmann::ordered_json report;
    // A press that finds no button does not change the exit code; it shows in the report's presses
    // and in its log.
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

// A refused command line gives one line and exit code 2 before anything is written: the data
// folder is not even created.
TEST_F(HeadlessRunnerTest, RefusedCommandLinesLeaveTheDataFolderUntouched) {
    testsupport::TempFolder files("runner-input");
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does. The row
    // with this path must therefore end in an error, not in a hang.
    const std::filesystem::path fifo = files / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    files.WriteFile("bad.txt", "press Play@1\njump 1@2\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string fragment;
    };
    const Case cases[] = {
        {{"--scene", "Atlantis"}, "unknown scene \"Atlantis\"; the scenes are Intro, Menu, "},
        {{"--until-scene", "Atlantis"}, "unknown scene \"Atlantis\""},
        {{"--scene", ""}, "--scene wants a scene name"},
        {{"--input", "/nonexistent/script.txt"}, "cannot read the input file"},
        {{"--input", fifo.string()}, "cannot read the input file"},
        {{"--input", (files / "bad.txt").string()}, "bad.txt:2: unknown input line"},
        {{"--language", ""}, "--language wants a locale"},
        {{"--language", "../../etc"}, "--language wants a locale"},
        {{"--screenshot", "shot.png"}, "cannot go with --headless"},
        {{"--run-seconds", "1e30"}, "up to 3600"},
        {{"--set", "Coinz=i:5"}, "no such settings key"},
        {{"--set", "Coins=s:lots"}, "keeps it as int, not string"},
        {{"--players", "--dump-settings"}, "\"--dump-settings\" is an option"},
        {{"--players", "-h"}, "\"-h\" is an option"},
    };
    for (const Case& c : cases) {
        // The trace reads two arguments, so a new row needs at least two.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        std::vector<std::string> arguments = {"--headless", "--data-dir", folder_.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::string error;
        auto parsed = ParseCommandLine(arguments);
        // A refusal may come from the parser or, for lines that parse, from PrepareEngine. Either
        // message is held to the same checks.
        if (auto* refused = std::get_if<ParseError>(&parsed)) {
            error = refused->message;
        } else {
            engine::Engine engine;
            // If the start-up accepts the line the error is empty, and the fragment check fails.
            error = PrepareEngine(engine, std::get<RunOptions>(parsed)).value_or("");
        }
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // Checked after each row, so the first row that creates the folder is the one that fails.
        EXPECT_FALSE(std::filesystem::exists(folder_));
    }
    // A forgotten folder name never becomes a folder named after the next option.
    const auto parsed = ParseCommandLine({"--headless", "--data-dir", "--dump-settings"});
    EXPECT_TRUE(std::holds_alternative<ParseError>(parsed));
}

TEST_F(HeadlessRunnerTest, TheStartUpsMessagesAreInTheReport) {
    // The folder must exist before the file can be written into it. The inner block closes the
    // stream, so all 4096 bytes are in the file before the run opens it.
    std::filesystem::create_directories(folder_);
    { std::ofstream(folder_ / "settings.db") << std::string(4096, 'x'); }
    nlohmann::ordered_json report;
    ASSERT_EQ(Run({"--run-seconds", "1"}, report), 0);
    int damaged = 0;
    for (const auto& line : report["log"]) {
        damaged += line["text"].get<std::string>().find("is damaged") != std::string::npos ? 1 : 0;
    }
    // The message must come exactly once. It is logged during start-up, so it would be absent if
    // the runner were built after PrepareEngine.
    EXPECT_EQ(damaged, 1) << report["log"].dump();
}

TEST_F(HeadlessRunnerTest, AnUnusableDataFolderChangesNothing) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = folder_ / "plain-file";
    { std::ofstream(file) << "x"; }
    // The path goes through a regular file, so no folder can be created there.
    auto parsed = ParseCommandLine({"--headless", "--data-dir", (file / "inside").string()});
    engine::Engine engine;
    std::optional<std::string> error = PrepareEngine(engine, std::get<RunOptions>(parsed));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("inside"), std::string::npos);
    // The file in the way must still be a file, not replaced by a folder.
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
    // The pause at 1 stops game time, so a resume counted in game time would never reach 2 and
    // this press would stay undone.
    EXPECT_EQ(report["presses"][1]["pressed"], true) << report.dump();
}

TEST_F(HeadlessRunnerTest, TheSameSeedGivesTheSameRun) {
    nlohmann::ordered_json first;
    nlohmann::ordered_json second;
    ASSERT_EQ(Run({"--run-seconds", "3", "--seed", "99", "--input", "random", "--players", "2"}, first), 0);
    // The second run must not find settings saved by the first, or it would start from another
    // state.
    std::filesystem::remove_all(folder_);
    ASSERT_EQ(Run({"--run-seconds", "3", "--seed", "99", "--input", "random", "--players", "2"}, second), 0);
    // The whole report is compared as text, so nothing that differs between equal runs, such as a
    // clock time, may go into it.
    EXPECT_EQ(first.dump(), second.dump());
}

}  // namespace
}  // namespace app
