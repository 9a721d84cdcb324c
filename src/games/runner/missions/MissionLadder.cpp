/*
 * Holds the ladder of ten mission stages, each a reward and three tasks, and hands one out by its
 * number. The table is constant: a row only names the saved ints that carry the progress, so
 * reading a stage changes nothing. A counter holds what is left, so the first task starts at 3000
 * and is done when that is used up. Stages share counters, such as the coins in stages 1 and 2,
 * but within a stage the three counters differ, and so do the three flags. Keep it so, or two
 * tasks would advance together.
 */
#include "games/runner/missions/MissionLadder.h"

#include "games/runner/DataType.h"

namespace fw {
namespace {

using namespace DataType;

// clang-format off
constexpr MissionStage kStages[] = {
    {100, {{
        {MissionCoinsCount,          3000, 1021, "Collect 3000 coins, Left ",          "Collect 3000 coins",          "CollectCoins"},
        {MissionMagnetPowerCount,      20, 1022, "Collect  20 Magnet, Left ",          "Collect 20 Magnet",           "LeftSwipe", 0, "Swipe Left at missions"},
        {MissionJumpCount,            100, 1023, "Jump 200 times, Left ",              "Jump 200 times",              "JumpCount"},
    }}},
    {500, {{
        {MissionFlyPowerCount,         20, 1024, "Collect 20 Jet Pack, Left ",         "Collect 20 Jet Pack",         "RightSwipe"},
        {MissionMagnetPowerCount,      30, 1025, "Collect 30 Magnet ",                 "Collect 30 Magnet",           "LeftSwipe", 30},
        {MissionCoinsCount,          5000, 1026, "Collect 5000 coins, Left ",          "Collect 5000 coins",          "CollectCoins"},
    }}},
    {1000, {{
        {MissionCoinsCount,          7000, 1027, "Collect 7000 coins, Left ",          "Collect 7000 coins",          "CollectCoins"},
        {MissionFlyPowerCount,         30, 1028, "Collect 30 Jet Pack, Left ",         "Collect 30 Jet Pack ",        "LeftSwipe"},
        {MissionJumpCount,            300, 1029, "Jump 300 times, Left ",              "Jump 300 times",              "JumpCount"},
    }}},
    {1500, {{
        {MissionMagnetPowerCount,      20, 1066, "Collect 20 Magnet , Left ",          "Collect 20 Magnet",           "MagnetPower"},
        {MissionDestroyBarrelCount,    20, 1067, "Destroy 20 Barrels, Left ",          "Destroy 20 Barrels",          "Barrel"},
        {MissionCoinsCount,          9000, 1068, "Collect 9000 coins, Left ",          "Collect 9000 coins",          "CollectCoins"},
    }}},
    {2000, {{
        {MissionMagnetPowerCount,      40, 1069, "Collect 40 Magnet, Left ",           "Collect 40 Magnet ",          "MagnetPower"},
        {MissionJumpPowerCount,        20, 1070, "Collect 20 Jump Powers, Left ",      "Collect 20 Jump Powers",      "JumpPower"},
        {Mission2XPowerCount,          60, 1071, "Collect 60 2X Powers, Left ",        "Collect 60 2X Powers",        "X2Power"},
    }}},
    {2500, {{
        {MissionCoinsCount,         12000, 1072, "Collect 12000 coins, Left ",         "Collect 12000 coins",         "CollectCoins"},
        {MissionRollSlideCount,        20, 1073, "Roll/Slide 20 times, Left ",         "Roll/Slide 20 times",         "Roll/Slide"},
        {MissionJumpPowerCount,        40, 1074, "Collect 40 Jump,Left ",              "Collect 40 Jump ",            "JumpPower"},
    }}},
    {3000, {{
        {MissionMagnetPowerCount,      40, 1075, "Collect  20 Magnet, Left ",          "Collect  20 Magnet",          "LeftSwipe"},
        {MissionFlyPowerCount,         60, 1076, "Collect 60 Jet Pack, Left ",         "Collect 60 Jet Pack",         "FlyPower"},
        {Mission2XPowerCount,          80, 1077, "Collect 80 2X Powers,Left ",         "Collect 80 2X Powers",        "X2Power"},
    }}},
    {3500, {{
        {MissionRollSlideCount,        60, 1078, "Roll/Slide 60 times, Left ",         "Roll/Slide 60 times",         "Roll/Slide"},
        {MissionDestroyBarrelCount,    80, 1079, "Destroy 80 Barrels, Left ",          "Destroy 80 Barrels",          "Barrel"},
        {MissionDestroyPotsCount,     100, 1080, "Destroy 80 Pots, Left ",             "Destroy 80 Pots",             "Pots"},
    }}},
    {4000, {{
        {MissionFlyPowerCount,         40, 1081, "Collect 20 Jet Pack Powers, Left ",  "Collect 20 Jet Pack Powers",  "LeftSwipe"},
        {MissionMagnetPowerCount,      50, 1082, "Collect 30 MagnetPowers ",           "Collect 30 MagnetPowers",     "RightSwipe", 30},
        {MissionDestroyPotsCount,     200, 1083, "Destroy 200 Pots, Left ",            "Destroy 200 Pots",            "Pots"},
    }}},
    {5000, {{
        {MissionCoinsCount,         20000, 1084, "Collect 20000 coins, Left ",         "Collect 20000 coins",         "CollectCoins"},
        {MissionDestroyBarrelCount,   120, 1085, "Destroy  120 Barrels, Left ",        "Destroy  120 Barrels",        "Barrel"},
        {MissionDestroyPotsCount,     400, 1086, "Destroy 400 Pots, Left ",            "Destroy 400 Pots",            "Pots"},
    }}},
};
// clang-format on

}  // namespace

// Both ends are tested before the table is indexed: 1 gives the first row, with its reward of 100,
// and 10 the last, with 5000, while 0 and 11 give null. A caller has to test for null, as that is
// how the end of the ladder shows. The pointer leads into a constant table that lasts as long as
// the program, so it may be kept and must not be deleted. A stage is known only by its position,
// so a row put in the middle renumbers those after it; one added at the end leaves the others as
// they are.
const MissionStage* MissionStage::Numbered(int number) {
    return number >= 1 && number <= std::ssize(kStages) ? &kStages[number - 1] : nullptr;
}

}  // namespace fw
