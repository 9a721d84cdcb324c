#pragma once

namespace fw::content {

/// The screens and popups that belong to no one game. It calls all that follow.
void RegisterInterface();

void RegisterBootScene();
void RegisterLoadingScenes();
void RegisterCaptureScene();
/// The game menu, the snapshot panel with its watermark, and the fade cover.
void RegisterFurniture();
/// The info box, and the icons that fly into it.
void RegisterInfoBox();
/// The dialog box, and the tips bubble over a pony.
void RegisterBubbles();
void RegisterPopups();
/// The level-up and the gem chest.
void RegisterRewardPopups();
void RegisterGiftList();

}  // namespace fw::content
