/*
 * Translates the hall's progress into entries of UserData and back. It keeps no copy, so each
 * query reads the saved value anew. A stone's count lies under the stone's own name, while an
 * artifact has one entry for being awake and another for its insets as text. That text is replaced
 * as a whole: to add or remove an inset, read the list, change it and save all of it.
 */
#include "games/castle_puzzle/hall/HallRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/progress/UserData.h"
#include "engine/platform/Strings.h"

namespace fw::HallRecords {
namespace {

std::string ArtifactKey(const std::string& artifact) {
    return "Artifact_" + artifact;
}

std::string InfoKey(const std::string& artifact) {
    return ArtifactKey(artifact) + "_Info";
}

}  // namespace

std::string GemName(int kind) {
    return "PR_Gem_0" + std::to_string(kind);
}

int GemCount(const std::string& gemName) {
    return std::max(0, UserData::Instance().GetValue(gemName).TryToInt().value_or(0));
}

int AddGems(const std::string& gemName, int change) {
    // Summed in 64 bits so that it cannot overflow before the clamp: 2 with a change of -3 gives
    // 0.
    const std::int64_t sum = std::int64_t{GemCount(gemName)} + change;
    const int count = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    UserData::Instance().SetValue(gemName, count);
    return count;
}

bool IsActivated(const std::string& artifact) {
    return UserData::Instance().GetValue(ArtifactKey(artifact)).TryToBool().value_or(false);
}

void Activate(const std::string& artifact) {
    UserData::Instance().SetValue(ArtifactKey(artifact), true);
}

std::vector<Inset> InsetsOf(const std::string& artifact) {
    const std::string text = UserData::Instance().GetValue(InfoKey(artifact)).RealValue();
    const auto parts = Strings::Split(text, ':');
    std::vector<Inset> insets;
    // The text starts with a colon, so part 0 is empty: ":PR_Gem_02:1" yields "", "PR_Gem_02" and
    // "1". A kind left without a slot is dropped.
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2)
        insets.push_back({std::string(parts[i]), std::string(parts[i + 1])});
    return insets;
}

void SaveInsets(const std::string& artifact, const std::vector<Inset>& insets) {
    std::string text;
    for (const Inset& inset : insets) text += ":" + inset.Kind + ":" + inset.Slot;
    UserData::Instance().SetValue(InfoKey(artifact), text);
}

}  // namespace fw::HallRecords
