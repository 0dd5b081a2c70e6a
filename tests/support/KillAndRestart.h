#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Kills a game in the middle of a round and checks that the next start keeps what was saved.
//
// Each Run plays a knights round headless in a child process on the data folder and kills it with
// SIGKILL: mostly a random moment after one of the first grants of progress (scores, coins,
// counters), sometimes at a random moment of the whole run. Then the game starts again in this
// process, past the backup's restore, and every backed-up key is compared with what the settings
// file had committed when the child died. The values only grow in such a round, so a restarted
// value below the committed one is progress the restore took back.
//
// Uses no test framework, so the soak program shares it.
class KillAndRestart {
public:
    struct Result {
        bool killed = false;            // false: the child finished its round first
        bool afterGrant = false;        // the kill aimed at the moments after a grant
        int grantsSeen = 0;             // grants the child reported before it died
        std::vector<std::string> lost;  // "Key: committed 50, after the restart 0"
        int ahead = 0;      // keys the restart has newer than the store: the backup's frame, cut short
        std::string error;  // the run could not be made at all
    };

    explicit KillAndRestart(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // The same seed kills at the same aim; where exactly the signal lands is up to the scheduler.
    Result Run(uint64_t seed);

private:
    std::filesystem::path dataFolder_;
};

}  // namespace testsupport
