#pragma once

namespace fw {

/// One of the carousel's characters.
struct RunnerCharacter {
    static constexpr int kCount = 6;

    int Index;
    const char* Name;
    /// In the runner's coins: what the label says, what the balance must reach and what is charged.
    int Price;
    const char* PriceText;
    /// Null leaves the last description showing.
    const char* Description;
    const char* BuyText;

    /// An index out of range gives the nearest character.
    static const RunnerCharacter& At(int index);

    /// Free, or bought.
    bool IsOwned() const;
    void MarkPurchased() const;
};

}  // namespace fw
