#pragma once

#include <optional>
#include <string_view>

namespace fw {

/// The kinds of scene. The names are part of saved keys, and P001 to P005 are the keys of GameTemplate.
enum class PageNumber { TitleCg, Select, Main, P001, P002, P003, P004, P005, DressUp, None };

std::string_view PageName(PageNumber page);
/// Nothing for a name that is no page's.
std::optional<PageNumber> ParsePageNumber(std::string_view name);

enum class Platform { None, Window, Ios, Google, Amazon };

/// The steps of the tutorial, saved as numbers.
enum class GameGuide { First, Second, Third, Fourth, Five, Last };

enum class GAME_LANGUAGE { ENGLISH, CHINESE };

enum class AnimationPlayMode { Once = 1, Loop = 2 };

/// What the castle world is doing; its controller calls this SceneStage.
enum class WorldStage { Standard, Fly, Editor, NearView, Adventure };

}  // namespace fw
