/*
 * Plays background music, tracked effects and one-shots through one scene component, which the
 * static calls reach by s_instance. Each effect gets a new id and an entry in m_allEffectDict that
 * holds its source. Idle sources are reused; those counted to the pool are kept, while extra ones
 * are destroyed when stopped or when the timed CleanUp finds them idle. Mute is a stored
 * preference, applied to the listener.
 */
#include "core/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace fw {
namespace {

constexpr std::string_view kMuteKey = "isSound2DMute";
constexpr float kCleanUpInterval = 1;

Ref<AudioClip> LoadClip(std::string_view path) {
    Ref<AudioClip> clip = Resources::Load<AudioClip>(path);
    if (!clip) Log::Info("Sound2D: not found audio clip {}", path);
    return clip;
}

// Works on the listener and not on the sources, so they play on unheard, and sounds that were not
// started here are muted too.
void ApplyMute() {
    Audio::SetListenerVolume(SoundManager::Mute() ? 0 : 1);
}

}  // namespace

void SoundManager::Awake() {
    if (s_instance) return;
    // Has to come before CreateAudioListener, which does nothing without an instance.
    s_instance = this;
    CreateAudioListener();
    ApplyMute();
    m_bgAudioSource = Node()->Add<AudioSource>();
    m_bgAudioSource->Loop = true;
}

void SoundManager::Start() {
    CallEvery("CleanUp", kCleanUpInterval, kCleanUpInterval, [this] { CleanUp(); });
}

void SoundManager::OnDestroy() {
    // Forgetting the name lets the next manager start the same music, which would otherwise count
    // as already playing. A surplus manager must not clear it.
    if (s_instance == this) s_lastPlayingBgMusicName.clear();
}

bool SoundManager::Mute() {
    return Preferences::GetInt(kMuteKey) == 1;
}

void SoundManager::SetMute(bool mute) {
    // Stored first, because ApplyMute reads the preference back.
    Preferences::SetInt(kMuteKey, mute ? 1 : 0);
    Preferences::Save();
    ApplyMute();
    OnMuteCallback.Raise(mute);
}

void SoundManager::PlayBackgroundMusic(std::string_view audioClip, float volume) {
    // The same name does not restart the music, not even when it is paused.
    if (audioClip == s_lastPlayingBgMusicName) return;
    if (Ref<AudioClip> clip = LoadClip(audioClip)) {
        s_lastPlayingBgMusicName = audioClip;
        PlayBackgroundMusic(std::move(clip), volume);
    }
}

void SoundManager::PlayBackgroundMusic(Ref<AudioClip> clip, float volume) {
    if (!s_instance) return;
    AudioSource& music = *s_instance->m_bgAudioSource;
    music.SetClip(std::move(clip));
    music.Volume = volume;
    music.PlayAfter(0);
}

void SoundManager::PauseBackgroundMusic() {
    if (s_instance) s_instance->m_bgAudioSource->Pause();
}

void SoundManager::ResumeBackgroundMusic() {
    if (s_instance) s_instance->m_bgAudioSource->Play();
}

int SoundManager::PlayEffect(std::string_view audioClip, bool loop, float volume, float delay) {
    Ref<AudioClip> clip = LoadClip(audioClip);
    return clip ? PlayEffect(std::move(clip), loop, volume, delay) : kNoEffect;
}

int SoundManager::PlayEffect(Ref<AudioClip> clip, bool loop, float volume, float delay) {
    if (!s_instance) return kNoEffect;
    PlayingEffectInfo effect = s_instance->TakeIdleOrNewEffect();
    effect.StartTime = Time::Real();
    // The id is new even on a reused source, so an old id cannot stop a later sound.
    effect.KeyEffectId = ++s_instance->m_lastEffectId;
    effect.Source->Loop = loop;
    effect.Source->Volume = volume;
    effect.Source->SetClip(std::move(clip));
    effect.Source->PlayAfter(delay);
    s_instance->m_allEffectDict[effect.KeyEffectId] = effect;
    return effect.KeyEffectId;
}

