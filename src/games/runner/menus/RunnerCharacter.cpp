/*
 * Holds the fixed table of characters and answers whether one is owned, from an int saved under a
 * key made from its index. Lookup goes by a row's position but the key by its `Index`, so the two
 * must agree.
 */
#include "games/runner/menus/RunnerCharacter.h"

#include <algorithm>

#include "engine/storage/Preferences.h"

namespace fw {
namespace {

// clang-format off
constexpr RunnerCharacter kCharacters[RunnerCharacter::kCount] = {
    {0, "Ninja",       0,     "FREE ",           "WITHSTAND 1 HIT",   ""},
    {1, "Fire Ninja",  10000, "10000 ",          "WITHSTAND 2 HITS ", "BUY"},
    {2, "Earth Ninja", 30000, "30000 ",          "WITHSTAND 3 HITS ", "buy"},
    {3, "Water Ninja", 40000, "40000 ",          "WITHSTAND 4 HITS ", "buy"},
    {4, "",            50000, "Price  : 50000 ", nullptr,             "buy"},
    {5, "Name : FFF",  7000,  "PRice  : 7000 ",  nullptr,             "buy"},
};
// clang-format on

std::string PurchaseKey(int index) {
    // Index 2 gives "isPlayer2Purchased". Changing this pattern, or a row's index, would lose
    // sight of purchases already saved.
    return "isPlayer" + std::to_string(index) + "Purchased";
}

}  // namespace

const RunnerCharacter& RunnerCharacter::At(int index) {
    // With six rows, 9 gives row 5 and -1 gives row 0.
    return kCharacters[std::clamp(index, 0, kCount - 1)];
}

bool RunnerCharacter::IsOwned() const {
    return Price == 0 || Preferences::GetInt(PurchaseKey(Index)) == 1;
}

void RunnerCharacter::MarkPurchased() const {
    Preferences::SetInt(PurchaseKey(Index), 1);
}

}  // namespace fw
