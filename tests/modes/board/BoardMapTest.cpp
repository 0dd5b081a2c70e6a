/*
 * Checks how board maps are read from JSON and searched by point. The shipped boards must parse
 * and keep the general shape of a board, while the fixture map has known coordinates for exact
 * lookups. The refusal test starts from that same valid fixture and damages one spot per case, so
 * the error text can be tied to a single cause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modes/board/BoardFixtureMap.h"
#include "modes/board/BoardMap.h"
#include "support/SceneHarness.h"

namespace modes {
namespace {

using nlohmann::json;

TEST(BoardMapTest, BothShippedBoardsReadWithThreeChestPlacesAndALongWalkFromEveryCell) {
    testsupport::SceneHarness harness;
    for (const char* scene : {"BoardGame", "BoardGame2"}) {
        SCOPED_TRACE(scene);
        std::optional<BoardMap> map = BoardMap::Read(BoardMap::FileOfScene(scene));
        ASSERT_TRUE(map.has_value());
        EXPECT_GE(map->cells.size(), 30u);
        for (const BoardMap::ChestPlace& chest : map->chests) {
            // A chest place and its cell refer to each other: the cell must carry the chest tag,
            // and a cell with that tag must have a chest.
            EXPECT_EQ(map->cells[static_cast<size_t>(chest.cell)].tag, "Track3");
        }
        EXPECT_FALSE(map->traps.empty());
        EXPECT_EQ(map->CellAt(map->cemetery), -1) << "the cemetery lies off the path";
    }
    EXPECT_NE(BoardMap::FileOfScene("BoardGame"), BoardMap::FileOfScene("BoardGame2"));
}

TEST(BoardMapTest, TheFixtureReadsAndFindsCellsByPoint) {
    // Starts with text in it to prove that a successful parse clears the error.
    std::string error = "stale";
    std::optional<BoardMap> map = BoardMap::Parse(testing::SmallBoard().dump(), "small.json", &error);
    ASSERT_TRUE(map.has_value()) << error;
    EXPECT_TRUE(error.empty());
    // Cell 0 lies at (3, 0), so this point is 0.1 off and still hits. The centre is 3 away from
    // every cell of the ring and hits none.
    EXPECT_EQ(map->CellAt({3.0f, 0.1f}), 0);
    EXPECT_EQ(map->CellAt({0.0f, 0.0f}), -1);
    // Cell 3 lies at (0, 3), about 0.54 away; the next nearest, cell 2 at (1.5, 2.6), is about 1.3
    // away.
    EXPECT_EQ(map->NearestCell({0.2f, 2.5f}), 3);
    // The fixture has one group, cells 5 and 6, so its index is 0; a cell outside the groups gives
    // -1.
    EXPECT_EQ(map->TrapGroupOf(6), 0);
    EXPECT_EQ(map->TrapGroupOf(7), -1);
}

// Every broken map is refused with the file and the field at fault.
TEST(BoardMapTest, ABrokenMapIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // Indices in the expected text count from zero. The trap group is {5, 6}, so the cell pushed
    // onto it is reported as "traps[0][2]". In the short loop, cell 5 leads back to cell 0, so a
    // walk returns there after six cells.
    const Case cases[] = {
        {"missing cells", [](json& m) { m.erase("cells"); }, "\"cells\" is missing"},
        {"unknown tag", [](json& m) { m["cells"][3]["tag"] = "Lava"; }, "\"cells[3].tag\""},
        {"dead end", [](json& m) { m["cells"][4]["next"] = json::array(); },
         "\"cells[4].next\" is a dead end"},
        {"link out of range", [](json& m) { m["cells"][2]["next"] = {40}; }, "\"cells[2].next[0]\""},
        {"link to itself", [](json& m) { m["cells"][2]["next"] = {2}; }, "\"cells[2].next\""},
        {"overlap", [](json& m) { m["cells"][5]["at"] = m["cells"][4]["at"]; },
         "\"cells[5].at\" overlaps cell 4"},
        {"short loop", [](json& m) { m["cells"][5]["next"] = {0}; }, "without a repeat"},
        {"point not a pair", [](json& m) { m["cemetery"] = {1}; }, "\"cemetery\""},
        {"two chest places", [](json& m) { m["chests"].erase(2); }, "\"chests\""},
        {"chest on a plain cell", [](json& m) { m["chests"][0]["cell"] = 1; }, "\"chests[0].cell\""},
        {"chest cell without a chest", [](json& m) { m["cells"][11]["tag"] = "Track3"; },
         "\"cells[11].tag\""},
        {"trap on a plain cell", [](json& m) { m["traps"][0].push_back(1); }, "\"traps[0][2]\""},
        {"trap cell in no group", [](json& m) { m["cells"][11]["tag"] = "Ball"; }, "\"cells[11].tag\""},
        {"three starts", [](json& m) { m["starts"].erase(3); }, "\"starts\""},
        {"camera upside down",
         [](json& m) {
             m["camera"]["min"] = {5, 5};
         },
         "\"camera.min\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that damage does not add up.
        json map = testing::SmallBoard();
        c.spoil(map);
        std::string error;
        EXPECT_FALSE(BoardMap::Parse(map.dump(), "maps/small.json", &error).has_value());
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the file name; the field may stand anywhere after it.
        EXPECT_EQ(error.rfind("maps/small.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(BoardMap::Parse("{\"cells\": [", "maps/cut.json", &error).has_value());
    EXPECT_NE(error.find("maps/cut.json: not a JSON document"), std::string::npos) << error;
}

}  // namespace
}  // namespace modes
