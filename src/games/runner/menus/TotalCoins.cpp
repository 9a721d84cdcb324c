/*
 * Keeps the runner's balance as a saved int. A change is written there first, and the field that
 * prices are compared with and the label are then worked out again from it.
 */
#include "games/runner/menus/TotalCoins.h"

#include "core/progress/Sums.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"

namespace fw {
namespace {

constexpr int kDeveloperGift = 10000;

}  // namespace

void TotalCoins::Start() {
    UpdateCoins();
    Static = this;
}

void TotalCoins::Update() {
    if (!HasDeveloperKeys) return;
    if (Input::WasKeyPressed(LetterKey('P'))) AddCoins(kDeveloperGift);
    if (Input::WasKeyPressed(LetterKey('Q'))) ClearCoins();
}

void TotalCoins::AddCoins(int amount) {
    DataType::Add(DataType::TotalCoins, amount);
    UpdateCoins();
}

void TotalCoins::SubtractCoins(int amount) {
    // The minus sign is applied in 64 bits, because the negative of the lowest int, -2147483648,
    // does not fit an int.
    AddCoins(SaturatedSum(0, -std::int64_t{amount}));
}

void TotalCoins::UpdateCoins() {
    // With 500 saved and a mission reward of 100, this holds 600 while the label below says 500.
    totalCoins = SaturatedSum(getCoinCount(), Preferences::GetInt(DataType::AddMissionCoins));
    TotalCoinstext->SetText(std::to_string(getCoinCount()));
}

int TotalCoins::getCoinCount() {
    return Preferences::GetInt(DataType::TotalCoins);
}

void TotalCoins::ClearCoins() {
    Preferences::DeleteAll();
}

}  // namespace fw
