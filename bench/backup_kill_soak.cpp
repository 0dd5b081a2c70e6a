// Soak run of the kill test: a hundred knights rounds killed at random moments (mostly just after
// a grant of progress), each followed by a restart that is compared with what the settings file
// had committed. Fails (exit 1) when any restart took a value back.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/KillAndRestart.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
    testsupport::TempFolder folder("kill-soak");
    testsupport::KillAndRestart runs(folder.Path());
    int killed = 0;
    int afterGrant = 0;
    int finished = 0;
    int lost = 0;
    int ahead = 0;
    for (int run = 0; run < kills; ++run) {
        const testsupport::KillAndRestart::Result result = runs.Run(static_cast<uint64_t>(5000 + run));
        if (!result.error.empty()) {
            std::printf("run %d: %s\n", run, result.error.c_str());
            return 1;
        }
        killed += result.killed ? 1 : 0;
        afterGrant += result.killed && result.afterGrant ? 1 : 0;
        finished += result.killed ? 0 : 1;
        ahead += result.ahead;
        for (const std::string& line : result.lost) {
            std::printf("run %d (grant %d): lost %s\n", run, result.grantsSeen, line.c_str());
            ++lost;
        }
    }
    std::printf(
        "%d runs: %d killed (%d just after a grant, %d at any moment), %d finished first; %d values lost, "
        "%d restarted ahead of the store\n",
        kills, killed, afterGrant, killed - afterGrant, finished, lost, ahead);
    return lost == 0 ? 0 : 1;
}
