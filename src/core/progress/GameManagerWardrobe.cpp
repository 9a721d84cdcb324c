// What each pony wears, and the "new" badges.

#include <fmt/core.h>

#include "core/progress/GameManager.h"
#include "engine/storage/Preferences.h"

namespace fw {
namespace {

// QueryDress gives this for a location with nothing saved, so it cannot serve as the key of a
// dress.
constexpr int kNothingWorn = -1;

std::string NewDressKey(std::string_view dressKey) {
    // The prefix differs from that of NewBuildKey, so a dress and a build unit with equal keys
    // keep separate badges.
    return fmt::format("IsNewDress_{}", dressKey);
}

std::string NewBuildKey(std::string_view buildKey) {
    return fmt::format("IsNewBuild_{}", buildKey);
}

}  // namespace

std::string GameManager::ConnectDressKey(int ponyKey, LocationDressUp location) {
    // The location is part of the key, so a pony has one dress for each location, and a new one
    // replaces the old. Changing this text would cut the game off from what players have saved.
    return fmt::format("[Player{}_Dress{}]", ponyKey, LocationName(location));
}

std::string GameManager::ConnectDressHueIndexKey(int ponyKey, int dressKey) {
    // Tied to the dress and not to its location, so a pony finds its chosen hue again when it puts
    // an earlier dress back on.
    return fmt::format("[Player{}_Dress{}_HUE_INDEX]", ponyKey, dressKey);
}

int GameManager::QueryDress(int playerKey, LocationDressUp location) const {
    return Preferences::GetInt(ConnectDressKey(playerKey, location), kNothingWorn);
}

void GameManager::SetDress(int playerKey, LocationDressUp location, int dressKey) {
    SaveInt(ConnectDressKey(playerKey, location), dressKey);
}

int GameManager::QueryDressHueIndex(int playerKey, int dressKey) const {
    return Preferences::GetInt(ConnectDressHueIndexKey(playerKey, dressKey));
}

void GameManager::SetDressHueIndex(int playerKey, int dressKey, int hueIndex) {
    SaveInt(ConnectDressHueIndexKey(playerKey, dressKey), hueIndex);
}

bool GameManager::IsNewDress(std::string_view dressKey) const {
    // The default of 1 makes a dress new until SetIsNewDress stores a 0 for it.
    return Preferences::GetInt(NewDressKey(dressKey), 1) != 0;
}

void GameManager::SetIsNewDress(std::string_view dressKey, bool isNew) {
    SaveInt(NewDressKey(dressKey), isNew);
}

bool GameManager::IsNewBuildUnit(std::string_view buildKey) const {
    // Build units follow the same rule: no saved value means new.
    return Preferences::GetInt(NewBuildKey(buildKey), 1) != 0;
}

void GameManager::SetIsNewBuildUnit(std::string_view buildKey, bool isNew) {
    SaveInt(NewBuildKey(buildKey), isNew);
}

}  // namespace fw
