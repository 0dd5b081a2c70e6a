/*
 * Checks how settings are layered: shipped defaults first, then JSON text laid over them by Apply,
 * which returns how many values it took. Load does the same with config.json from a given folder,
 * and an empty path yields the shipped values that the tests compare against. Rejected input must
 * leave the earlier values in place and show up in the log, which LogCapture collects.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/Log.h"
#include "shell/config/GameConfig.h"
#include "support/TempFolder.h"

namespace shell {
namespace {

TEST(GameConfig, DefaultsPointAtTheShippedPolicyPage) {
    GameConfig config = GameConfig::Defaults();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(config.privacyPolicyUrl.rfind("file://", 0), 0u);
    EXPECT_NE(config.privacyPolicyUrl.find("pages/privacy.html"), std::string::npos);
}

TEST(GameConfig, OverridesChangeKnownValuesAndIgnoreTheRest) {
    engine::LogCapture log;
    GameConfig config = GameConfig::Defaults();
    const int taken = config.Apply(
        R"({"privacyPolicyUrl":"https://example.org/p","adIsTest":true,"adAppId":5,"colour":"red"})", "cfg");
    // Two of the four entries count: adAppId is known but gets a number of the wrong kind, and
    // colour is no setting. Those two give the two "ignored" messages.
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(config.privacyPolicyUrl, "https://example.org/p");
    EXPECT_TRUE(config.adIsTest);
    EXPECT_EQ(config.adAppId, GameConfig::Defaults().adAppId);
    EXPECT_EQ(log.Count("ignored"), 2);
    EXPECT_EQ(config.Apply("not json", "cfg"), 0);
}

TEST(GameConfig, TheDataFoldersFileOverridesTheShippedValues) {
    testsupport::TempFolder folder("config");
    folder.WriteFile("config.json", R"({"storePageUrl":"https://example.org/store"})");
    const GameConfig config = GameConfig::Load(folder.Path());
    EXPECT_EQ(config.storePageUrl, "https://example.org/store");
    EXPECT_EQ(config.privacyPolicyUrl, GameConfig::Load({}).privacyPolicyUrl);
}

// Whatever sits in the file's place, the start goes on with the shipped values and says why.
TEST(GameConfig, SomethingElseInTheFilesPlaceIsLoggedAndPassedOver) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& place)> make;
        const char* logged;
    };
    // Opening a FIFO to read can block until a writer appears, and /dev/zero never reaches an end,
    // so these must be turned down by file kind before any reading.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& place) { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const fs::path& place) { fs::create_directory(place); }, "not a regular file"},
        {"a link to an endless device", [](const fs::path& place) { fs::create_symlink("/dev/zero", place); },
         "not a regular file"},
        {"an oversized file",
         [](const fs::path& place) {
             // The filler alone is as long as the limit, so the JSON around it pushes the file
             // over. The text is otherwise valid, so a loader that skipped the size check would
             // change storePageUrl. The temporary stream closes at the end of the statement,
             // before Load runs.
             std::ofstream(place) << R"({"storePageUrl":")" << std::string(GameConfig::kFileLimitBytes, 'x')
                                  << R"("})";
         },
         "bytes expected; ignored"},
    };
    const GameConfig shipped = GameConfig::Load({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("config");
        c.make(folder / "config.json");
        engine::LogCapture log;
        const GameConfig config = GameConfig::Load(folder.Path());
        EXPECT_EQ(config.storePageUrl, shipped.storePageUrl);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_TRUE(log.Contains((folder / "config.json").string()));
    }
}

TEST(GameConfig, RendererTakesOnlyTheThreeChoices) {
    engine::LogCapture log;
    GameConfig config = GameConfig::Defaults();
    EXPECT_EQ(config.renderer, engine::RendererChoice::Auto);
    EXPECT_EQ(config.Apply(R"({"renderer":"software"})", "cfg"), 1);
    EXPECT_EQ(config.renderer, engine::RendererChoice::Software);
    // An unknown word, a known word in the wrong case and a number are each refused, and the
    // earlier Software stays rather than falling back to Auto.
    for (const char* wrong : {R"({"renderer":"gpu"})", R"({"renderer":"Software"})", R"({"renderer":1})"}) {
        EXPECT_EQ(config.Apply(wrong, "cfg"), 0) << wrong;
        EXPECT_EQ(config.renderer, engine::RendererChoice::Software) << wrong;
    }
    EXPECT_EQ(log.Count("\"renderer\" is not a setting or has the wrong kind"), 3);
    EXPECT_EQ(config.Apply(R"({"renderer":"accelerated"})", "cfg"), 1);
    EXPECT_EQ(config.renderer, engine::RendererChoice::Accelerated);
}

}  // namespace
}  // namespace shell
