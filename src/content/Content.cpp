#include "content/Content.h"

#include "content/audio/Audio.h"

namespace fw::content {

void RegisterAll() {
    RegisterAudio();
}

}  // namespace fw::content
