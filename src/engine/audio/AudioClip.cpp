/*
 * Stores sound as 16-bit samples in whole frames, turning float samples into that form first.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/math/Math.h"

namespace fw {
namespace {

std::vector<std::int16_t> Quantised(std::span<const float> samples) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> result(samples.size());
    std::ranges::transform(samples, result.begin(), [](float sample) {
        // The clamp comes first because a larger value would not fit into 16 bits: 1 gives 32767,
        // -1 gives -32767.
        return static_cast<std::int16_t>(std::lrint(Clamp(sample, -1, 1) * kFullScale));
    });
    return result;
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : mSamples(std::move(samples)), mChannels(channels), mSampleRate(sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate < 1)
        throw std::invalid_argument("An audio clip needs one or two channels and a sample rate");
    // Drops an incomplete last frame: 5 stereo samples become 4. The check above has ruled out a
    // division by zero.
    mSamples.resize(mSamples.size() - mSamples.size() % channels);
}

AudioClip::AudioClip(std::span<const float> samples, int channels, int sampleRate)
    : AudioClip(Quantised(samples), channels, sampleRate) {}

}  // namespace fw
