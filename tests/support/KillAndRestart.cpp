/*
 * Plays a headless round in a forked child, kills it in the middle, and checks that a restart on
 * the same data folder keeps what the settings file held. The child sends one byte through a pipe
 * for each grant, and the parent counts them to choose its moment. Once the child is gone, the
 * parent reads the settings file, runs the game again in its own process and compares the dumped
 * settings with what it read. Missing or lower values are reported as lost, higher numbers are
 * only counted.
 */
#include "support/KillAndRestart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "shell/keys/SettingsKeys.h"

namespace testsupport {

namespace {

using Keys = std::set<std::string, std::less<>>;

// The restore rewrites every key at 3.5 s; grants are what comes after it.
constexpr float kGrantsFrom = 4.0f;

// The child counts grants with this set and the parent compares with it, so a key outside it
// neither triggers a kill nor gets checked.
Keys BackedUpKeys() {
    Keys keys;
    for (engine::SettingType type : {engine::SettingType::Int, engine::SettingType::String}) {
        for (std::string& key : shell::BackedUpKeys(type)) {
            keys.insert(std::move(key));
        }
    }
    keys.insert("CurPoints");
    return keys;
}

// The run as `couchfest ARGS...` would make it; returns its report, or an "error" member.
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
    // Called once the engine's services exist but before the run, so an observer set here sees the
    // run's writes from the start.
    if (prepared) {
        prepared(engine);
    }
    runner.Run(engine);  // a failed run's report holds its "error"
    return runner.Report();
}

// The child: a knights round that reports every grant on the pipe, one byte each.
[[noreturn]] void PlayRound(const std::filesystem::path& dataFolder, uint64_t seed, int grantPipe) {
    ::alarm(60);  // never outlives a parent that failed to kill it
    ::fcntl(grantPipe, F_SETFL, O_NONBLOCK);
    const Keys keys = BackedUpKeys();
    const nlohmann::ordered_json report =
        RunHeadless({"--headless", "--data-dir", dataFolder.string(), "--scene", "KnightsGame", "--players",
                     "1", "--bots", "1", "--seed", std::to_string(seed), "--run-seconds", "70"},
                    [&](engine::Engine& engine) {
                        engine.Services().settings->SetWriteObserver(
                            [&keys, &engine, grantPipe](std::string_view key, engine::SettingType) {
                                // Keys compares transparently, so the string view is looked up
                                // without building a string for each write.
                                if (engine.GetTime().time > kGrantsFrom && keys.count(key) > 0) {
                                    const char grant = 'g';
                                    // The pipe does not block, so a full pipe drops this byte
                                    // instead of stalling the round in the middle of a write. That
                                    // is why the result is ignored.
                                    [[maybe_unused]] const ssize_t written = ::write(grantPipe, &grant, 1);
                                }
                            });
                    });
    ::_exit(report.contains("error") ? 3 : 0);
}

std::string Describe(const std::string& key, const std::string& committed, const std::string& restarted) {
    return key + ": committed " + committed + ", after the restart " + restarted;
}

}  // namespace

KillAndRestart::Result KillAndRestart::Run(uint64_t seed) {
    // Set before the fork, so the child inherits it.
    engine::Log::SetQuiet(true);
    Result result;
    // All choices are drawn up front in a fixed order, even those this run won't use, so a seed
    // gives the same plan each time. Adding a draw in between shifts the ones after it.
    std::mt19937_64 random(seed);
    // Four runs in five aim at a grant, the fifth at any moment.
    result.afterGrant = random() % 5 != 0;
    // Aims at grant 1 to 12. The kill then follows up to 399 microseconds later, or, without a
    // grant to aim at, within the first 150 ms after the fork.
    const int aimGrant = 1 + static_cast<int>(random() % 12);
    const auto afterGrant = std::chrono::microseconds(random() % 400);
    const auto anyMoment = std::chrono::microseconds(random() % 150000);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        result.error = "no pipe";
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.error = "no fork";
        return result;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // Does not return, so the child never runs the parent's code below.
        PlayRound(dataFolder_, seed, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    if (result.afterGrant) {
        char grant = 0;
        // The read ends with 0 when the child exits, which works only because the parent closed
        // its own write end above. The round then finished before the aimed grant, and no kill is
        // sent.
        while (result.grantsSeen < aimGrant && ::read(pipeFds[0], &grant, 1) == 1) {
            ++result.grantsSeen;
        }
        if (result.grantsSeen == aimGrant) {
            std::this_thread::sleep_for(afterGrant);
            ::kill(child, SIGKILL);
        }
    } else {
        std::this_thread::sleep_for(anyMoment);
        ::kill(child, SIGKILL);
    }
    // Waiting comes before the settings file is opened, so the child can no longer be writing to
    // it.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // A round that ended normally before the kill is still compared. Exit code 3 or death by
    // another signal, such as the alarm, is an error.
    if (!result.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        result.error = "the round failed on its own (status " + std::to_string(status) + ")";
        return result;
    }

    // What the settings file holds now is what the player was promised.
    const Keys keys = BackedUpKeys();
    std::map<std::string, engine::SettingEntry> committed;
    for (engine::SettingEntry& entry :
         engine::SettingsStore::OpenFile(dataFolder_ / "settings.db")->Entries()) {
        if (keys.count(entry.key) > 0) {
            committed.emplace(entry.key, std::move(entry));
        }
    }

    // A run of 3.8 s ends after the restore at 3.5 s but before 4 s, the time from which writes
    // count as grants.
    const nlohmann::ordered_json report =
        RunHeadless({"--headless", "--data-dir", dataFolder_.string(), "--run-seconds", "3.8", "--seed", "1",
                     "--dump-settings"});
    if (report.contains("error")) {
        result.error = "the restart failed: " + report["error"].get<std::string>();
        return result;
    }
    const nlohmann::ordered_json& settings = report["settings"];
    for (const auto& [key, entry] : committed) {
        const char* type = engine::SettingTypeName(entry.type);
        // A key that comes back with another type counts as lost too.
        if (!settings.contains(key) || settings[key]["type"] != type) {
            result.lost.push_back(Describe(key, type, "missing"));
            continue;
        }
        const nlohmann::ordered_json& value = settings[key]["value"];
        switch (entry.type) {
            case engine::SettingType::Int:
            case engine::SettingType::Float: {
                const double before =
                    entry.type == engine::SettingType::Int ? entry.intValue : entry.floatValue;
                const double after = value.get<double>();
                // With 150 committed, 100 after the restart is a loss, while 200 only counts as
                // ahead.
                if (after < before) {
                    result.lost.push_back(Describe(key, std::to_string(before), std::to_string(after)));
                } else if (after > before) {
                    ++result.ahead;
                }
                break;
            }
            case engine::SettingType::String:
                // Strings have no higher or lower, so any difference is a loss.
                if (value != entry.stringValue) {
                    result.lost.push_back(Describe(key, entry.stringValue, value.get<std::string>()));
                }
                break;
        }
    }
    return result;
}

}  // namespace testsupport
