#pragma once

#include <array>

#include "engine/audio/AudioSource.h"

namespace fw {

/// The runner's sounds.
class SoundController : public Component {
public:
    static inline Handle<SoundController> Static;

    std::array<Handle<AudioSource>, 2> audioSources;
    /// The music, disabled from a fall until the pony runs again.
    Handle<AudioSource> bgSound;
    /// Loops: while the end screen counts, and in flight.
    Handle<AudioSource> coinsCount;
    Handle<AudioSource> jetPackSound;
    Handle<AudioSource> coinSoundSource;
    Ref<AudioClip> coinSound;

    /// Plays the sound key "Common:" + clipName.
    static void playSoundFromName(const std::string& clipName);
    /// Not while the last one still sounds.
    void playCoinSound() const;
    void StopBG() const { bgSound->Volume = 0; }
    /// Stops the source on its own node.
    void StopSounds() const;
    /// On the second source when the first is busy.
    void swithAudioSources(Ref<AudioClip> clip) const;

private:
    void Awake() override { Static = this; }
};

/// A source that stands for the page's music: that pauses while this is disabled.
class PageMusicSource : public AudioSource {
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Resume(); }
    void Resume();

    bool mHasPaused = false;
};

}  // namespace fw
