#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Where the menus lead: the run.
inline constexpr const char* kGameplayScene = "gameplay";

/// On the loading panel: starts the run shortly after the panel first shows.
class LoadingMenu : public Component {
    void Start() override;
};

/// Turns a spinner. If no other scene has come after a few seconds, it loads "P001".
class LoadingRotation : public Component {
public:
    Handle<SceneNode> LoadinBg;

private:
    void Start() override;
    void Update() override;
};

}  // namespace fw