SoundManager::PlayingEffectInfo SoundManager::TakeIdleOrNewEffect() {
    for (const auto& [id, effect] : m_allEffectDict) {
        // Taking the entry out retires its old id; PlayEffect files it again under the new one.
        // The loop must end here, as its iterator goes with the entry.
        if (IsIdle(effect)) return m_allEffectDict.extract(id).mapped();
    }
    return {.Source = Node()->Add<AudioSource>(),
            .IsInPool = m_allEffectDict.size() < EFFECT_SOURCE_POOL_SIZE};
}

// A paused effect is not idle, or its source would be given away before it resumes. The minimum
// time keeps a source from being taken right after its start, even if it is not playing.
bool SoundManager::IsIdle(const PlayingEffectInfo& effect) {
    return !effect.Source->IsPlaying() && !effect.IsPause &&
           Time::Real() - effect.StartTime > EFFECT_MIN_PLAY_TIME;
}

void SoundManager::PlayEffectOneShot(std::string_view audioClip, float volume) {
    if (!s_instance) return;
    if (Ref<AudioClip> clip = LoadClip(audioClip)) PlayEffectOneShot(std::move(clip), volume);
}

void SoundManager::PlayEffectOneShot(Ref<AudioClip> clip, float volume) {
    // Shares the music's source and makes no entry, so StopAllEffect does not reach one-shots.
    if (s_instance) s_instance->m_bgAudioSource->PlayOneShot(std::move(clip), volume);
}

void SoundManager::StopAllEffect() {
    if (!s_instance) return;
    // Walks a copy, because StopEffect erases the entries of extra sources.
    for (const auto& [id, effect] : std::map(s_instance->m_allEffectDict)) StopEffect(id);
}

void SoundManager::StopEffect(int effectId) {
    PlayingEffectInfo* effect = FindEffect(effectId);
    if (!effect) return;
    effect->IsPause = false;
    effect->Source->Stop();
    effect->Source->SetClip(nullptr);
    // A pooled effect keeps its entry, so its id is still found but no longer plays. For an extra
    // one the erase comes last, as it frees what `effect` points to.
    if (effect->IsInPool) return;
    effect->Source->Destroy();
    s_instance->m_allEffectDict.erase(effectId);
}

bool SoundManager::IsPlaying(int effectId) {
    const PlayingEffectInfo* effect = FindEffect(effectId);
    return effect && effect->Source->IsPlaying();
}

void SoundManager::PauseEffect(int effectId) {
    if (PlayingEffectInfo* effect = FindEffect(effectId)) {
        effect->Source->Pause();
        effect->IsPause = true;
    }
}

void SoundManager::ResumeEffect(int effectId) {
    if (PlayingEffectInfo* effect = FindEffect(effectId)) {
        effect->Source->Play();
        effect->IsPause = false;
    }
}

// The pointer leads into the map and ends when the entry is erased or its source is taken for
// another play, so it should not be kept.
SoundManager::PlayingEffectInfo* SoundManager::FindEffect(int effectId) {
    if (!s_instance) return nullptr;
    const auto found = s_instance->m_allEffectDict.find(effectId);
    return found == s_instance->m_allEffectDict.end() ? nullptr : &found->second;
}

void SoundManager::CleanUp() {
    for (const auto& [id, effect] : std::map(m_allEffectDict)) {
        if (!effect.IsInPool && IsIdle(effect)) StopEffect(id);
    }
}

void SoundManager::RemoveAudioListener() {
    if (s_instance && s_instance->m_audioListener) s_instance->m_audioListener->DestroyNow();
}

void SoundManager::CreateAudioListener() {
    // Adds a listener only when there is none, so repeated calls do not pile them up.
    if (s_instance && !s_instance->m_audioListener) {
        s_instance->m_audioListener = s_instance->Node()->Add<AudioListener>();
    }
}

}  // namespace fw
