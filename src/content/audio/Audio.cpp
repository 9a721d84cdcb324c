#include "content/audio/Audio.h"

#include "engine/audio/AudioClip.h"

namespace fw::content {
namespace {

/// Tunes are played at full volume under the effects, so they are made quieter here.
constexpr float kTuneLoudness = 0.13f;
constexpr float kEffectLoudness = 0.17f;
constexpr float kTuneRoom = 0.4f;
constexpr float kEffectRoom = 0.22f;
/// Highest samples (full scale is 1). An effect may fall on the loudest moment of a tune, so the two
/// together stay below -1 dBFS (0.891).
constexpr float kTunePeak = 0.33f;
constexpr float kEffectPeak = 0.55f;

void Register(const std::vector<SoundRecipe>& recipes, float room, float loudness, float peak) {
    for (const SoundRecipe& recipe : recipes) {
        Resources::Register("Audio/" + recipe.Name, [=] {
            const kit::Samples samples =
                recipe.Record().Master(room * recipe.Room, loudness * recipe.Level, peak);
            return MakeRef<AudioClip>(std::span(samples), 1, kit::kSampleRate);
        });
    }
}

}  // namespace

void RegisterAudio() {
    Register(Tunes(), kTuneRoom, kTuneLoudness, kTunePeak);
    Register(SoundEffects(), kEffectRoom, kEffectLoudness, kEffectPeak);
}

}  // namespace fw::content
