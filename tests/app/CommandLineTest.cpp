/*
 * Feeds argument lists and script lines to the command-line parser and checks what comes back.
 * ParseCommandLine yields either RunOptions or a ParseError, so two helpers unwrap it: one for
 * lines that must be accepted, one for lines that must be refused, and each records a failure when
 * the other alternative turns up. Errors are matched by a fragment, so the rest of the wording can
 * change freely.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

RunOptions Parse(const std::vector<std::string>& arguments) {
    auto result = ParseCommandLine(arguments);
    if (auto* error = std::get_if<ParseError>(&result)) {
        // ADD_FAILURE marks the test as failed without stopping it, so the caller goes on with
        // default options and its own checks may fail too.
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<RunOptions>(result);
}

std::string Error(const std::vector<std::string>& arguments) {
    auto result = ParseCommandLine(arguments);
    if (auto* error = std::get_if<ParseError>(&result)) {
        return error->message;
    }
    ADD_FAILURE() << "accepted";
    // An empty message contains none of the expected fragments, so the caller's search fails as
    // well.
    return {};
}

TEST(CommandLine, ReadsAHeadlessRunWithItsScript) {
    // Both spellings of a value are mixed here: "--players", "1" as two arguments and "--bots=1"
    // as one. --set may be repeated and its entries keep their order.
    RunOptions options = Parse({"--headless",
                                "--scene",
                                "KnightsGame",
                                "--players",
                                "1",
                                "--bots=1",
                                "--run-seconds",
                                "70",
                                "--seed",
                                "42",
                                "--set",
                                "Coins=i:500",
                                "--set",
                                "CurPoints=f:2.5",
                                "--set",
                                "NameColorRed=s:A=b:c",
                                "--press",
                                "Play@1.5",
                                "--stick",
                                "2=0.5,-1@2-4",
                                "--button",
                                "4@0-0.25",
                                "--dump-settings"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scene, "KnightsGame");
    EXPECT_EQ(options.players, 1);
    EXPECT_EQ(options.bots, 1);
    EXPECT_EQ(options.runSeconds, 70.0f);
    EXPECT_EQ(options.seed, 42u);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(options.settings.size(), 3u);
    EXPECT_EQ(options.settings[0].intValue, 500);
    EXPECT_EQ(options.settings[1].floatValue, 2.5f);
    EXPECT_EQ(options.settings[2].key, "NameColorRed");
    // The key ends at the first '=' and the type at the first ':', so further ones belong to the
    // value: "NameColorRed=s:A=b:c" keeps "A=b:c".
    EXPECT_EQ(options.settings[2].stringValue, "A=b:c");
    ASSERT_EQ(options.script.presses.size(), 1u);
    EXPECT_EQ(options.script.presses[0].objectName, "Play");
    EXPECT_EQ(options.script.presses[0].atSeconds, 1.5f);
    ASSERT_EQ(options.script.sticks.size(), 1u);
    // Seats count from 1 on the command line and from 0 in the script: "2=0.5,-1@2-4" is seat 1,
    // held until second 4.
    EXPECT_EQ(options.script.sticks[0].seat, 1);
    EXPECT_EQ(options.script.sticks[0].value, glm::vec2(0.5f, -1.0f));
    EXPECT_EQ(options.script.sticks[0].to, 4.0f);
    EXPECT_EQ(options.script.buttons[0].seat, 3);
    EXPECT_TRUE(options.dumpSettings);
}

TEST(CommandLine, BadInputGetsAClearOneLineError) {
    struct Case {
        std::vector<std::string> arguments;
        std::string fragment;
    };
    // Rows differ in the rule they break. "1=0,2@1-2" pushes the stick to 2, outside -1..1;
    // "1=0,1@3-2" ends before it starts; "--headless=1" gives a value to a plain switch.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--seed", "12ab"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--players", "5"}, "from 1 to 4"},
        {{"--bots", "yes"}, "--bots"},
        {{"--run-seconds", "0"}, "positive"},
        {{"--run-seconds"}, "needs a value"},
        {{"--set", "Coins=5"}, "KEY=i:NUMBER"},
        {{"--set", "Coins=i:five"}, "not a whole number"},
        {{"--set", "Coins=x:5"}, "i, f or s"},
        {{"--press", "@3"}, "NAME@SECONDS"},
        {{"--press", "Play"}, "NAME@SECONDS"},
        {{"--stick", "5=0,1@1-2"}, "SEAT 1-4"},
        {{"--stick", "1=0,2@1-2"}, "-1..1"},
        {{"--stick", "1=0,1@3-2"}, "--stick"},
        {{"--button", "1@x-2"}, "--button"},
        {{"--headless=1"}, "takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const std::string message = Error(c.arguments);
        EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, ScriptFilesUseTheSameForms) {
    InputScript script;
    // A true result means the line was refused. Comments and blank lines are accepted but add
    // nothing.
    EXPECT_FALSE(ParseScriptLine("# a comment", script));
    EXPECT_FALSE(ParseScriptLine("", script));
    EXPECT_FALSE(ParseScriptLine("press Start@2", script));
    EXPECT_FALSE(ParseScriptLine("stick 1=1,0@0-3", script));
    EXPECT_FALSE(ParseScriptLine("button 2@1-1.5", script));
    EXPECT_TRUE(ParseScriptLine("jump 1@2", script));
    // Three good lines leave one entry in each list; the refused "jump" line added none.
    EXPECT_EQ(script.presses.size(), 1u);
    EXPECT_EQ(script.sticks.size(), 1u);
    EXPECT_EQ(script.buttons.size(), 1u);
}

TEST(CommandLine, TheRendererIsOneOfThreeWordsAndUnsetLeavesItToTheConfiguration) {
    EXPECT_FALSE(Parse({}).renderer.has_value());
    EXPECT_EQ(Parse({"--renderer", "software"}).renderer, engine::RendererChoice::Software);
    EXPECT_EQ(Parse({"--renderer=accelerated"}).renderer, engine::RendererChoice::Accelerated);
    EXPECT_EQ(Parse({"--renderer", "auto"}).renderer, engine::RendererChoice::Auto);
    // The words are matched with their case, and an empty value is refused rather than taken as
    // unset.
    for (const char* wrong : {"gpu", "", "Software"}) {
        EXPECT_NE(Error({"--renderer", wrong}).find("auto, software or accelerated"), std::string::npos)
            << wrong;
    }
    EXPECT_NE(UsageText().find("--renderer auto|software|accelerated"), std::string::npos);
}

}  // namespace
}  // namespace app
