#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Resources.h"

namespace fw {

inline constexpr int kAudioSampleRate = 44100;

/// A sound in memory: one channel, or two with left and right samples in turn.
class AudioClip : public Asset {
public:
    /// Throws std::invalid_argument for another number of channels or a rate below 1.
    explicit AudioClip(std::vector<std::int16_t> samples, int channels = 1,
                       int sampleRate = kAudioSampleRate);
    /// Samples beyond [-1, 1] are clipped.
    explicit AudioClip(std::span<const float> samples, int channels = 1, int sampleRate = kAudioSampleRate);

    std::span<const std::int16_t> Samples() const { return mSamples; }
    int Channels() const { return mChannels; }
    int SampleRate() const { return mSampleRate; }
    /// Samples for each channel.
    int FrameCount() const { return static_cast<int>(mSamples.size()) / mChannels; }
    /// Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(mSampleRate); }

private:
    std::vector<std::int16_t> mSamples;
    int mChannels;
    int mSampleRate;
};

}  // namespace fw
