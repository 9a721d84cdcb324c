#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fw {

/// The ears for sources that sound from a place. The one enabled last is used; without one, every source
/// sounds as if it had no place.
class AudioListener : public Component {
public:
    /// Null when none is running.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

/// Of all sound, in [0, 1].
float ListenerVolume();
void SetListenerVolume(float volume);

/// What the voices sounding now would give over the next `sampleFrames` at kAudioSampleRate, left and right
/// in turn. It moves no source on: only frames do. All zeros unless the engine is headless.
std::vector<float> Mix(int sampleFrames);

/// For the engine. Without a sound card there is one warning, and then silence.
void Open(bool headless);
void Close();
void Advance();
void SetSuspended(bool suspended);

}  // namespace Audio
}  // namespace fw
