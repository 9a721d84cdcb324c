#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/math/Math.h"

namespace fw {
namespace {

std::vector<Handle<AudioListener>> gListeners;
float gListenerVolume = 1;
bool gHeadless = true;
/// The card is opened by the first frame, so that a start which fails says nothing about sound.
bool gWantsSoundCard = false;
/// The sound card, or when headless the loopback device once something has been mixed.
std::unique_ptr<SoundDevice> gDevice;

}  // namespace

AudioListener* AudioListener::Current() {
    return gListeners.empty() ? nullptr : gListeners.back().Get();
}

void AudioListener::OnEnable() {
    gListeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(gListeners, [this](const Handle<AudioListener>& each) { return each.Id() == Id(); });
}

float Audio::ListenerVolume() {
    return gListenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    gListenerVolume = Clamp01(volume);
}

std::vector<float> Audio::Mix(int sampleFrames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(sampleFrames, 0)));
    if (!gHeadless) return samples;
    if (!gDevice) gDevice = SoundDevice::OpenLoopback();
    if (!gDevice) return samples;
    AudioSource::SoundAll(*gDevice);
    gDevice->Render(samples);
    return samples;
}

void Audio::Open(bool headless) {
    gHeadless = headless;
    gListenerVolume = 1;
    gWantsSoundCard = !headless;
}

void Audio::Close() {
    gDevice.reset();
    gHeadless = true;
}

void Audio::Advance() {
    if (std::exchange(gWantsSoundCard, false)) gDevice = SoundDevice::OpenSoundCard();
    // The card hears of a voice before its time moves, so that it starts at its first sample.
    if (gDevice && !gHeadless) AudioSource::SoundAll(*gDevice);
    AudioSource::AdvanceAll();
}

void Audio::SetSuspended(bool suspended) {
    if (gDevice && !gHeadless) gDevice->SetSuspended(suspended);
}

}  // namespace fw
