#pragma once

#include "core/sound/SoundManager.h"

namespace fw {

class ParticleSystem;
struct SoundTemplate;

/// Sounds by their key in the sound table, such as "Common:button", and particle effects by name. A play
/// picks one of the key's clips at random and gives the effect's id, or SoundManager::kNoEffect.
namespace Common {

int PlaySoundEffect(std::string_view soundKey);
/// `st` is the key's row, which is looked up when null.
int PlaySoundEffect(std::string_view soundKey, float delay, bool isLoop, float volume, bool bOneShot = false,
                    const SoundTemplate* st = nullptr);
void PlaySoundEffectOneShot(std::string_view soundKey);
/// Plays only when more than `interval` real seconds have passed since the key last did so this way.
int PlaySoundEffectByInterval(std::string_view soundKey, float interval);
int PlaySoundEffectByInterval(std::string_view soundKey, float interval, float delay, bool isLoop,
                              float volume);

// By key, these act on the effect last started under it.

void StopSoundEffect(std::string_view soundKey);
void PauseEffect(std::string_view soundKey);
void ResumeEffect(std::string_view soundKey);
bool IsPlaySoundEffect(std::string_view soundKey);
SoundManager::PlayingEffectInfo* FindSound(std::string_view soundKey);

inline void StopSoundEffect(int soundId) {
    SoundManager::StopEffect(soundId);
}
inline void PauseEffect(int soundId) {
    SoundManager::PauseEffect(soundId);
}
inline void ResumeEffect(int soundId) {
    SoundManager::ResumeEffect(soundId);
}
inline bool IsPlaySoundEffect(int soundId) {
    return SoundManager::IsPlaying(soundId);
}
inline SoundManager::PlayingEffectInfo* FindSound(int soundId) {
    return SoundManager::FindEffect(soundId);
}

/// In space, on the node's source of that index; an index past the last adds a source. The sound fades
/// evenly between the two distances.
void PlaySoundEffect3D(SceneNode* go, std::string_view soundKey, bool isloop, float minDis, float maxDis,
                       float volume, float delay, int audioSourceIndex);
/// With the row's values, heard fully at 1 unit and not at all from 500.
void PlaySoundEffect3D(SceneNode* go, std::string_view soundKey, int audioSourceIndex);
/// The index -1 stops all the node's sources.
void StopSoundEffect3D(SceneNode* go, int audioSourceIndex);

/// Puts "Particles/NAME/NAME" under `parent` and gives the system on its root, or null. With a
/// `destroyDelay` above 0 it removes itself after that many seconds. The template decides whether it plays.
ParticleSystem* ShowParticles(std::string_view name, SceneNode* parent, float destroyDelay);

}  // namespace Common
}  // namespace fw
