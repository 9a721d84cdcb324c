/*
 * Keeps the gem balance, tutorial step and scene id in Preferences and looks up texts by language.
 * The public setters go through SaveInt, which writes and saves in one go, while PutGemCount
 * leaves the save to its caller. Queries read the store afresh, so they see a change at once.
 */
#include "core/progress/GameManager.h"

#include "core/progress/Sums.h"
#include "engine/storage/Preferences.h"
#include "tables/SceneTemplate.h"
#include "tables/StringsTemplate.h"

namespace fw {
namespace {

constexpr const char* kGemsKey = "[-GEM_COUNT-]";
constexpr const char* kGuideKey = "[Guide]";
constexpr const char* kSceneKey = "SceneID";

}  // namespace

void GameManager::SaveInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

int GameManager::QueryGemCount() const {
    return Preferences::GetInt(kGemsKey);
}

void GameManager::PutGemCount(int count) {
    Preferences::SetInt(kGemsKey, count);
}

void GameManager::SetGemCount(int count) {
    SaveInt(kGemsKey, count);
}

int GameManager::AddGemCount(int count) {
    SetGemCount(SaturatedSum(QueryGemCount(), count));
    return QueryGemCount();
}

int GameManager::MinusGemCount(int count) {
    // Widened to 64 bits before the sign changes, as the negated lowest int does not fit an int.
    // Taking 30 from 100 adds -30 and leaves 70.
    SetGemCount(SaturatedSum(QueryGemCount(), -std::int64_t{count}));
    return QueryGemCount();
}

int GameManager::GetGuide() const {
    return Preferences::GetInt(kGuideKey);
}

void GameManager::SetGuide(int index) {
    SaveInt(kGuideKey, index);
}

void GameManager::SaveSceneID(int id) {
    SaveInt(kSceneKey, id);
}

int GameManager::QuerySceneID() const {
    // A store without a saved id starts at scene 1.
    return Preferences::GetInt(kSceneKey, 1);
}

const SceneTemplate* GameManager::GetCurSceneTemplate() const {
    return SceneTemplate::Tem(QuerySceneID());
}

std::string GameManager::QuerySceneName() const {
    const SceneTemplate* scene = GetCurSceneTemplate();
    return scene ? scene->SceneName : "";
}

std::string GameManager::GetString(int id) const {
    // Id 0 means no text and gives no warning.
    return id == 0 ? "" : GetString(std::to_string(id));
}

std::string GameManager::GetString(std::string_view id) const {
    if (id.empty()) return "";
    // Every language other than CHINESE reads the English table. A missing row in either table
    // falls through to the warning.
    if (mGameLanguage == GAME_LANGUAGE::CHINESE) {
        if (const auto* row = StringsCnTemplate::Tem(id)) return row->text;
    } else if (const auto* row = StringsEnTemplate::Tem(id)) {
        return row->text;
    }
    Log::Warning("找不到语言ID：{}", id);
    return "";
}

}  // namespace fw
