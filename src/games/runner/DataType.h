#pragma once

#include <string_view>

/// The names under which the runner saves its values.
namespace fw::DataType {

/// The runner's own coins, apart from the gems.
inline constexpr const char* TotalCoins = "TotalCoins";
/// The reward of the last mission stage, which the menus count towards a price.
inline constexpr const char* AddMissionCoins = "AddMissionCoins";
inline constexpr const char* BestDistance = "BestDistance";
inline constexpr const char* MultiplierCount_Ingame = "MultiplierCount_Ingame";

/// The current mission stage.
inline constexpr const char* Mission = "Mission";

// What is still to do for the missions.
inline constexpr const char* MissionCoinsCount = "MissionCoinsCount";
inline constexpr const char* MissionMagnetPowerCount = "MissionMagnetPowerCount";
inline constexpr const char* MissionFlyPowerCount = "MissionFlyPowerCount";
inline constexpr const char* Mission2XPowerCount = "Mission2XPowerCount";
inline constexpr const char* MissionJumpPowerCount = "MissionJumpPowerCount";
inline constexpr const char* MissionJumpCount = "MissionJumpCount";
inline constexpr const char* MissionRollSlideCount = "MissionRoll/SlideCount";
inline constexpr const char* MissionDestroyBarrelCount = "MissionDestroyBarrelCount";
inline constexpr const char* MissionDestroyPotsCount = "MissionDestroyPotsCount";
inline constexpr const char* MissionswipeLeftCount = "MissionswipeLeftCount";
inline constexpr const char* MissionswipeRightCount = "MissionswipeRightCount";

/// Changes a saved int, which is 0 when absent and may go below that. It reaches the disk with the next save.
void Add(std::string_view key, int amount);
inline void Lower(std::string_view key) {
    Add(key, -1);
}

/// The multiplier that a run starts with.
int BaseMultiplier();
/// A value that is no distance reads as 0.
float SavedBestDistance();

}  // namespace fw::DataType
