// The chain of small games.

#include <algorithm>

#include "core/progress/GameManager.h"
#include "core/progress/UserData.h"
#include "engine/storage/Preferences.h"
#include "tables/GameTemplate.h"

namespace fw {
namespace {

// Present once any game has been entered; HasEnterGame tests for the key itself, not for its
// value.
constexpr const char* kHasEnteredKey = "[HasEnterMiniGameScene]";

}  // namespace

bool GameManager::IsGameOpened(std::string_view pageName) const {
    // P001 is open without a look at the table. Any other page needs a row there, so an unknown
    // name counts as closed.
    return pageName == PageName(PageNumber::P001) || CheckIsGameOpened(pageName);
}

bool GameManager::CheckIsGameOpened(std::string_view page) const {
    const GameTemplate* game = GameTemplate::Tem(page);
    // An empty PreGame means that the game waits for no other; otherwise the game it names must be
    // completed.
    return game && (game->PreGame.empty() || HasCompleted(game->PreGame));
}

bool GameManager::IsGameCompleted(PageNumber page) const {
    return HasCompleted(PageName(page));
}

void GameManager::CompleteGame(PageNumber page) {
    mLastOpenedGames.clear();
    // Must be asked before the flag is saved below. Completing a game again leaves the list empty,
    // so its followers are not announced as newly opened twice.
    if (!IsGameCompleted(page)) {
        for (const GameTemplate& game : GameTemplate::Dic()) {
            // The key of each follower has to parse as a page number, since value() throws on an
            // empty optional.
            if (game.PreGame == PageName(page)) mLastOpenedGames.push_back(ParsePageNumber(game.key).value());
        }
    }
    UserData::Instance().SetValue(CompletionKey(PageName(page)), true);
}

bool GameManager::IsLastOpenedGame(PageNumber page) const {
    return std::ranges::count(mLastOpenedGames, page) > 0;
}

bool GameManager::IsLastOpenedGame(std::string_view pageName) const {
    const auto page = ParsePageNumber(pageName);
    return page && IsLastOpenedGame(*page);
}

std::string GameManager::GetLastOpenedGame() const {
    std::string last;
    for (const GameTemplate& game : GameTemplate::Dic()) {
        // No early exit: the last open row in table order wins, even if a closed one comes before
        // it. With no open row the result is empty.
        if (IsGameOpened(game.key)) last = game.key;
    }
    return last;
}

bool GameManager::HasEnterGame() const {
    return Preferences::Has(kHasEnteredKey);
}

void GameManager::RecordGameEntry() {
    if (!HasEnterGame()) SaveInt(kHasEnteredKey, 1);
    mLastOpenedGames.clear();
}

std::string GameManager::CompletionKey(std::string_view pageName) const {
    return fmt::format("{}{}{}", SelectPlayerKey(), pageName, s_datakey_game_completed);
}

bool GameManager::HasCompleted(std::string_view pageName) const {
    // Text that does not read as a bool counts as not completed.
    return UserData::Instance().GetValue(CompletionKey(pageName)).TryToBool().value_or(false);
}

}  // namespace fw
