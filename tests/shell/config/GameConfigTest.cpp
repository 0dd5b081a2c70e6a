#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "shell/config/GameConfig.h"

namespace shell {
namespace {

TEST(GameConfig, DefaultsPointAtTheShippedPolicyPage) {
    GameConfig config = GameConfig::Defaults();
    EXPECT_EQ(config.privacyPolicyUrl.rfind("file://", 0), 0u);
    EXPECT_NE(config.privacyPolicyUrl.find("pages/privacy.html"), std::string::npos);
}

TEST(GameConfig, OverridesChangeKnownValuesAndIgnoreTheRest) {
    engine::LogCapture log;
    GameConfig config = GameConfig::Defaults();
    const int taken = config.Apply(
        R"({"privacyPolicyUrl":"https://example.org/p","adIsTest":true,"adAppId":5,"colour":"red"})", "cfg");
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(config.privacyPolicyUrl, "https://example.org/p");
    EXPECT_TRUE(config.adIsTest);
    EXPECT_EQ(config.adAppId, GameConfig::Defaults().adAppId);
    EXPECT_EQ(log.Count("ignored"), 2);
    EXPECT_EQ(config.Apply("not json", "cfg"), 0);
}

TEST(GameConfig, RendererTakesOnlyTheThreeChoices) {
    engine::LogCapture log;
    GameConfig config = GameConfig::Defaults();
    EXPECT_EQ(config.renderer, engine::RendererChoice::Auto);
    EXPECT_EQ(config.Apply(R"({"renderer":"software"})", "cfg"), 1);
    EXPECT_EQ(config.renderer, engine::RendererChoice::Software);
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
