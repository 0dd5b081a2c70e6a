/*
 * Nested log captures: the inner one gets the lines written while it lives, and the outer one gets
 * those too, even with the log quiet.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace engine {

TEST(Log, CapturesNestAndSeeEveryLine) {
    Log::SetQuiet(true);
    LogCapture outer;
    Log::Info("first");
    {
        LogCapture inner;
        Log::Warning("second");
        EXPECT_EQ(inner.Lines().size(), 1u);
        EXPECT_EQ(inner.Lines()[0].level, LogLevel::Warning);
    }
    Log::Error("third");
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_TRUE(outer.Contains("seco"));
    EXPECT_EQ(outer.Count("i"), 2);  // "first" and "third"
}

}  // namespace engine
