// Start-up of the game program itself, run as a player runs it, several times each:
//  - start to the first window frame: `couchfest --frames 1` from launch until the line "first
//    frame shown" arrives on its standard error, with no sound card to wait for; and until it has
//    quit again (which waits for the sound card search to give up). Needs a display (run it under
//    xvfb-run). Target: at most 150 ms to the first frame.
//  - a headless knights round, whole process included: `couchfest --headless --scene KnightsGame
//    --run-seconds 70`, game seconds per wall second. Target: at least 1000.
// Prints the medians. Run by hand: startup_time [RUNS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kFirstFrameTargetMs = 150.0;
constexpr double kRateTarget = 1000.0;
constexpr double kRoundSeconds = 70.0;

std::filesystem::path Program() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path().parent_path() / "couchfest";
}

struct Timing {
    double wallMs = -1.0;  // negative when the program failed
    double cpuMs = 0.0;    // the processor time it used, all its threads: what a busy machine cannot inflate
    double markMs = -1.0;  // until the marked line arrived; negative when it never did
};

constexpr const char* kFirstFrameLine = "first frame shown";

// From launch to exit, and to the first line of its standard error that holds `mark` (if given).
Timing Run(const std::vector<std::string>& arguments, const char* mark = nullptr) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int errors[2] = {-1, -1};
    if (mark != nullptr && pipe(errors) != 0) {
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(mark != nullptr ? errors[1] : quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    double markMs = -1.0;
    if (mark != nullptr) {
        close(errors[1]);
        std::string seen;
        char buffer[512];
        ssize_t got = 0;
        while ((got = read(errors[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, static_cast<size_t>(got));
            if (markMs < 0.0 && seen.find(mark) != std::string::npos) {
                markMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                             .count();
            }
        }
        close(errors[0]);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return {};
    }
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), markMs};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::filesystem::path program = Program();
    if (!std::filesystem::exists(program)) {
        std::fprintf(stderr, "startup_time: no game program at %s\n", program.c_str());
        return 1;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("couchfest-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    const std::string dataDir = data.string();
    // The sound card is looked for as on a player's machine; there is none here.
    unsetenv("SDL_AUDIODRIVER");
    bool met = true;

    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::puts("start to first window frame: no display (run under xvfb-run); skipped");
        met = false;
    } else {
        // The first run makes the settings file; the others start as a player's second start does.
        Run({program.string(), "--frames", "1", "--data-dir", dataDir});
        std::vector<double> shown;
        std::vector<double> times;
        std::vector<double> cpu;
        for (int i = 0; i < runs; ++i) {
            const Timing timing =
                Run({program.string(), "--frames", "1", "--data-dir", dataDir}, kFirstFrameLine);
            shown.push_back(timing.wallMs < 0.0 ? -1.0 : timing.markMs);
            times.push_back(timing.wallMs);
            cpu.push_back(timing.cpuMs);
        }
        const double median = Median(shown);
        met = met && *std::min_element(shown.begin(), shown.end()) >= 0.0 && median <= kFirstFrameTargetMs;
        std::printf(
            "start to first window frame: median %.0f ms over %d runs, %.0f to %.0f (target: at most %.0f); "
            "to quitting after it: median %.0f ms, %.0f ms of processor time\n",
            median, runs, *std::min_element(shown.begin(), shown.end()),
            *std::max_element(shown.begin(), shown.end()), kFirstFrameTargetMs, Median(times), Median(cpu));
    }

    std::vector<double> rates;
    std::vector<double> cpuRates;
    for (int i = 0; i < runs; ++i) {
        const Timing timing =
            Run({program.string(), "--headless", "--scene", "KnightsGame", "--players", "1", "--bots", "1",
                 "--run-seconds", "70", "--seed", std::to_string(i + 1), "--data-dir", dataDir});
        rates.push_back(timing.wallMs > 0.0 ? kRoundSeconds / (timing.wallMs / 1000.0) : 0.0);
        cpuRates.push_back(timing.cpuMs > 0.0 ? kRoundSeconds / (timing.cpuMs / 1000.0) : 0.0);
    }
    const double rate = Median(rates);
    met = met && rate >= kRateTarget;
    std::printf(
        "headless knights round, whole process: median %.0f game seconds per wall second over %d runs "
        "(%.0f ms for %.0f s), %.0f per second of processor time (target: at least %.0f)\n",
        rate, runs, kRoundSeconds / rate * 1000.0, kRoundSeconds, Median(cpuRates), kRateTarget);
    std::printf("targets: %s\n", met ? "met" : "NOT met");
    std::filesystem::remove_all(data);
    return 0;
}
