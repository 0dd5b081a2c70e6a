/*
 * Checks that coins from a reward survive a process that is killed right after the grant. A forked
 * child runs the menu headless and writes a byte to a pipe when the coins are stored. The parent
 * waits for that byte, polls the settings file until the coins are in it, kills the child and then
 * runs a second start on the same folder. The coin count in the second run's report is compared
 * with the least the reward can pay.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace progression {
namespace {

// The run `couchfest ARGS...` would make, with a hook on the prepared engine.
nlohmann::ordered_json RunHeadless(const std::vector<std::string>& arguments,
                                   const std::function<void(engine::Engine&)>& prepared = {}) {
    auto parsed = app::ParseCommandLine(arguments);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        return {{"error", error->message}};
    }
    const app::RunOptions& options = std::get<app::RunOptions>(parsed);
    app::HeadlessRunner runner(options);
    engine::Engine engine;
    if (std::optional<std::string> error = app::PrepareEngine(engine, options)) {
        return {{"error", *error}};
    }
    // The hook runs after preparation and before the first frame, so an observer set here sees the
    // writes made during the run.
    if (prepared) {
        prepared(engine);
    }
    runner.Run(engine);
    return runner.Report();
}

// A child plays the menu on the data folder and presses its way to a reward; the moment the
// reward's coins reach the store it reports on the pipe and is killed shortly after. The next
// start, past the backup's restore, must still hold the coins.
int CommittedCoins(const std::filesystem::path& folder) {
    // A store that cannot be opened counts as 0 coins, so the polling loop simply tries again.
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenFile(folder / "settings.db");
    return store ? store->GetInt("Coins") : 0;
}

// Returns the coins after the restart, or a negative number for a failed stage: -1 for no pipe, -2
// for no grant, -3 for an unusable report. Each is below any expected minimum, so the caller's
// single comparison fails too.
int CoinsAfterKillAndRestart(const std::filesystem::path& folder, const std::vector<std::string>& presses,
                             int least) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(60);
        // The alarm ends a child that hangs, which also closes its end of the pipe and releases
        // the parent's read.
        const int grantPipe = pipeFds[1];
        std::vector<std::string> arguments = {"--headless", "--data-dir", folder.string(),
                                              "--scene",    "Menu",       "--run-seconds",
                                              "30",         "--set",      "PolicyPlayer=i:1"};
        for (const std::string& press : presses) {
            arguments.insert(arguments.end(), {"--press", press});
        }
        // The observer reports that Coins was written, not that the value has reached the file,
        // which is why the parent polls the file afterwards.
        RunHeadless(arguments, [grantPipe](engine::Engine& engine) {
            engine.Services().settings->SetWriteObserver(
                [grantPipe](std::string_view key, engine::SettingType) {
                    if (key == "Coins") {
                        const char grant = 'g';
                        [[maybe_unused]] const ssize_t written = ::write(grantPipe, &grant, 1);
                    }
                });
        });
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char grant = 0;
    // The parent has closed its own write end, so a child that exits without a grant gives end of
    // file and a read of 0 bytes instead of blocking.
    const bool granted = ::read(pipeFds[0], &grant, 1) == 1;
    // The kill comes the moment the settings file has the coins: the backup has to keep pace.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (granted && CommittedCoins(folder) < least && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGKILL);
    // Waiting for the child ensures it is gone before the next start opens the same folder.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    if (!granted) {
        return -2;
    }
    // The second run presses nothing, so no reward button is used to make up for lost coins.
    const nlohmann::ordered_json report =
        RunHeadless({"--headless", "--data-dir", folder.string(), "--run-seconds", "3.8", "--seed", "1",
                     "--dump-settings"});
    if (report.contains("error") || !report["settings"].contains("Coins")) {
        return -3;
    }
    return report["settings"]["Coins"]["value"].get<int>();
}

TEST(RewardKill, AKillRightAfterAGrantKeepsItAtTheNextStart) {
    engine::Log::SetQuiet(true);
    struct Case {
        const char* reward;
        std::vector<std::string> presses;
        int least;
    };
    // Each minimum serves twice: it ends the polling of the file and it bounds the count after the
    // restart. It is a floor because a payout can vary.
    const Case cases[] = {
        {"daily reward", {"DailyRewardButton@1", "GetReward@1.2"}, 100},
        {"gift chest", {"GiftButton@1"}, 500},
        {"fortune wheel", {"SpinBonusButton@1", "TurnWheel@1.2"}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        testsupport::TempFolder folder("reward-kill");
        const int coins = CoinsAfterKillAndRestart(folder.Path(), c.presses, c.least);
        EXPECT_GE(coins, c.least);
    }
}

}  // namespace
}  // namespace progression
