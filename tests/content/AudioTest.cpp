#include <gtest/gtest.h>

#include "content/audio/Audio.h"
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

}  // namespace
}  // namespace fw
