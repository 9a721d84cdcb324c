#include "content/Content.h"

#include "content/audio/Audio.h"
#include "content/effects/ToolkitAssets.h"

namespace fw::content {

void RegisterAll() {
    RegisterAudio();
    RegisterToolkitAssets();
}

}  // namespace fw::content
