#pragma once

#include <string>
#include <vector>

/// What the artifact hall saves. A kind of gem stone goes by its name, "PR_Gem_01" to "PR_Gem_05", and an
/// artifact by its number, "1001" to "1005". A damaged value reads as absent.
namespace fw::HallRecords {

inline constexpr int kGemKinds = 5;

struct Inset {
    std::string Kind;
    std::string Slot;

    bool operator==(const Inset&) const = default;
};

/// `kind` counts from 1.
std::string GemName(int kind);
int GemCount(const std::string& gemName);
/// Gives the new count.
int AddGems(const std::string& gemName, int change);

bool IsActivated(const std::string& artifact);
void Activate(const std::string& artifact);
/// In the order in which they were set.
std::vector<Inset> InsetsOf(const std::string& artifact);
void SaveInsets(const std::string& artifact, const std::vector<Inset>& insets);

}  // namespace fw::HallRecords
