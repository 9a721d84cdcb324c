#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace fw {

class AudioClip;
class AudioListener;
class AudioSource;

/// The game's one sound player: the listener, looping music, and effects known by id. It lives on the node
/// that lasts the whole run. Without an instance everything but the mute setting does nothing.
class SoundManager : public Component {
public:
    using OnMuteDelegate = void(bool isMute);

    struct PlayingEffectInfo {
        Handle<AudioSource> Source;
        /// Real seconds.
        double StartTime = 0;
        /// Its source is never destroyed, only reused.
        bool IsInPool = false;
        int KeyEffectId = 0;
        bool IsPause = false;
    };

    /// The id of an effect that did not start.
    static constexpr int kNoEffect = -1;

    /// Raised whenever the setting is written.
    static inline Event<OnMuteDelegate> OnMuteCallback;
    static bool Mute();
    /// Saved at once.
    static void SetMute(bool mute);

    /// By resource path. The music that was last asked for this way just goes on.
    static void PlayBackgroundMusic(std::string_view audioClip, float volume);
    static void PlayBackgroundMusic(Ref<AudioClip> clip, float volume);
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();

    /// These give the effect's id, or kNoEffect.
    static int PlayEffect(std::string_view audioClip, bool loop, float volume, float delay);
    static int PlayEffect(Ref<AudioClip> clip, bool loop, float volume, float delay);
    /// Over the music, without an id: nothing stops it.
    static void PlayEffectOneShot(std::string_view audioClip, float volume);
    static void PlayEffectOneShot(Ref<AudioClip> clip, float volume);

    // An id lapses when its source is reused or cleaned up; an unknown one is ignored.

    static void StopAllEffect();
    static void StopEffect(int effectId);
    static bool IsPlaying(int effectId);
    static void PauseEffect(int effectId);
    static void ResumeEffect(int effectId);
    /// Null for an unknown id. Good until the next effect starts or stops.
    static PlayingEffectInfo* FindEffect(int effectId);

    static void RemoveAudioListener();
    static void CreateAudioListener();

private:
    static constexpr std::size_t EFFECT_SOURCE_POOL_SIZE = 2;
    /// Seconds from its start before an idle effect may be reused or cleaned up.
    static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static bool IsIdle(const PlayingEffectInfo& effect);
    PlayingEffectInfo TakeIdleOrNewEffect();
    void CleanUp();

    static inline Handle<SoundManager> s_instance;
    static inline std::string s_lastPlayingBgMusicName;

    Handle<AudioListener> m_audioListener;
    Handle<AudioSource> m_bgAudioSource;
    int m_lastEffectId = 1024;
    std::map<int, PlayingEffectInfo> m_allEffectDict;
};

}  // namespace fw
