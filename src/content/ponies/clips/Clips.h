#pragma once

#include <string_view>

namespace fw {
class ClipPlayer;
}

namespace fw::content::pony {

inline constexpr std::string_view kWalkClip = "0002_Walk";
inline constexpr std::string_view kRunClip = "0003_Run";

void RegisterClips();
/// Offers every body clip; each is made when it is first played.
void AddClips(ClipPlayer& player);

}  // namespace fw::content::pony
