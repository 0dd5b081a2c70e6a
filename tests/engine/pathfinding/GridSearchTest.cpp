/*
 * Runs the grid search on small maps drawn as text and checks the cells it returns. Draw turns the
 * text into a walkable table, Connected checks that the steps of a path are legal, and the tests
 * compare ends and lengths with values worked out by hand. A goal that cannot be reached still
 * gives a path, to the nearest cell that can; a grid without a free cell gives an empty one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/pathfinding/GridSearch.h"

namespace engine::testing {
namespace {

// A grid drawn as text, top row first: '#' is a wall, anything else free.
GridCells Draw(const std::vector<std::string>& rows) {
    GridCells grid;
    grid.height = static_cast<int>(rows.size());
    // The width comes from the first row, so there must be at least one row and the others must be
    // as long as it.
    grid.width = static_cast<int>(rows.front().size());
    grid.walkable.resize(static_cast<size_t>(grid.width * grid.height));
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            // The text runs from the top down but y counts up from the bottom: with three rows, y
            // 0 reads rows[2].
            const char c = rows[static_cast<size_t>(grid.height - 1 - y)][static_cast<size_t>(x)];
            grid.walkable[static_cast<size_t>(y * grid.width + x)] = c == '#' ? 0 : 1;
        }
    }
    return grid;
}

// An empty path passes this check, so callers assert first that the path is not empty.
bool Connected(const GridCells& grid, const std::vector<glm::ivec2>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        if (!grid.Walkable(path[i])) {
            return false;
        }
        if (i > 0) {
            const glm::ivec2 step = path[i] - path[i - 1];
            // Staying on the same cell counts as a broken step, just as a jump of two cells does.
            if (std::abs(step.x) > 1 || std::abs(step.y) > 1 || step == glm::ivec2(0)) {
                return false;
            }
            // A diagonal step needs both cells beside it free: going from (0, 0) to (1, 1) needs
            // (1, 0) and (0, 1).
            if (step.x != 0 && step.y != 0 &&
                (!grid.Walkable({path[i - 1].x + step.x, path[i - 1].y}) ||
                 !grid.Walkable({path[i - 1].x, path[i - 1].y + step.y}))) {
                return false;  // cut a corner
            }
        }
    }
    return true;
}

// The length of one diagonal step, the square root of two; a straight step counts 1.
constexpr float kD = 1.41421356f;

TEST(GridSearchTest, FindsTheShortestPathAroundWalls) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        glm::ivec2 start;
        glm::ivec2 goal;
        // A negative length marks a goal that is walled off, where the path must end somewhere
        // else.
        float length;
    };
    // The second case goes from (0, 0) to (4, 2) with two diagonal and two straight steps, about
    // 4.83. The corridor takes 3 cells right, 2 down and 3 back, 8 in all, because walls beside
    // its turns forbid the diagonals.
    const Case cases[] = {
        {"open floor, straight", {".....", ".....", "....."}, {0, 1}, {4, 1}, 4.0f},
        {"open floor, diagonal then straight", {".....", ".....", "....."}, {0, 0}, {4, 2}, 2.0f * kD + 2.0f},
        {"a wall with a gap at the top",
         {"..#..", "..#..", "..#..", "....."},
         {0, 3},
         {4, 3},
         // Down the near side, through the gap under the wall, up the far side; the cells beside the
         // wall's foot are only entered straight, not across the wall's corner.
         2.0f * (2.0f + kD) + 2.0f},
        {"no corner cutting between two walls", {"#.", ".#"}, {0, 0}, {1, 1}, -1.0f},
        {"a corridor that turns", {"....#", "###.#", "....."}, {0, 2}, {0, 0}, 8.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const GridCells grid = Draw(test.rows);
        const auto path = GridSearch::FindPath(grid, test.start, test.goal);
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(Connected(grid, path));
        EXPECT_EQ(path.front(), test.start);
        if (test.length < 0.0f) {
            EXPECT_NE(path.back(), test.goal);  // walled off: it stops at its own cell
            continue;
        }
        EXPECT_EQ(path.back(), test.goal);
        EXPECT_NEAR(GridSearch::Length(path), test.length, 1e-4f);
    }
}

TEST(GridSearchTest, AnUnreachableGoalGivesThePathToTheNearestReachableCell) {
    const GridCells grid = Draw({"....#..", "....#..", "....#.."});
    const auto path = GridSearch::FindPath(grid, {0, 1}, {6, 1});
    ASSERT_FALSE(path.empty());
    // The wall in column 4 runs the full height. From the goal (6, 1), cell (3, 1) is 3 away,
    // nearer than (3, 0) or (3, 2).
    EXPECT_EQ(path.back(), glm::ivec2(3, 1));
    EXPECT_TRUE(Connected(grid, path));
}

TEST(GridSearchTest, AStartOrGoalOnAWallMovesToTheNearestFreeCell) {
    const GridCells grid = Draw({"...", ".#.", "..."});
    const auto path = GridSearch::FindPath(grid, {1, 1}, {1, 1});
    // Start and goal are the same wall cell, so both move to the same free neighbour and the path
    // is that single cell. Four neighbours are equally near, so the test does not say which one is
    // taken.
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(grid.Walkable(path.front()));
    EXPECT_EQ(GridSearch::NearestWalkable(grid, {1, 1}), path.front());
    EXPECT_EQ(GridSearch::NearestWalkable(Draw({"##", "##"}), {0, 0}), glm::ivec2(-1));
    EXPECT_TRUE(GridSearch::FindPath(Draw({"##", "##"}), {0, 0}, {1, 1}).empty());
}

TEST(GridSearchTest, EqualPathsAreAlwaysChosenTheSameWay) {
    const GridCells grid = Draw({"......", "......", "......", "......"});
    // Three diagonal and two straight steps can be put in many orders of equal length, so this map
    // would show a tie that is broken differently from call to call.
    const auto first = GridSearch::FindPath(grid, {0, 0}, {5, 3});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GridSearch::FindPath(grid, {0, 0}, {5, 3}), first);
    }
    EXPECT_NEAR(GridSearch::Length(first), 3.0f * kD + 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
