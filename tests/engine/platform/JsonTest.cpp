/*
 * Tests the JSON entry points, which return an empty optional for bad input and put a message in
 * an optional error string. ParseJson and ParseOrderedJson are held to the same refusals,
 * including a cap on nesting depth that must not be fooled by brackets inside strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Json.h"

namespace engine {
namespace {

TEST(Json, ParsesValidTextAndClearsTheError) {
    // Starts with old text so that a parser which leaves the string alone on success is caught.
    std::string error = "stale";
    std::optional<nlohmann::json> value = ParseJson(R"({"b": [1, 2.5, "x"], "a": null})", &error);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)["b"][1].get<double>(), 2.5);
    EXPECT_TRUE((*value)["a"].is_null());
    EXPECT_TRUE(error.empty());
}

TEST(Json, OrderedParseKeepsMemberOrder) {
    // The default nlohmann::json sorts its keys and would print a, m, z.
    std::optional<nlohmann::ordered_json> value = ParseOrderedJson(R"({"z": 1, "a": 2, "m": 3})", nullptr);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->dump(), R"({"z":1,"a":2,"m":3})");
}

TEST(Json, DepthAtTheLimitParses) {
    const std::string text = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(text, nullptr).has_value());
}

struct BadJsonCase {
    const char* name;
    std::string text;
    const char* messageFragment;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadJsonCase& c, std::ostream* os) {
    *os << c.name;
}

class BadJson : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(BadJson, GivesNulloptAndAMessageFromBothParsers) {
    const BadJsonCase& c = GetParam();
    std::string error;
    EXPECT_FALSE(ParseJson(c.text, &error).has_value());
    EXPECT_NE(error.find(c.messageFragment), std::string::npos) << error;
    // Cleared so that the second message must come from the ordered parser and not be left from
    // the first.
    error.clear();
    EXPECT_FALSE(ParseOrderedJson(c.text, &error).has_value());
    EXPECT_NE(error.find(c.messageFragment), std::string::npos) << error;
    EXPECT_FALSE(ParseJson(c.text, nullptr).has_value());
}

// In InvalidUtf8 the byte C3 opens a two-byte sequence but 28 cannot continue it. The two deep
// cases are never closed, yet must be reported for depth and not as truncated text.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadJson,
    ::testing::Values(BadJsonCase{"Empty", "", "parse error"},
                      BadJsonCase{"Truncated", R"({"a": [1, 2)", "parse error"},
                      BadJsonCase{"TrailingJunk", R"({"a": 1} x)", "parse error"},
                      BadJsonCase{"InvalidUtf8", "[\"\xC3\x28\"]", "UTF-8"},
                      BadJsonCase{"LoneSurrogate", R"(["\uD800"])", "surrogate"},
                      BadJsonCase{"NumberOverflow", "[1e400]", "number overflow"},
                      BadJsonCase{"DepthBomb", std::string(100000, '['), "nesting deeper"},
                      BadJsonCase{"DeepObjects", std::string(3000, '{'), "nesting deeper"}),
    [](const ::testing::TestParamInfo<BadJsonCase>& info) { return std::string(info.param.name); });

TEST(Json, BracketsInsideStringsDoNotCountTowardsDepth) {
    // The escaped quote in the middle does not end the string, so the braces after it are still
    // text. It becomes one character when parsed, giving 1000 + 1 + 1000 = 2001.
    const std::string text = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    std::optional<nlohmann::json> value = ParseJson(text, nullptr);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)[0].get<std::string>().size(), 2001u);
}

}  // namespace
}  // namespace engine
