/*
 * Copies the five games of kGames into rows in the order listed. Each game after the first names
 * the one before it in After, which makes a chain from P001 to P005 with a rising level limit.
 */
#include "tables/GameTemplate.h"

namespace fw {
namespace {

struct Game {
    const char* Key;
    const char* Icon;
    const char* After;
    int Level;
    // Matches a key in the strings table: 1098 is "Country Town".
    int NameId;
};

constexpr Game kGames[] = {
    // clang-format off
    // key   icon              after   level  name
    {"P001", "Icon_Game01",    "",     0,     1098},
    {"P002", "Icon_Game02",    "P001", 2,     1099},
    {"P003", "Icon_Game03",    "P002", 3,     1100},
    {"P004", "Icon_Game04",    "P003", 10,    1101},
    {"P005", "Icon_Game_Gray", "P004", 15,    1102},
    // clang-format on
};

}  // namespace

std::vector<GameTemplate> GameTemplate::Rows() {
    std::vector<GameTemplate> rows;
    for (const Game& game : kGames) {
        // Both icon fields get the same sprite name, so the icon does not change between the two
        // states.
        rows.push_back({.key = game.Key,
                        .EnableIcon = game.Icon,
                        .DisableIcon = game.Icon,
                        .PreGame = game.After,
                        .LimitLevel = game.Level,
                        .NameId = game.NameId});
    }
    return rows;
}

}  // namespace fw
