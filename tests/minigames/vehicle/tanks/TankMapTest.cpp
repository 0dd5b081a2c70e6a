/*
 * Checks the reading of tank maps from text built here, from a file that does not exist and from
 * the shipped maps. ParseTankMap takes the text, a file name and the mode, and gives back either a
 * map or an error that begins with the file name. LoadTankMap takes a scene name and returns a map
 * in any case tried here, falling back to an open arena. The helpers splice JSON fragments
 * together, so that a test need only write the part it is about.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/vehicle/tanks/TankMap.h"

namespace minigames {
namespace {

// Four spawns, the number the reader insists on. The fragment has no outer braces and no trailing
// comma, so it can be placed in the middle of an object.
const char* kSpawns =
    R"("spawns": [{"x": -7, "y": -3}, {"x": 7, "y": 3, "angle": 180}, {"x": -7, "y": 3}, {"x": 7, "y": -3}])";

// The walls text goes between the brackets and may hold several objects parted by commas. The
// extra text follows the spawns directly, so it must bring its own leading comma.
std::string MapText(const std::string& walls, const std::string& more = "") {
    return std::string("{\"walls\": [") + walls + "], " + kSpawns + more + "}";
}

// The parts a last-standing map needs on top of walls and spawns. It is a std::string so that a
// raw literal can be joined to it with +.
const std::string kPlane =
    R"(, "planeStarts": [{"x": -11, "y": 0}, {"x": 11, "y": 0, "angle": 180}], "dropZones": [{"x": 0, "y": 0, "w": 3, "h": 2}])";

TEST(TankMapTest, AGoodFileGivesEveryPartOfTheMap) {
    const TankMapRead read = ParseTankMap(
        MapText(
            R"({"x": 0, "y": 0, "w": 0.6, "h": 3, "look": "crate", "angle": 30})",
            kPlane +
                R"(, "ground": "snow", "turrets": [{"x": 0, "y": 3.7, "angle": -90, "aims": true, "every": 2.5}])"),
        "TankMap1.json", TankMode::LastStanding);
    // Has to be an ASSERT: the next line dereferences the optional, which must not happen when the
    // read failed.
    ASSERT_TRUE(read.map.has_value()) << read.error;
    const TankMap& map = *read.map;
    EXPECT_EQ(map.ground, "snow");
    ASSERT_EQ(map.blocks.size(), 1u);
    EXPECT_EQ(map.blocks[0].look, TankMapBlock::Look::Crate);
    EXPECT_FLOAT_EQ(map.blocks[0].angle, 30.0f);
    EXPECT_FLOAT_EQ(map.spawns[1].angle, 180.0f);
    EXPECT_FLOAT_EQ(map.planeStarts[0].at.x, -11.0f) << "the plane starts beyond the walls";
    ASSERT_EQ(map.turrets.size(), 1u);
    EXPECT_TRUE(map.turrets[0].aims);
    EXPECT_FLOAT_EQ(map.turrets[0].every, 2.5f);
}

TEST(TankMapTest, ABadFileIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        TankMode mode;
        const char* error;  // the start of the message after the file name
    };
    // A wall with nothing wrong, used where the fault under test lies elsewhere. Put before the
    // wall at x 40, it also shows that the error counts entries from 0 and names walls[1].
    const std::string wall = R"({"x": 0, "y": 0, "w": 1, "h": 1})";
    // The mode decides what is required: the same text, one good wall and the spawns, is refused
    // for planeStarts as LastStanding and for flags as Flag.
    const Case cases[] = {
        {"not JSON", "{walls", TankMode::Deathmatch, "not JSON"},
        {"a list", "[]", TankMode::Deathmatch, "the file: must hold one object"},
        {"no walls", std::string("{") + kSpawns + "}", TankMode::Deathmatch, "walls: is missing"},
        {"a wall without a width", MapText(R"({"x": 0, "y": 0, "h": 1})"), TankMode::Deathmatch,
         "walls[0].w: is missing"},
        {"a width of text", MapText(R"({"x": 0, "y": 0, "w": "wide", "h": 1})"), TankMode::Deathmatch,
         "walls[0].w: must be a number"},
        {"a wall outside the arena", MapText(wall + R"(, {"x": 40, "y": 0, "w": 1, "h": 1})"),
         TankMode::Deathmatch, "walls[1].x: must lie between"},
        {"an unknown look", MapText(R"({"x": 0, "y": 0, "w": 1, "h": 1, "look": "lava"})"),
         TankMode::Deathmatch, "walls[0].look:"},
        {"three spawns", R"({"walls": [], "spawns": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}]})",
         TankMode::Deathmatch, "spawns: must hold 4 entries"},
        {"an unknown ground", MapText(wall, R"(, "ground": "lava")"), TankMode::Deathmatch, "ground:"},
        {"last standing without the plane", MapText(wall), TankMode::LastStanding, "planeStarts: is missing"},
        {"a flag map without flags", MapText(wall), TankMode::Flag, "flags: is missing"},
        {"a turret that fires all the time", MapText(wall, R"(, "turrets": [{"x": 0, "y": 0, "every": 0}])"),
         TankMode::Deathmatch, "turrets[0].every: must lie between"},
    };
    for (const Case& c : cases) {
        const TankMapRead read = ParseTankMap(c.text, "TankMap9.json", c.mode);
        EXPECT_FALSE(read.map.has_value()) << c.what;
        // With a start position of 0, rfind can match only at the very beginning. It returns 0 if
        // the message starts with the expected text and npos otherwise, so the wording after that
        // stays free.
        EXPECT_EQ(read.error.rfind(std::string("TankMap9.json: ") + c.error, 0), 0u)
            << c.what << ": " << read.error;
    }
}

TEST(TankMapTest, AMissingFileIsPlayedOnAnOpenArena) {
    // Asked for in the last-standing mode, so the fallback must bring plane starts and drop zones
    // as well as the four spawns.
    const TankMap map = LoadTankMap("TankMapThatIsNotThere", TankMode::LastStanding);
    EXPECT_TRUE(map.blocks.empty());
    EXPECT_EQ(map.spawns.size(), 4u);
    EXPECT_EQ(map.planeStarts.size(), 2u);
    EXPECT_FALSE(map.dropZones.empty());
}

TEST(TankMapTest, EveryShippedMapIsReadForItsMode) {
    struct Set {
        const char* stem;
        int count;
        TankMode mode;
    };
    for (const Set& set :
         {Set{"TankMap", 14, TankMode::LastStanding}, Set{"TankDeathmatch", 6, TankMode::Deathmatch},
          Set{"TankFlag", 6, TankMode::Flag}}) {
        // Scene numbers start at 1, so the first set runs from TankMap1 to TankMap14; the three
        // sets make 26 maps.
        for (int number = 1; number <= set.count; ++number) {
            const std::string scene = set.stem + std::to_string(number);
            const TankMap map = LoadTankMap(scene, set.mode);
            // LoadTankMap reports no error to its caller, so blocks are the telltale: the open
            // arena has none.
            EXPECT_FALSE(map.blocks.empty()) << scene << " fell back to the open arena";
        }
    }
}

}  // namespace
}  // namespace minigames
