#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace fw {

class SoundDevice;

/// Plays its clip, and any number of one-shots over it. Its time is counted in frames of real time and
/// never read from the sound card, so a run goes alike with and without one. It plays only while it runs:
/// disabling it stops it.
class AudioSource : public Component {
public:
    /// In [0, 1], for the clip and the one-shots.
    float Volume = 1;
    /// 2 is an octave higher and twice as fast.
    float Pitch = 1;
    bool Mute = false;
    bool Loop = false;
    /// Plays the clip each time the source is enabled.
    bool PlaysOnWake = false;
    /// Sounds from its node: at full volume within NearDistance of the listener, then falling with the
    /// distance as far as FarDistance.
    bool Is3D = false;
    float NearDistance = 1;
    float FarDistance = 500;
    /// Falls in a straight line instead, to silence at FarDistance.
    bool FallsEvenly = false;

    const Ref<AudioClip>& Clip() const { return mClip; }
    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> clip);

    /// From the start, or on from a pause.
    void Play();
    /// From the start. It counts as playing while it waits.
    void PlayAfter(float realSeconds);
    /// `volume` is multiplied by the source's.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// These two include the one-shots.
    void Pause();
    void Stop();
    /// The clip or a one-shot; not while paused.
    bool IsPlaying() const;

    /// For Audio.
    static void AdvanceAll();
    static void SoundAll(SoundDevice& device);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        /// Tells this playing from all others.
        std::uint64_t Serial = 0;
        Ref<AudioClip> Sound;
        bool IsOneShot = false;
        float Volume = 1;
        float Delay = 0;
        double Position = 0;
        bool IsPaused = false;
    };

    void AddVoice(Voice voice);
    void StopClip();
    bool Loops(const Voice& voice) const { return Loop && !voice.IsOneShot; }
    float HeldPitch() const;
    /// False when the voice has come to its end.
    bool Advance(Voice& voice) const;

    Ref<AudioClip> mClip;
    NotCloned<std::vector<Voice>> mVoices;
};

}  // namespace fw
