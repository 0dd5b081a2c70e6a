/*
 * Checks how date and time texts are read and how the network clock loads from a server's reply.
 * The first two tests call TimeText directly with tables of texts and expected values. The last
 * one creates WorldTimeAPI against a loopback server, steps frames until the clock has loaded or a
 * log line has appeared, and compares both signs with the case. The server URL travels through the
 * global GameConfig, so the fixture sets it before the services are added and restores the saved
 * configuration afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/LoopbackServer.h"
#include "progression/time/TimeText.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/config/GameConfig.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

using engine::DateTime;

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kDay = DateTime::kTicksPerDay;

TEST(TimeTextTest, RepliesReadAsADateAndATimeOrNotAtAll) {
    struct Case {
        const char* reply;
        bool reads;
        DateTime expected;
    };
    // The calendar is checked as well as the shape: 29 February reads in 2024, a leap year, and
    // fails in 2026. With AM or PM the hour is on the twelve-hour clock, so 9:05:07 PM becomes
    // 21:05:07, 12:30 am becomes 00:30 and 13:00 PM is refused. A fraction such as .25 becomes 250
    // milliseconds.
    const Case cases[] = {
        {"2026-03-14/09:26:53", true, {2026, 3, 14, 9, 26, 53, 0}},
        {"2026-03-14/09:26:53/Europe/Berlin", true, {2026, 3, 14, 9, 26, 53, 0}},
        {" 2026-3-4 / 21:05 \n", true, {2026, 3, 4, 21, 5, 0, 0}},
        {"2026-03-14/9:05:07 PM", true, {2026, 3, 14, 21, 5, 7, 0}},
        {"2026-03-14/12:30 am", true, {2026, 3, 14, 0, 30, 0, 0}},
        {"03-14-2026/09:26:53.25", true, {2026, 3, 14, 9, 26, 53, 250}},
        {"2024-02-29/23:59:59", true, {2024, 2, 29, 23, 59, 59, 0}},
        {"2026-03-14", false, {}},
        {"hello there", false, {}},
        {"", false, {}},
        {"/", false, {}},
        {"2026-02-29/10:00", false, {}},
        {"2026-03-14/24:00", false, {}},
        {"2026-03-14/13:00 PM", false, {}},
        {"2026-03-14/10:60", false, {}},
        {"<html>2026-03-14/10:00</html>", false, {}},
        {"99999-01-01/10:00", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = TimeText::ParseReply(c.reply);
        // ASSERT ends the test on a mismatch, so the dereference below runs only on an optional
        // that holds a value.
        ASSERT_EQ(parsed.has_value(), c.reads) << c.reply;
        if (c.reads) {
            EXPECT_EQ(*parsed, c.expected) << c.reply;
        }
    }
    // The text begins like a reply that reads, with a third part after the time, so what
    // disqualifies it is its length: 17 characters more than the limit.
    EXPECT_FALSE(TimeText::ParseReply("2026-03-14/10:00/" + std::string(TimeText::kReplyLimitBytes, 'x')));
}

TEST(TimeTextTest, TheVisitTimeIsIsoUtcAndOtherTextsReadAsNone) {
    const DateTime time{2026, 12, 27, 22, 40, 5, 125};
    EXPECT_EQ(TimeText::FormatIso(time), "2026-12-27T22:40:05.125Z");
    EXPECT_EQ(TimeText::ParseIso(TimeText::FormatIso(time)), time);
    EXPECT_EQ(TimeText::ParseIso("2026-12-27T22:40:05Z"), (DateTime{2026, 12, 27, 22, 40, 5, 0}));
    // Several of these are one detail away from the accepted form: month 13, a space in place of
    // the T, a dot with no digits after it, an offset in place of the Z.
    for (const char* text : {"", "12/27/2026 10:40:05 PM", "27.12.2026 22:40:05", "2026-13-01T00:00:00Z",
                             "2026-12-27 22:40:05", "2026-12-27T22:40:05.Z", "2026-12-27T22:40:05+01:00"}) {
        EXPECT_FALSE(TimeText::ParseIso(text).has_value()) << text;
    }
}

// The network clock of a run whose endpoint is on a loopback server.
class NetworkTimeTest : public ::testing::Test {
protected:
    NetworkTimeTest() : saved_(shell::GameConfig::Get()) {}
    ~NetworkTimeTest() override { shell::GameConfig::Set(saved_); }

    // Puts the URL into the configuration before the services are added, so the clock finds it
    // from its creation on.
    static WorldTimeAPI& Start(testsupport::SceneHarness& harness, const std::string& url) {
        shell::GameConfig config = shell::GameConfig::Get();
        config.worldTimeApiUrl = url;
        shell::GameConfig::Set(config);
        harness.AddPersistentServices();
        WorldTimeAPI* clock = WorldTimeAPI::Instance.Get();
        EXPECT_NE(clock, nullptr);
        // Far below the ten seconds WaitForAnswer allows, so a request that times out still ends
        // inside the wait.
        clock->TotalTimeoutMs = 400;
        return *clock;
    }
    // Frames until the request has ended one way or the other (it answers from another thread).
    static void WaitForAnswer(testsupport::SceneHarness& harness, const WorldTimeAPI& clock) {
        // The limit is in real time because the request runs on another thread. Reaching it fails
        // nothing here; the caller's checks on the clock and the log then show the missing answer.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!clock.IsTimeLodaed && NetworkLogLines(harness) == 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            harness.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        harness.Step(1);
    }
    // Finds the lines by their wording. If the message no longer held "network time", a failed
    // request would go unnoticed and the wait would run its full ten seconds.
    static int NetworkLogLines(const testsupport::SceneHarness& harness) {
        int lines = 0;
        for (const engine::LogLine& line : harness.Log().Lines()) {
            lines += line.text.find("network time") != std::string::npos ? 1 : 0;
        }
        return lines;
    }

    shell::GameConfig saved_;
    engine::LoopbackServer server_;
};

TEST_F(NetworkTimeTest, AGoodReplyLoadsTheClockAndOtherRepliesLeaveItUnloadedWithOneLine) {
    server_.Serve("/time", "2026-03-14/09:26:53/UTC");
    server_.Serve("/garbled", "<html>busy</html>");
    struct Case {
        std::string url;
        bool loads;
    };
    // The replies that must not load differ in kind: text that is no date, paths this test never
    // registers, a port nobody listens on and no URL.
    const Case cases[] = {
        {server_.Url("/time"), true},
        {server_.Url("/garbled"), false},
        {server_.Url("/missing"), false},
        {server_.Url("/slow"), false},
        {server_.Url("/bytes/100000"), false},
        {"http://127.0.0.1:" + std::to_string(engine::LoopbackServer::ClosedPort()) + "/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        testsupport::SceneHarness harness;
        WorldTimeAPI& clock = Start(harness, c.url);
        WaitForAnswer(harness, clock);
        EXPECT_EQ(clock.IsTimeLodaed, c.loads);
        EXPECT_EQ(NetworkLogLines(harness), c.loads ? 0 : 1);
        if (c.loads) {
            // Cast before dividing, so the fraction of a second survives. The clock runs on from
            // the served time and may be slightly ahead of it, but never behind.
            const double offset =
                static_cast<double>(clock.NowTicks() - DateTime{2026, 3, 14, 9, 26, 53}.Ticks()) / kSecond;
            EXPECT_GE(offset, 0.0);
            EXPECT_LT(offset, 1.0);
        }
    }
}

}  // namespace
}  // namespace progression
