/*
 * Checks the arithmetic under the building map without an engine or a scene: which cells a turned
 * building covers, where it fits, how blocking cells become strips, and how a layout is read and
 * written. Most tests are tables of cases with the expected result beside the input. Cells are
 * given as x and z, and a footprint's cells count from the corner of the square it turns in.
 */
#include <gtest/gtest.h>

#include <climits>

#include "tables/BuildingTemplate.h"
#include "world/building/grid/CellGrid.h"
#include "world/building/grid/Layout.h"

namespace fw {
namespace {

using Cells = std::vector<BuildingPos>;
using Strips = std::vector<CellGrid::Strip>;

// The key just gives the made-up row a readable name.
Footprint Block(int x, int z, int turns = 0) {
    BuildingTemplate row;
    row.key = fmt::format("block {} by {}", x, z);
    row.X = x;
    row.Z = z;
    return Footprint(row, turns);
}

TEST(Footprints, TurnWithinTheirSquare) {
    // A block of 2 by 1 turns in a square of 2 by 2. One turn leaves it upright in the right
    // column, not the left.
    EXPECT_EQ(Block(2, 1, 1).Cells, (Cells{{1, 0}, {1, 1}}));
    const struct {
        int Turns;
        BuildingPos Min, Max;
    } cases[] = {{0, {0, 0}, {3, 2}}, {1, {1, 0}, {3, 3}},  {2, {0, 1}, {3, 3}},      {3, {0, 0}, {2, 3}},
                 {5, {1, 0}, {3, 3}}, {-1, {1, 0}, {3, 3}}, {INT_MIN, {0, 0}, {3, 2}}};
    for (const auto& [turns, min, max] : cases) {
        EXPECT_EQ(Block(3, 2, turns).Min, min) << turns;
        EXPECT_EQ(Block(3, 2, turns).Max, max) << turns;
    }
    EXPECT_EQ(Footprint::SquareSide(*BuildingTemplate::Tem(1019)), 8);
}

TEST(CellGrids, FitOnlyFreeCellsOfTheGrid) {
    CellGrid grid(6, 5);
    const Footprint turned = Block(2, 1, 1);
    grid.Occupy(Block(2, 2), {2, 2}, 0, true);
    // The turned block covers the right column of its square, so x = -1 still fits and x = 5 is
    // already outside. From (1, 1) it would reach the taken cell (2, 2). The INT_MAX cases make
    // sure that adding an offset does not wrap round into the grid.
    const std::pair<BuildingPos, bool> cases[] = {
        {{-1, 0}, true}, {{-2, 0}, false}, {{4, 3}, true},   {{5, 0}, false},       {{4, 4}, false},
        {{1, 0}, true},  {{1, 1}, false},  {{0, -1}, false}, {{INT_MAX, 0}, false}, {{0, INT_MAX}, false}};
    for (const auto& [cell, fits] : cases)
        EXPECT_EQ(grid.Fits(turned, cell), fits) << cell.X << ' ' << cell.Z;
    EXPECT_FALSE(grid.FitsSquare(3, {0, 0}));
    // Unlike a footprint, the square has to lie on the grid with all its cells, the empty ones
    // included.
    EXPECT_FALSE(grid.FitsSquare(2, {-1, 0}));
    grid.Vacate(Block(2, 2), {2, 2});
    EXPECT_TRUE(grid.FitsSquare(5, {1, 0}));

    EXPECT_EQ(grid.Clamp(turned, {-9, -9}), BuildingPos(-1, 0));
    EXPECT_EQ(grid.Clamp(turned, {9, 9}), BuildingPos(4, 3));
}

TEST(CellGrids, CountFixedObstaclesAndNeverBelowZero) {
    CellGrid grid(4, 4);
    // Both corners belong to the area, and what lies outside the grid is cut off: this one marks
    // columns 0 and 1 in rows 2 and 3.
    grid.SetObstacle({-5, 2}, {1, 9}, true);
    grid.SetObstacle({1, 3}, {1, 3}, true);
    // Takes one from each cell it covers. Cell (1, 3) had two and keeps one, (1, 2) drops to none,
    // and (3, 0) had none and stays at zero.
    grid.SetObstacle({1, 0}, {3, 3}, false);
    EXPECT_EQ(grid.At({0, 2}).ObstacleNum, 1);
    EXPECT_EQ(grid.At({1, 2}).ObstacleNum, 0);
    EXPECT_EQ(grid.At({1, 3}).ObstacleNum, 1);
    EXPECT_EQ(grid.At({3, 0}).ObstacleNum, 0);
    // Fixed obstacles make no strips; those come from buildings alone.
    EXPECT_TRUE(grid.BlockingStrips().empty());
}

TEST(CellGrids, CoverBlockingCellsWithTheLongerRuns) {
    const std::pair<Cells, Strips> cases[] = {
        {Block(3, 2).Cells, {{{0, 0}, {3, 1}}, {{0, 1}, {3, 1}}}},
        {Block(2, 2).Cells, {{{0, 0}, {1, 2}}, {{1, 0}, {1, 2}}}},
        {{{0, 0}, {1, 0}, {0, 1}}, {{{0, 0}, {1, 2}}, {{1, 0}, {1, 1}}}},
        // A run ends with its row.
        {{{2, 0}, {3, 0}, {0, 1}}, {{{2, 0}, {2, 1}}, {{0, 1}, {1, 1}}}}};
    // A strip is its first cell and its size. Where the runs along x and z are equally long, as in
    // the 2 by 2 block, the one along z is taken.
    for (const auto& [cells, strips] : cases) {
        CellGrid grid(4, 4);
        for (const BuildingPos& cell : cells) grid.Occupy(Block(1, 1), cell, 0, true);
        // Occupied without blocking, so it must not show up among the strips.
        grid.Occupy(Block(1, 1), {3, 3}, 0, false);
        EXPECT_EQ(grid.BlockingStrips(), strips);
        EXPECT_EQ(grid.BlockingStrips(), strips) << "asked again";
    }
}

TEST(Layouts, ReadWhatTheyWriteAndNothingBroken) {
    EXPECT_EQ(Layout::Write({1005, {-1, 7}, 1}), "1005_-1_7_1");
    EXPECT_EQ(Layout::Read("1005_-1_7_1"), (Layout::Entry{1005, {-1, 7}, 1}));
    // The turn counts when there are exactly four fields. With three or five the entry is still
    // good, but unturned.
    for (const char* unturned : {"1005_3_4", "1005_3_4_2_9"}) {
        EXPECT_EQ(Layout::Read(unturned), (Layout::Entry{1005, {3, 4}, 0}));
    }
    for (const char* broken : {"1005_3", "house_3_4_0", "1005__4_0", "1005_3_4_x", "1005_3_99999999999_0"}) {
        EXPECT_FALSE(Layout::Read(broken)) << broken;
    }
    EXPECT_EQ(Layout::Entries(";a;;b;"), (std::vector<std::string_view>{"a", "b"}));
}

}  // namespace
}  // namespace fw
