#pragma once

/// What the game's flows may say about ads. The player is never shown one.
namespace fw::ToolUtils {

/// These two mark places where an ad could go, and show nothing.
inline void ShowInterstitial() {}
inline void ShowBanner() {}

/// Tells a player who is offline that there is no video to watch.
void ShowAdReward();

/// Hides the banner, if any, and puts the top bars back at the screen's edge. Trouble is only logged.
void HideAds();

}  // namespace fw::ToolUtils
