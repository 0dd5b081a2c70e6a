/*
 * Checks which URLs may be opened and how an opener that launches an external program hands them
 * over. The recording test stays in memory, while the process tests write a small shell script
 * into a temporary folder and give its path to the opener. They then wait for the file that script
 * writes, or for the count of running children to fall to zero. Both waits poll against a 10
 * second deadline, so a hang ends as a failed expectation.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::TempFolder;

namespace fs = std::filesystem;

TEST(UrlOpener, OnlyWebAndFileUrlsAreOpenable) {
    // The upper-case entry shows that the scheme is matched without regard to case, and the last
    // one that a space inside the URL is allowed.
    const char* openable[] = {"http://example.com", "https://example.com/privacy?lang=de#top", "HTTPS://X/Y",
                              "file:///home/ann/backup.json", "http://x/a b"};
    for (const char* url : openable) {
        EXPECT_TRUE(UrlOpener::IsOpenable(url)) << url;
    }
    // A scheme with nothing after it, a single slash, a leading space and the control characters
    // newline and 0x7f are all refused.
    const char* refused[] = {"",           "http://",           "https:/example.com", "javascript:alert(1)",
                             "mailto:a@b", "ftp://example.com", "/etc/passwd",        "--help",
                             " http://x",  "http://x/\nrm -rf", "http://x/\x7f",      "data:text/html,hi"};
    for (const char* url : refused) {
        EXPECT_FALSE(UrlOpener::IsOpenable(url)) << url;
    }
}

TEST(UrlOpener, RecordingOpenerKeepsWhatItOpensAndRefusesTheRest) {
    RecordingUrlOpener opener;
    LogCapture capture;
    EXPECT_TRUE(opener.Open("https://example.com/store"));
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_TRUE(opener.Open("http://example.com/social"));
    EXPECT_EQ(opener.Opened(),
              (std::vector<std::string>{"https://example.com/store", "http://example.com/social"}));
    EXPECT_EQ(capture.Count("javascript:alert(1)"), 1);
}

// A stand-in for xdg-open that writes its argument count and arguments to a file, then exits
// with the given status.
class FakeXdgOpen {
public:
    explicit FakeXdgOpen(const TempFolder& temp, int exitStatus = 0)
        : script_(temp / "fake-xdg-open"), output_(temp / "argv") {
        // The script writes the argument count and then one argument per line to a temporary name,
        // and renames it when complete. A reader that polls for the final name therefore cannot
        // see half the output.
        temp.WriteFile("fake-xdg-open", "#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$@\"; } > '" +
                                            output_.string() + ".tmp'\nmv '" + output_.string() + ".tmp' '" +
                                            output_.string() + "'\nexit " + std::to_string(exitStatus) +
                                            "\n");
        // A newly written file has no execute permission by default, and without it the script
        // could not be started.
        fs::permissions(script_, fs::perms::owner_all);
    }

    const fs::path& Script() const { return script_; }

    std::optional<std::string> WaitForOutput() const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(output_) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ReadWholeFile(output_);
    }

private:
    fs::path script_;
    fs::path output_;
};

bool WaitUntilReaped(XdgUrlOpener& opener) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (opener.RunningChildren() > 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more after the loop, so a child that ends right at the deadline still counts as
    // reaped.
    return opener.RunningChildren() == 0;
}

TEST(XdgUrlOpener, ShellMetacharactersReachTheProgramAsOneArgument) {
    TempFolder temp;
    FakeXdgOpen fake(temp);
    XdgUrlOpener opener(fake.Script().string());
    const std::string pwned = (temp / "pwned").string();
    // If a shell evaluated this, a touch would create the file; the double space and the star
    // would show word splitting and globbing.
    const std::string url = "http://x/$(touch " + pwned + ");`touch " + pwned + "`|touch " + pwned +
                            "&& 'single' \"double\" two  spaces *";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(fake.WaitForOutput(), "1\n" + url + "\n");
    // Checked after the output has arrived, when the program has surely run.
    EXPECT_FALSE(fs::exists(pwned));
    EXPECT_TRUE(WaitUntilReaped(opener));
}

TEST(XdgUrlOpener, RefusedUrlsStartNothing) {
    TempFolder temp;
    FakeXdgOpen fake(temp);
    XdgUrlOpener opener(fake.Script().string());
    LogCapture capture;
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_FALSE(opener.Open("--version"));
    EXPECT_EQ(opener.RunningChildren(), 0u);
    EXPECT_EQ(capture.Count("not opening"), 2);
    EXPECT_FALSE(fs::exists(temp / "argv"));
}

TEST(XdgUrlOpener, AProgramThatFailsIsReapedAndLogged) {
    TempFolder temp;
    FakeXdgOpen fake(temp, 3);
    XdgUrlOpener opener(fake.Script().string());
    LogCapture capture;
    // Open reports that the program started, not how it ended. The exit status is known once the
    // child is reaped, so the wait must come before the log is checked.
    ASSERT_TRUE(opener.Open("https://example.com/"));
    EXPECT_TRUE(WaitUntilReaped(opener));
    EXPECT_TRUE(capture.Contains("could not open https://example.com/ (exit status 3)"));
}

TEST(XdgUrlOpener, AMissingProgramFailsAtOnce) {
    XdgUrlOpener opener("/nonexistent/xdg-open");
    LogCapture capture;
    // A program that cannot be started makes Open itself return false, and no child stays counted.
    EXPECT_FALSE(opener.Open("https://example.com/"));
    EXPECT_TRUE(capture.Contains("/nonexistent/xdg-open"));
    EXPECT_EQ(opener.RunningChildren(), 0u);
}

}  // namespace
}  // namespace engine
