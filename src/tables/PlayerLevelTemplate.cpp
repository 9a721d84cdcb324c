/*
 * Gives each of ten ponies, 1001 to 1010, the same curve of twenty levels, and reads the level
 * back out of a row's key. Rows writes the key as "pony:level", and Level relies on that form.
 */
#include "tables/PlayerLevelTemplate.h"

namespace fw {
namespace {

struct Step {
    int Level;
    // Steps need not touch: level 12 ends at 780 and level 13 starts at 1000, so an experience of
    // 900 falls in no step.
    int From;
    int To;
    int Gems;
};

/// Every pony climbs the same curve.
constexpr Step kCurve[] = {
    // clang-format off
    // level from  to    gems
    {1,     0,    10,   0},
    {2,     10,   30,   100},
    {3,     30,   60,   100},
    {4,     60,   100,  100},
    {5,     100,  150,  100},
    {6,     150,  210,  200},
    {7,     210,  280,  200},
    {8,     280,  360,  200},
    {9,     360,  450,  200},
    {10,    450,  550,  250},
    {11,    550,  660,  250},
    {12,    660,  780,  250},
    {13,    1000, 1200, 300},
    {14,    1200, 1500, 300},
    {15,    1500, 1700, 300},
    {16,    1700, 2000, 300},
    {17,    2100, 2300, 350},
    {18,    2300, 2500, 350},
    {19,    2500, 2800, 500},
    {20,    2800, 3000, 600},
    // clang-format on
};

}  // namespace

int PlayerLevelTemplate::Level() const {
    // "1003:12" gives 12. Without a colon, find returns npos and adding 1 wraps to 0, so the whole
    // key is parsed. std::stoi throws if no number stands there.
    return std::stoi(key.substr(key.find(':') + 1));
}

std::vector<PlayerLevelTemplate> PlayerLevelTemplate::Rows() {
    std::vector<PlayerLevelTemplate> rows;
    for (int pony = 1001; pony <= 1010; ++pony) {
        for (const Step& step : kCurve) {
            rows.push_back({.key = fmt::format("{}:{}", pony, step.Level),
                            .MinExp = step.From,
                            .MaxExp = step.To,
                            .CoinRewards = step.Gems});
        }
    }
    return rows;
}

}  // namespace fw
