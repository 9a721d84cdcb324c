/*
 * Plays sounds by their table key and spawns particle effects. The key's row supplies the clip
 * choice and the usual delay, loop and volume; the clip's path goes to SoundManager, and the id
 * that comes back is remembered, so that the calls by key can reach the latest effect. The 3D
 * calls go another way: they play on the given node's own sources, have no id and are stopped
 * through the node.
 */
#include "core/sound/Common.h"

#include "core/components/LifeTime.h"
#include "core/utils/Chance.h"
#include "core/utils/Nodes.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Strings.h"
#include "engine/scene/Time.h"
#include "tables/SoundTemplate.h"

namespace fw::Common {
namespace {

constexpr int kNoEffect = SoundManager::kNoEffect;
constexpr float kUsualNearDistance = 1;
constexpr float kUsualFarDistance = 500;

/// By key: the effect last started, and the real time of the last play by interval.
std::map<std::string, int, std::less<>> s_soundIds;
std::map<std::string, double, std::less<>> mSoundLastPlayTime;

const SoundTemplate* RowOf(std::string_view soundKey) {
    const SoundTemplate* row = SoundTemplate::Tem(soundKey);
    if (!row) Log::Info("not found SoundEffect key:{}", soundKey);
    return row;
}

/// Empty when the pick is silence.
std::string PickClipPath(const SoundTemplate& row) {
    // The row's name lists alternatives: "a:b" gives "Audio/a" or "Audio/b".
    const auto names = Strings::Split(row.Name, ':');
    const std::string_view name = names[ToolUtils::RandomInt(static_cast<int>(names.size()))];
    return name.empty() ? std::string() : "Audio/" + std::string(name);
}

// A key that has started nothing yet gives kNoEffect, so the calls by key need no check of their
// own.
int LastIdOf(std::string_view soundKey) {
    const auto found = s_soundIds.find(soundKey);
    return found == s_soundIds.end() ? kNoEffect : found->second;
}

// Keeps the order of the node's components, which is what `audioSourceIndex` counts by.
std::vector<AudioSource*> SourcesOf(const SceneNode& node) {
    std::vector<AudioSource*> sources;
    for (Component* component : node.Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component)) sources.push_back(source);
    }
    return sources;
}

}  // namespace

int PlaySoundEffect(std::string_view soundKey) {
    const SoundTemplate* row = RowOf(soundKey);
    return row ? PlaySoundEffect(soundKey, row->Delay, row->IsLoop, row->Volume, false, row) : kNoEffect;
}

// Gives kNoEffect for an unknown key, a silent pick and also for a one-shot, although that one
// does play. A one-shot ignores `delay` and `isLoop`.
int PlaySoundEffect(std::string_view soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                    const SoundTemplate* st) {
    if (!st) st = RowOf(soundKey);
    const std::string path = st ? PickClipPath(*st) : std::string();
    if (path.empty()) return kNoEffect;
    if (bOneShot) {
        SoundManager::PlayEffectOneShot(path, volume);
        return kNoEffect;
    }
    const int id = SoundManager::PlayEffect(path, isLoop, volume, delay);
    // A play that fails leaves the earlier id in place. A new one replaces it, so an older effect
    // that still runs can then be reached only by its own id.
    if (id != kNoEffect) s_soundIds[std::string(soundKey)] = id;
    return id;
}

void PlaySoundEffectOneShot(std::string_view soundKey) {
    if (const SoundTemplate* row = RowOf(soundKey))
        PlaySoundEffect(soundKey, 0, false, row->Volume, true, row);
}

int PlaySoundEffectByInterval(std::string_view soundKey, float interval) {
    const SoundTemplate* row = RowOf(soundKey);
    return row ? PlaySoundEffectByInterval(soundKey, interval, row->Delay, row->IsLoop, row->Volume)
               : kNoEffect;
}

int PlaySoundEffectByInterval(std::string_view soundKey, float interval, float delay, bool isLoop,
                              float volume) {
    const auto last = mSoundLastPlayTime.find(soundKey);
    if (last != mSoundLastPlayTime.end() && Time::Real() <= last->second + interval) return kNoEffect;
    // Noted before the play, so a silent pick starts the interval too.
    mSoundLastPlayTime[std::string(soundKey)] = Time::Real();
    return PlaySoundEffect(soundKey, delay, isLoop, volume);
}

void StopSoundEffect(std::string_view soundKey) {
    StopSoundEffect(LastIdOf(soundKey));
}
void PauseEffect(std::string_view soundKey) {
    PauseEffect(LastIdOf(soundKey));
}
void ResumeEffect(std::string_view soundKey) {
    ResumeEffect(LastIdOf(soundKey));
}
bool IsPlaySoundEffect(std::string_view soundKey) {
    return IsPlaySoundEffect(LastIdOf(soundKey));
}
SoundManager::PlayingEffectInfo* FindSound(std::string_view soundKey) {
    return FindSound(LastIdOf(soundKey));
}

// A negative index does nothing. One past the end adds a single source, however large it is: on a
// node with two sources, index 5 adds a third.
void PlaySoundEffect3D(SceneNode* go, std::string_view soundKey, bool isloop, float minDis, float maxDis,
                       float volume, float delay, int audioSourceIndex) {
    if (audioSourceIndex < 0) return;
    const auto sources = SourcesOf(*go);
    AudioSource* source =
        audioSourceIndex < std::ssize(sources) ? sources[audioSourceIndex] : go->Add<AudioSource>();
    const SoundTemplate* row = RowOf(soundKey);
    if (!row) return;
    const std::string path = PickClipPath(*row);
    // A silent pick clears the clip, so that the source does not play its former one again.
    source->SetClip(path.empty() ? nullptr : Resources::Load<AudioClip>(path));
    source->Loop = isloop;
    source->Volume = volume;
    source->Is3D = true;
    source->FallsEvenly = true;
    source->NearDistance = minDis;
    source->FarDistance = maxDis;
    source->PlayAfter(delay);
}

void PlaySoundEffect3D(SceneNode* go, std::string_view soundKey, int audioSourceIndex) {
    if (const SoundTemplate* row = RowOf(soundKey)) {
        PlaySoundEffect3D(go, soundKey, row->IsLoop, kUsualNearDistance, kUsualFarDistance, row->Volume,
                          row->Delay, audioSourceIndex);
    }
}

void StopSoundEffect3D(SceneNode* go, int audioSourceIndex) {
    const auto sources = SourcesOf(*go);
    for (int index = 0; index < std::ssize(sources); ++index) {
        if (audioSourceIndex == -1 || audioSourceIndex == index) sources[index]->Stop();
    }
}

ParticleSystem* ShowParticles(std::string_view name, SceneNode* parent, float destroyDelay) {
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate(fmt::format("Particles/{0}/{0}", name), parent, true);
    ParticleSystem* system = node ? node->Get<ParticleSystem>() : nullptr;
    // With a delay of 0 or less no AutoDestroy is added, and the effect stays until something else
    // removes it.
    if (system && destroyDelay > 0) node->Add<AutoDestroy>()->Delay = destroyDelay;
    return system;
}

}  // namespace fw::Common
