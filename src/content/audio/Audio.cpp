#include "content/audio/Audio.h"

#include "engine/audio/AudioClip.h"

namespace fw::content {
namespace {

/// Tunes are played at full volume under the effects, so they are made quieter here.
constexpr float kTuneLoudness = 0.13f;
constexpr float kEffectLoudness = 0.17f;
constexpr float kTuneRoom = 0.4f;
constexpr float kEffectRoom = 0.22f;

void Register(const std::vector<SoundRecipe>& recipes, float room, float loudness) {
    for (const SoundRecipe& recipe : recipes) {
        Resources::Register("Audio/" + recipe.Name, [=] {
            const kit::Samples samples = recipe.Record().Master(room * recipe.Room, loudness * recipe.Level);
            return MakeRef<AudioClip>(std::span(samples), 1, kit::kSampleRate);
        });
    }
}

}  // namespace

void RegisterAudio() {
    Register(Tunes(), kTuneRoom, kTuneLoudness);
    Register(SoundEffects(), kEffectRoom, kEffectLoudness);
}

}  // namespace fw::content
