/*
 * Keeps the voices of each source, moves them on by frame time and tells the sound device what
 * should be heard. A new voice enters its source in a shared list; AdvanceAll walks that list,
 * drops voices that have ended and then sources that have none left. SoundAll reads the same state
 * without changing it. Serials come from one counter for all sources, which lets the device
 * recognise a voice from call to call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

// Above zero, so that the position of a voice that plays always grows and a clip that does not
// loop comes to its end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

/// The sources that have voices.
std::vector<Handle<AudioSource>> gSounding;
std::uint64_t gLastSerial = 0;

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != mClip) StopClip();
    mClip = std::move(clip);
}

void AudioSource::Play() {
    const auto isPausedClip = [](const Voice& voice) { return voice.IsPaused && !voice.IsOneShot; };
    // Without a paused clip this starts from the top, even if the clip is playing. The loop below
    // then also frees paused one-shots.
    if (std::ranges::none_of(mVoices, isPausedClip)) PlayAfter(0);
    for (Voice& voice : mVoices) voice.IsPaused = false;
}

void AudioSource::PlayAfter(float realSeconds) {
    StopClip();
    AddVoice({.Sound = mClip, .Delay = realSeconds});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    AddVoice({.Sound = std::move(clip), .IsOneShot = true, .Volume = volume});
}

void AudioSource::Pause() {
    for (Voice& voice : mVoices) voice.IsPaused = true;
}

void AudioSource::Stop() {
    mVoices.clear();
}

bool AudioSource::IsPlaying() const {
    // all_of is true for an empty list, so a source without voices is not playing.
    return !std::ranges::all_of(mVoices, &Voice::IsPaused);
}

void AudioSource::OnEnable() {
    if (PlaysOnWake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::AddVoice(Voice voice) {
    // An empty clip has length 0, and the fmod in Advance would then give a position that is not a
    // number.
    if (!IsRunning() || !voice.Sound || voice.Sound->FrameCount() == 0) return;
    voice.Serial = ++gLastSerial;
    mVoices.push_back(std::move(voice));
    if (std::ranges::find(gSounding, Id(), &Handle<AudioSource>::Id) == gSounding.end())
        gSounding.emplace_back(this);
}

void AudioSource::StopClip() {
    std::erase_if(mVoices, [](const Voice& voice) { return !voice.IsOneShot; });
}

float AudioSource::HeldPitch() const {
    return Clamp(Pitch, kLowestPitch, kHighestPitch);
}

bool AudioSource::Advance(Voice& voice) const {
    if (voice.IsPaused) return true;
    if (voice.Delay > 0) {
        // The frame that uses up the delay leaves the position at 0, so the clip is first heard
        // from its beginning.
        voice.Delay -= Time::kFrame;
        return true;
    }
    voice.Position += Time::kFrame * HeldPitch();
    // Keeps what ran over the end: in a clip of 1 s, 1.01 becomes 0.01, and the loop stays in
    // time.
    if (Loops(voice)) voice.Position = std::fmod(voice.Position, voice.Sound->Length());
    return voice.Position < voice.Sound->Length();
}

void AudioSource::AdvanceAll() {
    for (AudioSource* source : gSounding) {
        if (!source) continue;
        auto& voices = source->mVoices;
        for (auto voice = voices.begin(); voice != voices.end();)
            voice = source->Advance(*voice) ? voice + 1 : voices.erase(voice);
    }
    std::erase_if(gSounding, [](const AudioSource* source) { return !source || source->mVoices.empty(); });
}

void AudioSource::SoundAll(SoundDevice& device) {
    const AudioListener* listener = AudioListener::Current();
    std::vector<SoundDevice::Voice> heard;
    for (const AudioSource* source : gSounding) {
        if (!source) continue;
        std::optional<SoundDevice::Place> place;
        if (source->Is3D && listener) {
            const SceneNode& ears = *listener->Node();
            // The conjugate of a unit quaternion is its inverse, so this turns the offset from
            // world space into the listener's.
            place = {glm::conjugate(ears.Rotation()) * (source->Node()->Position() - ears.Position()),
                     source->NearDistance, source->FarDistance};
        }
        float gain = source->Mute ? 0 : Clamp01(source->Volume) * Audio::ListenerVolume();
        if (place && source->FallsEvenly) {
            // With Near 1, Far 5 and a distance of 3, half of the gain is left.
            gain *= 1 - InverseLerp(place->Near, place->Far, glm::length(place->Offset));
            place->Near = place->Far;  // So that the device adds no fall of its own.
        }
        for (const Voice& voice : source->mVoices) {
            // The device releases a voice that is left out here; after a pause it starts again at
            // the kept Position.
            if (voice.IsPaused || voice.Delay > 0) continue;
            heard.push_back({voice.Serial, voice.Sound, voice.Position, gain * Clamp01(voice.Volume),
                             source->HeldPitch(), source->Loops(voice), place});
        }
    }
    device.Follow(heard);
}

}  // namespace fw
