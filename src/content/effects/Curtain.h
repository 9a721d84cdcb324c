#pragma once

namespace fw::content {

/// The template of SwitchPage.
void RegisterCurtain();

}  // namespace fw::content
