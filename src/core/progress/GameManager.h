#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/basics/GameEnums.h"
#include "core/basics/Singleton.h"
#include "engine/scene/Event.h"
#include "tables/LocationDressUp.h"

namespace fw {

class DialogBox;
class Entity;
class PBase;
class PlayerInfoBox;
class SceneNode;
struct PlayerLevelTemplate;
struct SceneTemplate;

/// The player's progress and the state that outlasts scenes: `GameManager::Instance().QueryGemCount()`.
/// Progress is never cached here. Every query reads the preferences store and every setter saves it.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* s_datakey_select_player_key = "[select_player_key]";
    static constexpr const char* s_datakey_game_completed = "_game_completed";
    static constexpr int s_max_trigger_count = 6;
    /// Seconds.
    static constexpr float s_max_generate_interval = 1;

    // The handles point into the current scene and are empty between scenes.

    Handle<DialogBox> mDialogBox;
    Handle<PlayerInfoBox> mPlayerInfo;
    GAME_LANGUAGE mGameLanguage = GAME_LANGUAGE::ENGLISH;
    Platform mPlatform = Platform::None;
    WorldStage CurSceneStage = WorldStage::Standard;
    /// How far the runner has come in this run.
    float mTotalDistance = 0;
    /// The wings of the pony that last put some on.
    Handle<Entity> mCurrentWings;
    /// The selected pony in the hub.
    Handle<SceneNode> mSelectPlayer;
    /// The games that the last completion opened, until a game is entered.
    std::vector<PageNumber> mLastOpenedGames;
    Handle<PBase> Pbase;
    /// What the last small game paid, until the next scene flies it in.
    int LastGemRewardsCount = 0;
    int LastExpRewardsCount = 0;
    float mTriggerElapseTime = 0;
    /// A new flying pickup is due.
    Event<void()> OnCreateNewTrigger;
    /// Flying pickups made and not yet collected.
    int TriggerCount = 0;

    // Gems. Nothing here keeps the balance from going below zero: check the price first.

    int QueryGemCount() const;
    void SetGemCount(int count);
    /// These two show nothing and give the new balance.
    int AddGemCount(int count);
    int MinusGemCount(int count);
    /// Flies the gems from `start` into the info box, credits them there and then calls `onArrived` (at once
    /// for 0 gems, or without a box). If the scene ends first they are credited all the same, without the
    /// call. Every flight that pays gems goes through here.
    void AddGem(SceneNode* start, int count, Action onArrived = {});
    /// Flies gems that are already on the balance, so that the counter catches up when they land, and then
    /// calls `onArrived` as AddGem does. Nothing is lost if the scene ends first.
    void ShowPaidGems(SceneNode* start, int count, Action onArrived = {});
    /// The same from the hub's selected pony.
    void AddGem(int count);
    /// Takes the gems through the info box, which shows it.
    void MinusGem(int count);

    // The selected pony. One that the pony table lacks reads as the first.

    int SelectPlayerKey() const { return GetSelectPlayerKey(); }
    void SetSelectPlayerKey(int playerKey) { SaveSelectPlayerKey(playerKey); }
    int GetSelectPlayerKey() const;
    void SaveSelectPlayerKey(int playerKey);

    // Experience and levels.

    static std::string ConnectPlayerExpKey(int playerKey);
    static std::string ConnectPlayerLevelKey(int playerKey);
    int QueryPlayerExp(int playerKey) const;
    /// Saves the level that goes with it as well.
    void SetPlayerExp(int playerKey, int exp);
    /// The same, with `giftGems` added to the balance in the same save, so that no kill can part a new level
    /// from its gift.
    void SetPlayerExp(int playerKey, int exp, int giftGems);
    /// Gives the new total.
    int AddPlayerExp(int playerKey, int addExp);
    /// The last level whose MinExp has been reached; at least 1.
    int CalcLevelByExp(int playerKey, int exp) const;
    /// A saved level that the table lacks is worked out afresh from the experience.
    int QueryPlayerLevel(int playerKey) const;
    int QueryPlayerMaxLevel(int playerKey) const;
    bool IsPlayerMaxLevel(int playerKey) const;
    /// The progress towards the next level, at most 1.
    float CalcCurrentLevelSchedule(int playerKey) const;
    /// Null only for a pony without levels.
    const PlayerLevelTemplate* GetLevelTemplate(int playerKey) const;

