#include <gtest/gtest.h>

#include "support/KillAndRestart.h"
#include "support/TempFolder.h"

namespace app {
namespace {

// A game killed at a random moment after a grant of progress (a score, coins, a counter) keeps
// at the next start everything the settings file had committed: the restore of the backup never
// takes a value back. The soak target runs the same with a hundred kills.
TEST(KillRestart, AKillAfterAGrantNeverLosesItAtTheNextStart) {
    testsupport::TempFolder folder("kill");
    testsupport::KillAndRestart kills(folder.Path());
    int killedAfterGrant = 0;
    for (uint64_t seed : {3u, 11u, 12u, 25u}) {
        SCOPED_TRACE(seed);
        const testsupport::KillAndRestart::Result result = kills.Run(seed);
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.lost, std::vector<std::string>{});
        killedAfterGrant += result.killed && result.afterGrant ? 1 : 0;
    }
    EXPECT_GE(killedAfterGrant, 2) << "the seeds aim at grants that happen";
}

}  // namespace
}  // namespace app
