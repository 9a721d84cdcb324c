/*
 * Calls the registration function of one content module after another, which ties names to the
 * code that makes the things. It has to run before anything is looked up by name, as main does
 * before it checks the scene option, and a new module needs its call added here.
 */
#include "content/Content.h"

#include "content/audio/Audio.h"
#include "content/buildings/Buildings.h"
#include "content/castle_puzzle/CastlePuzzle.h"
#include "content/dress_up/DressUp.h"
#include "content/effects/Curtain.h"
#include "content/effects/ToolkitAssets.h"
#include "content/hub/Hub.h"
#include "content/interface/Interface.h"
#include "content/ponies/Ponies.h"
#include "content/runner/Runner.h"
#include "content/runner/menus/RunnerMenu.h"
#include "content/world/World.h"
#include "content/world/editor/Editor.h"

namespace fw::content {

void RegisterAll() {
    RegisterAudio();
    RegisterBuildings();
    RegisterEditor();
    RegisterInterface();
    RegisterHub();
    RegisterPonies();
    RegisterToolkitAssets();
    RegisterDressUp();
    RegisterCurtain();
    RegisterCastlePuzzle();
    RegisterWorld();
    RegisterRunner();
    RegisterRunnerMenu();
}

}  // namespace fw::content
