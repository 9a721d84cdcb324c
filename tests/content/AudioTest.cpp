#include <gtest/gtest.h>

#include "content/audio/Audio.h"
#include "content/kit/sound/Tape.h"
#include "engine/audio/AudioClip.h"
#include "tables/SoundTemplate.h"

namespace fw {
namespace {

kit::Samples SamplesOf(const AudioClip& clip) {
    kit::Samples samples;
    for (const std::int16_t sample : clip.Samples()) samples.push_back(sample / 32768.0f);
    return samples;
}

TEST(AudioContentTest, EveryClipOfTheSoundTableIsEvenlyLoudAndFreeOfClicks) {
    content::RegisterAudio();
    for (const SoundTemplate& row : SoundTemplate::Dic()) {
        SCOPED_TRACE(row.key);
        const auto clip = Resources::Load<AudioClip>("Audio/" + row.Name);
        ASSERT_TRUE(clip);
        const kit::Samples samples = SamplesOf(*clip);
        EXPECT_LT(kit::Peak(samples), 0.89f);  // -1 dBFS
        EXPECT_NEAR(kit::Loudness(samples), 0.13f, 0.05f);
        if (row.IsLoop) {
            EXPECT_GE(clip->Length(), 30);
            // Across the seam the wave goes on as it was heading.
            EXPECT_NEAR(samples[0], 2 * samples.back() - samples[samples.size() - 2], 0.005f);
        } else {
            EXPECT_NEAR(samples.front(), 0, 0.005f);
            EXPECT_NEAR(samples.back(), 0, 0.005f);
        }
    }
}

float PeakOfClip(const std::string& name) {
    const auto clip = Resources::Load<AudioClip>("Audio/" + name);
    return clip ? kit::Peak(SamplesOf(*clip)) : 2.0f;
}

TEST(AudioContentTest, AnEffectOnTheLoudestMomentOfAnyTuneStaysBelowMinusOneDbfs) {
    constexpr float kMinusOneDbfs = 0.891f;
    content::RegisterAudio();
    // Both play at full volume, and an effect may start at any moment of the tune.
    float loudestTune = 0;
    for (const content::SoundRecipe& tune : content::Tunes())
        loudestTune = std::max(loudestTune, PeakOfClip(tune.Name));
    for (const content::SoundRecipe& effect : content::SoundEffects())
        EXPECT_LT(PeakOfClip(effect.Name) + loudestTune, kMinusOneDbfs) << effect.Name;
}

TEST(AudioContentTest, TheLimiterTakesThePeaksAndLeavesTheRest) {
    kit::Tape tape;
    tape.Add(0, kit::Glide({440}, 2), 0.2f).Add(1, kit::Rush({3000, 1800}, 0.04f), 2);
    const kit::Samples free = tape.Master(0, 1, 1);
    const kit::Samples limited = tape.Master(0, 1, 0.3f);
    ASSERT_EQ(free.size(), limited.size());
    EXPECT_GT(kit::Peak(free), 0.6f);
    EXPECT_LE(kit::Peak(limited), 0.3f);

    // Beyond a tenth of a second from the burst the sound is as it was, and the gain glides, which a click
    // would not.
    constexpr float kAudible = 0.01f;
    float lastGain = 1;
    float steepest = 0;
    for (std::size_t i = 0; i < free.size(); ++i) {
        const float seconds = static_cast<float>(i) / kit::kSampleRate;
        if (seconds < 0.99f || seconds > 1.15f) {
            ASSERT_FLOAT_EQ(limited[i], free[i]) << seconds;
        }
        if (std::abs(free[i]) < kAudible) continue;
        const float gain = limited[i] / free[i];
        steepest = std::max(steepest, std::abs(gain - std::exchange(lastGain, gain)));
    }
    EXPECT_LT(steepest, 0.05f);
}

}  // namespace
}  // namespace fw
