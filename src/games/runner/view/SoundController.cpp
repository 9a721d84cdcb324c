/*
 * Plays the runner's one-shot sounds, and lets a component's enabled state pause and resume the
 * shared background music.
 */
#include "games/runner/view/SoundController.h"

#include "core/sound/Common.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void SoundController::playSoundFromName(const std::string& clipName) {
    Common::PlaySoundEffect("Common:" + clipName);
}

void SoundController::playCoinSound() const {
    if (!coinSoundSource->IsPlaying()) coinSoundSource->PlayOneShot(coinSound);
}

void SoundController::StopSounds() const {
    if (auto* source = Node()->Get<AudioSource>()) source->Stop();
}

// Only the first source is tested, so when both are busy the second takes the clip as well.
void SoundController::swithAudioSources(Ref<AudioClip> clip) const {
    audioSources[audioSources[0]->IsPlaying() ? 1 : 0]->PlayOneShot(std::move(clip));
}

void PageMusicSource::OnEnable() {
    AudioSource::OnEnable();
    Resume();
}

void PageMusicSource::OnDisable() {
    AudioSource::OnDisable();
    SoundManager::PauseBackgroundMusic();
    mHasPaused = true;
}

// The flag is cleared as it is read, so one pause gives one resume, whether from enabling or from
// destruction.
void PageMusicSource::Resume() {
    // Resuming a tune that plays would start it over.
    if (std::exchange(mHasPaused, false)) SoundManager::ResumeBackgroundMusic();
}

}  // namespace fw
