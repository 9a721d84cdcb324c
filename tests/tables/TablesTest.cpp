/*
 * Pins the contents of the game's data tables and the rules for looking up their rows. The first
 * tests fix row counts, key order and matching, the next follow references from one table into
 * another, and the last cover the grid cells that a building occupies. Tem fetches one row by its
 * whole key and yields null without a match, Lis gives the rows under a key prefix, and Dic walks
 * the whole table. A wanted change to the data has to be repeated in the expected values here.
 */
#include <gmock/gmock.h>

#include "tables/BaseTemplate.h"
#include "tables/BuildingTemplateEx.h"
#include "tables/CDTemplate.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressColorTemplate.h"
#include "tables/DressUpCopyTemplate.h"
#include "tables/DressupTemplate.h"
#include "tables/GameTemplate.h"
#include "tables/MainTriggerTemplate.h"
#include "tables/P008ObstacleTemplate.h"
#include "tables/PlayerLevelTemplate.h"
#include "tables/PlayerTemplate.h"
#include "tables/SceneTemplate.h"
#include "tables/SoundTemplate.h"
#include "tables/StringsTemplate.h"
#include "tables/WingsAniMappingTemplate.h"

namespace fw {
namespace {

using testing::ElementsAre;
using enum LocationDressUp;

/// The number of rows, the first key and the last.
template <class Row>
std::string Outline() {
    const auto rows = Row::Lis();
    return fmt::format("{} {} {}", rows.size(), rows.front()->key, rows.back()->key);
}

// The keys of the rows that meet the condition, in the order of the table, which lets callers
// compare with ElementsAre.
template <class Row, class Condition>
std::vector<std::string> KeysWhere(Condition condition) {
    std::vector<std::string> keys;
    for (const Row& row : Row::Dic()) {
        if (condition(row)) keys.push_back(row.key);
    }
    return keys;
}

TEST(TablesTest, HoldEveryRowInOrder) {
    EXPECT_EQ(Outline<BaseTemplate>(), "4 1001 1004");
    EXPECT_EQ(Outline<P008ObstacleTemplate>(), "3 1001 1003");
    EXPECT_EQ(Outline<StringsEnTemplate>(), "98 Description 1107");
    EXPECT_EQ(Outline<StringsCnTemplate>(), "98 Description 1107");
    EXPECT_EQ(Outline<SoundTemplate>(), "31 Common:button Common:roll");
    EXPECT_EQ(Outline<GameTemplate>(), "5 P001 P005");
    EXPECT_EQ(Outline<CDTemplate>(), "1 Fly Fly");
    EXPECT_EQ(Outline<SceneTemplate>(), "7 1001 1007");
    EXPECT_EQ(Outline<PlayerTemplate>(), "8 1001 1008");
    // Ten ponies, 1001 to 1010, with 20 levels each; PlayerTemplate above has only eight rows.
    EXPECT_EQ(Outline<PlayerLevelTemplate>(), "200 1001:1 1010:20");
    EXPECT_EQ(Outline<WingsAniMappingTemplate>(), "13 0004_Idle 0007_Lose");
    EXPECT_EQ(Outline<MainTriggerTemplate>(), "14 1001 1014");
    EXPECT_EQ(Outline<DressupTemplate>(), "124 1002 13050");
    EXPECT_EQ(Outline<DressUpCopyTemplate>(), "147 Collar:1001 Hat:1014");
    EXPECT_EQ(Outline<DefaultDressupTemplate>(), "130 1001:1 1010:13");
    EXPECT_EQ(Outline<DressColorTemplate>(), "8 0 7");
    EXPECT_EQ(Outline<BuildingTemplate>(), "106 1001 4009");
}

TEST(TablesTest, KeysMatchExactlyAndPrefixesByWholeParts) {
    // Key parts are joined with a colon, so the single string and the separate parts, numbers or
    // text, lead to the same row.
    const PlayerLevelTemplate* row = PlayerLevelTemplate::Tem("1001:5");
    ASSERT_TRUE(row);
    EXPECT_EQ(PlayerLevelTemplate::Tem(1001, 5), row);
    EXPECT_EQ(PlayerLevelTemplate::Tem(std::string("1001"), 5), row);
    // A prefix of a key is no key: Tem wants all the parts.
    EXPECT_FALSE(PlayerLevelTemplate::Tem(1001));
    EXPECT_FALSE(SoundTemplate::Tem("Common:click"));
    EXPECT_FALSE(SoundTemplate::Tem("Common:close"));

    EXPECT_EQ(PlayerLevelTemplate::Lis(1001).size(), 20u);
    EXPECT_EQ(PlayerLevelTemplate::Lis(1001, 1).size(), 1u);
    // "1001" begins with 100, but a prefix has to end where a key part ends.
    EXPECT_TRUE(PlayerLevelTemplate::Lis(100).empty());
    EXPECT_THAT(DressupTemplate::Lis(7001), ElementsAre(DressupTemplate::Tem(7001)));
}

TEST(TablesTest, TextsKeepTheirBlanks) {
    // Double and trailing blanks belong to the text, so a loader that trims or collapses them
    // would fail.
    EXPECT_EQ(StringsEnTemplate::Tem(1075)->text, "Collect  20 Magnet, Left ");
    EXPECT_TRUE(StringsCnTemplate::Tem(1096)->text.ends_with("旅程吧 "));
    EXPECT_EQ(StringsEnTemplate::Tem(1040)->text, "");
    EXPECT_EQ(StringsCnTemplate::Tem(1040)->text, "金币");
}

TEST(TablesTest, GamesFormOneChainAndHaveNames) {
    std::string before;
    for (const GameTemplate& game : GameTemplate::Dic()) {
        // `before` starts empty, so the first game has no predecessor and each later one names the
        // row directly above.
        EXPECT_EQ(game.PreGame, before);
        EXPECT_TRUE(StringsEnTemplate::Tem(game.NameId)) << game.key;
        before = game.key;
    }
}

TEST(TablesTest, EveryPonyHasLevelsAnOutfitAndWingClips) {
    for (const PlayerTemplate& pony : PlayerTemplate::Dic()) {
        EXPECT_EQ(DefaultDressupTemplate::Lis(pony.key).size(), 13u);
        int reached = 0;
        for (const PlayerLevelTemplate* level : PlayerLevelTemplate::Lis(pony.key)) {
            // Gaps between levels are allowed and overlaps are not; a pony without levels would
            // leave `reached` at 0 and fail below.
            EXPECT_TRUE(reached <= level->MinExp && level->MinExp < level->MaxExp) << level->key;
            reached = level->MaxExp;
        }
        EXPECT_EQ(reached, 3000);
        for (const std::string& clip :
             {pony.Run, pony.Walk, pony.Idle, pony.Win, pony.Lose, pony.Happy, pony.FlyUp, pony.FlyIdle,
              pony.FlyDown, pony.FlyStraight, pony.Failure}) {
            EXPECT_TRUE(WingsAniMappingTemplate::Tem(clip)) << clip;
        }
    }
}

TEST(TablesTest, EveryDefaultThatIsShownIsADressOfItsPlace) {
    std::vector<std::string> misnamed;
    // Runs past the eight rows of PlayerTemplate, as the defaults cover 1001 to 1010.
    for (int pony = 1001; pony <= 1010; ++pony) {
        for (const LocationDressUp place : {Clothes, Hat, Wings, Face, Hair, Leg}) {
            const DefaultDressupTemplate* worn = DefaultDressupTemplate::Tem(pony, place);
            if (pony == 1001 && place == Hat) continue;
            // The worn dress is identified by place, resource and adjustment, independently of
            // DressKey; exactly one dress must match.
            const auto same = KeysWhere<DressupTemplate>([&](const DressupTemplate& dress) {
                return dress.Type == place && dress.ResName == worn->ResName &&
                       dress.LocationAdjust == worn->LocationAdjust;
            });
            ASSERT_EQ(same.size(), 1u) << worn->key;
            if (!worn->DressKey.empty() && worn->DressKey != same[0]) misnamed.push_back(worn->key);
        }
    }
    // In these six rows DressKey names another dress than the one that matches; a further such row
    // or a vanished one fails the test.
    EXPECT_THAT(misnamed, ElementsAre("1002:13", "1005:11", "1005:12", "1008:11", "1009:12", "1010:12"));
    EXPECT_EQ(DefaultDressupTemplate::Tem(1001, Hat)->ResName, "");
}

TEST(TablesTest, DressSeriesKeepTheirOddities) {
    // 12005 is absent, and the icon number does not follow the key past that gap: 12006 has
    // Icon_Hair_05.
    EXPECT_THAT(KeysWhere<DressupTemplate>([](const auto& dress) { return dress.Type == Hair; }),
                ElementsAre("12001", "12002", "12003", "12004", "12006"));
    EXPECT_EQ(DressupTemplate::Tem(12006)->Icon, "Icon_Hair_05");
    EXPECT_FALSE(DressupTemplate::Tem(1009)->IsLocked);
    EXPECT_TRUE(DressupTemplate::Tem(1010)->IsLocked);
    EXPECT_EQ(DressUpCopyTemplate::Tem("Cloth", 1023)->DressEeffect, "PFX11");
    EXPECT_EQ(DressUpCopyTemplate::Tem("Hair", 1007)->Icon, "Icon_Hair_06");
}

TEST(FootprintTest, ARectangleRunsAlongXFirstAndIsWorkedOutOnce) {
    const auto& region = BuildingTemplateEx::GetGridRegion(BuildingTemplate::Tem(1008));
    // Seven cells along x times five rows: index 6 is the end of the first row and index 7 starts
    // the next.
    ASSERT_EQ(region.GridsPos.size(), 35u);
    EXPECT_EQ(region.GridsPos[6], BuildingPos(6, 0));
    EXPECT_EQ(region.GridsPos[7], BuildingPos(0, 1));
    // The bound ends one past the last cell, (6, 4).
    EXPECT_EQ(region.MaxBound.Max, Vector3(7, 0, 5));
    EXPECT_FALSE(region.IsCustomGrids);

    // Working out the other buildings must not move the region returned first, since `region`
    // still refers to it.
    for (const BuildingTemplate& building : BuildingTemplate::Dic())
        BuildingTemplateEx::GetGridRegion(&building);
    EXPECT_EQ(&BuildingTemplateEx::GetGridRegion(BuildingTemplate::Tem(1008)), &region);
}

TEST(FootprintTest, ListedCellsMayHaveAnyShapeButMustBeReadable) {
    // Blanks and a plus sign are accepted, the third number 9 is ignored and empty entries are
    // skipped, which leaves three cells.
    const BuildingTemplate bent{.key = "bent", .TilesPos = "-1,0; +1 ,0,9;;0,1;"};
    const auto& region = BuildingTemplateEx::GetGridRegion(&bent);
    EXPECT_THAT(region.GridsPos, ElementsAre(BuildingPos(-1, 0), BuildingPos(1, 0), BuildingPos(0, 1)));
    EXPECT_TRUE(region.IsCustomGrids);
    EXPECT_EQ(region.Bound.Min, Vector3(-1, 0, 0));
    EXPECT_EQ(region.MaxBound.Size(), Vector3(2, 0, 2));

    // No cell at all, only a separator, a single number, and a second part that is no number.
    for (const char* cells : {"", ";", "1", "1,z"}) {
        const BuildingTemplate bad{.key = "bad", .TilesPos = cells};
        EXPECT_THROW(BuildingTemplateEx::GetGridRegion(&bad), std::invalid_argument) << cells;
    }
}

}  // namespace
}  // namespace fw
