#include "games/runner/menus/LoadingMenu.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"

namespace fw {
namespace {

constexpr float kRunDelay = 1;
constexpr float kSpinnerPatience = 3;
constexpr float kDegreesPerFrame = -10;

}  // namespace

void LoadingMenu::Start() {
    CallAfter("LoadGameplay", kRunDelay, [] {
        // A load in the background that is still under way would start the run a second time.
        Scenes::CancelPendingLoads();
        Scenes::Load(kGameplayScene);
    });
}

void LoadingRotation::Start() {
    CallAfter("LoadP001", kSpinnerPatience, [] { Scenes::LoadInBackground("P001"); });
}

void LoadingRotation::Update() {
    LoadinBg->TurnAboutSelf({0, 0, kDegreesPerFrame});
}

}  // namespace fw