    // The wardrobe.

    static std::string ConnectDressKey(int ponyKey, LocationDressUp location);
    static std::string ConnectDressHueIndexKey(int ponyKey, int dressKey);
    /// -1 when nothing is worn there.
    int QueryDress(int playerKey, LocationDressUp location) const;
    void SetDress(int playerKey, LocationDressUp location, int dressKey);
    int QueryDressHueIndex(int playerKey, int dressKey) const;
    void SetDressHueIndex(int playerKey, int dressKey, int hueIndex);

    // The "new" badges, which everything carries until it is cleared.

    bool IsNewDress(std::string_view dressKey) const;
    void SetIsNewDress(std::string_view dressKey, bool isNew);
    bool IsNewBuildUnit(std::string_view buildKey) const;
    void SetIsNewBuildUnit(std::string_view buildKey, bool isNew);

    // The small games. Each pony opens them for itself, one after the other.

    bool IsGameOpened(std::string_view pageName) const;
    bool CheckIsGameOpened(std::string_view page) const;
    bool IsGameCompleted(PageNumber page) const;
    void CompleteGame(PageNumber page);
    bool IsLastOpenedGame(PageNumber page) const;
    bool IsLastOpenedGame(std::string_view pageName) const;
    bool HasLastOpenedGame() const { return !mLastOpenedGames.empty(); }
    /// The key of the furthest game that is open.
    std::string GetLastOpenedGame() const;
    /// Switches to that scene.
    void EnterGame(const std::string& pageName);
    bool HasEnterGame() const;

    // The tutorial step and the scene id.

    int GetGuide() const;
    void SetGuide(int index);
    GameGuide GetGameGuide() const { return static_cast<GameGuide>(GetGuide()); }
    void SetGameGuide(GameGuide guide) { SetGuide(static_cast<int>(guide)); }
    void SaveSceneID(int id);
    int QuerySceneID() const;
    /// Null when the saved id has no row.
    const SceneTemplate* GetCurSceneTemplate() const;
    /// Empty when the saved id has no row.
    std::string QuerySceneName() const;
    /// The name of the current page.
    std::string QueryScene() const;

    // Texts in the game's language. An id without a row gives a warning and an empty text.

    std::string GetString(int id) const;
    std::string GetString(std::string_view id) const;
    /// Shows the text in the speech bubble for `time` seconds, or until it is tapped.
    void ShowDialog(int id, float time);

    // Cooldowns, in seconds. They follow the calendar, so they run on while the game is closed.

    /// What is left, from 0 to `maxcd`. An end further off than that restarts the cooldown.
    int QueryCD(std::string_view key, int maxcd);
    /// Starts a cooldown of `cd` seconds, or of `maxcd` when `cd` is -1.
    void ResetCD(std::string_view key, int maxcd, int cd);

    /// Advances the timer of the flying pickups.
    void Update(float elapse);

private:
    static void SaveInt(std::string_view key, int value);
    /// Sets the balance for the next save.
    static void PutGemCount(int count);
    /// Flies `count` gems from `start` to the info box and calls `onLanded` with them, or at once without.
    void FlyGems(SceneNode* start, int count, const std::function<void(int)>& onLanded);
    /// The bookkeeping of EnterGame, without the scene switch.
    void RecordGameEntry();
    std::string CompletionKey(std::string_view pageName) const;
    bool HasCompleted(std::string_view pageName) const;
};

}  // namespace fw
