#pragma once

#include <string>

#include "content/kit/sound/Tape.h"

namespace fw::content {

/// Every clip under "Audio/".
void RegisterAudio();

struct SoundRecipe {
    std::string Name;
    kit::Tape (*Record)();
    /// Against the common loudness. Below 1 for what is heard over and over.
    float Level = 1;
    /// Against the common echo of the room. None for what must be over before it comes again.
    float Room = 1;
};

std::vector<SoundRecipe> Tunes();
std::vector<SoundRecipe> SoundEffects();

}  // namespace fw::content
