#pragma once

namespace fw::content {

/// The screens and popups that belong to no one game: boot, loading, menus, dialogs and rewards.
void RegisterInterface();

}  // namespace fw::content
