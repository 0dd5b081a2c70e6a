/*
 * Feeds the sumo map reader good and broken input and checks the resulting map together with the
 * log. The shipped maps go in by file name, the broken ones as a MapFile made from a name and a
 * text. A LogCapture has to exist before the read, because complaints are judged by the lines it
 * collected.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "minigames/arena/sumo/SumoMap.h"
#include "minigames/common/MapFile.h"

namespace minigames {
namespace {

TEST(SumoMap, TheShippedMapsReadWithoutAComplaint) {
    engine::LogCapture log;
    const SumoMap water = ReadSumoMap("sumo.json");
    const SumoMap oxide = ReadSumoMap("sumo2.json");
    // front() is evaluated only when the expectation fails, so an empty log never reaches it.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_FALSE(water.oxide);
    EXPECT_TRUE(oxide.oxide);
    EXPECT_FALSE(water.spawners.empty());
    EXPECT_FALSE(oxide.spawners.empty());
}

TEST(SumoMap, ABadFieldIsLoggedWithItsFileAndKeepsItsDefault) {
    struct Case {
        std::string text;
        std::string field;  // named in the log
    };
    // One thing is broken at a time: a value, a type, the range (99), or the JSON itself, by a
    // missing closing brace or an array at the top.
    const Case cases[] = {
        {R"({"liquid": "lava", "ringRadius": 3.0, "centrePiece": true, "spawners": []})", "\"liquid\""},
        {R"({"liquid": "water", "ringRadius": "big", "centrePiece": true, "spawners": []})",
         "\"ringRadius\""},
        {R"({"liquid": "water", "ringRadius": 99, "centrePiece": true, "spawners": []})", "\"ringRadius\""},
        {R"({"liquid": "water", "ringRadius": 3.0, "centrePiece": 1, "spawners": []})", "\"centrePiece\""},
        {R"({"liquid": "water", "ringRadius": 3.0, "centrePiece": true, "spawners": 4})", "\"spawners\""},
        {R"({"liquid": "water", "ringRadius": 3.0, "centrePiece": true, "spawners": [{"x": "left"}]})",
         "\"x\""},
        {R"({"liquid": "water", "ringRadius": 3.0, "centrePiece": true)", "not valid JSON"},
        {R"([1, 2, 3])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture per case keeps an earlier complaint from satisfying the checks below.
        engine::LogCapture log;
        const SumoMap map = ReadSumoMap(MapFile("broken.json", c.text));
        EXPECT_TRUE(log.Contains("maps/broken.json"));
        EXPECT_TRUE(log.Contains(c.field));
        EXPECT_GE(map.ringRadius, 2.0f);
        EXPECT_LE(map.ringRadius, 4.5f);
        for (const SumoMap::Spawner& spawner : map.spawners) {
            EXPECT_EQ(spawner.x, SumoMap::Spawner{}.x) << "the default stands";
        }
    }
}

}  // namespace
}  // namespace minigames
