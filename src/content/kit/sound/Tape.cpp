#include "content/kit/sound/Tape.h"

#include <array>

#include "engine/math/Math.h"
#include "engine/platform/Strings.h"

namespace fw::kit {
namespace {

constexpr float kHighestPeak = 0.84f;
constexpr std::size_t kRoomTail = kSampleRate * 3 / 5;

/// Four damped echoes side by side, smeared by two all-pass stages.
class Room {
public:
    float Hear(float sample) {
        float wet = 0;
        for (Echo& echo : mWalls) {
            float& slot = echo.Next();
            wet += slot / 4;
            echo.Damped += 0.45f * (slot - echo.Damped);
            slot = sample + 0.72f * echo.Damped + kAboveDenormals;
        }
        for (Echo& echo : mSmears) {
            float& slot = echo.Next();
            const float delayed = slot;
            slot = wet + 0.5f * delayed;
            wet = delayed - 0.5f * slot;
        }
        return wet;
    }

private:
    static constexpr float kAboveDenormals = 1e-20f;

    struct Echo {
        float& Next() { return Line[Place = Place + 1 == Line.size() ? 0 : Place + 1]; }

        Samples Line;
        std::size_t Place = 0;
        float Damped = 0;
    };

    std::array<Echo, 4> mWalls{{{Samples(953)}, {Samples(1187)}, {Samples(1319)}, {Samples(1459)}}};
    std::array<Echo, 2> mSmears{{{Samples(163)}, {Samples(397)}}};
};

/// How long before a peak the limiter starts to lower the gain, and how long it takes to give back all of it.
constexpr std::size_t kLimiterLookAhead = kSampleRate / 500;
constexpr std::size_t kLimiterRecovery = kSampleRate / 12;

/// Holds the peaks to `ceiling` by a gain that glides down before each one and back up after it, so that
/// nothing clicks and the rest of the sound stays as it was. A loop is limited as it is heard, round its
/// seam.
void Limit(Samples& samples, float ceiling, bool isLoop) {
    if (samples.empty() || Peak(samples) <= ceiling) return;
    const std::size_t size = samples.size();
    // The gain is followed from before the first sample: the look-ahead, and for a loop the end that is
    // heard before its start. Place p stands for sample p - lead.
    const std::size_t lead = kLimiterLookAhead + (isLoop ? kLimiterRecovery : 0);
    const auto heard = [&](std::size_t place) {
        if (isLoop) return samples[(place + size - lead % size) % size];
        return place >= lead && place - lead < size ? samples[place - lead] : 0.0f;
    };

    // At each place, the least gain that a sample of its look-ahead needs.
    std::vector<float> gain(lead + size, 1);
    for (std::size_t place = 0; place < gain.size() + kLimiterLookAhead; ++place) {
        const float sample = std::abs(heard(place));
        if (sample <= ceiling) continue;
        const std::size_t last = std::min(place, gain.size() - 1);
        for (std::size_t each = place - std::min(place, kLimiterLookAhead); each <= last; ++each)
            gain[each] = std::min(gain[each], ceiling / sample);
    }
    constexpr float kRecoveryPerSample = 1.0f / kLimiterRecovery;
    for (std::size_t place = 1; place < gain.size(); ++place)
        gain[place] = std::min(gain[place], gain[place - 1] + kRecoveryPerSample);

    // Averaged over the look-ahead, the gain is still no more than what the sample needs.
    double sum = 0;
    for (std::size_t place = 0; place < gain.size(); ++place) {
        sum += gain[place];
        if (place > kLimiterLookAhead) sum -= gain[place - kLimiterLookAhead - 1];
        if (place >= lead) samples[place - lead] *= static_cast<float>(sum / (kLimiterLookAhead + 1));
    }
}

}  // namespace

Tape::Tape(float loopSeconds)
    : mSamples(static_cast<std::size_t>(loopSeconds * kSampleRate)), mIsLoop(true) {}

Tape& Tape::Add(float at, const Samples& sound, float level) {
    auto place = static_cast<std::size_t>(at * kSampleRate);
    if (!mIsLoop) mSamples.resize(std::max(mSamples.size(), place + sound.size()));
    for (const float sample : sound) {
        if (place >= mSamples.size()) place %= mSamples.size();
        mSamples[place++] += sample * level;
    }
    return *this;
}

Tape& Tape::Note(float at, Voice voice, int key, float seconds, float level) {
    Samples& played = mPlayedNotes[{voice, key, seconds}];
    if (played.empty()) played = Play(voice, key, seconds);
    return Add(at, played, level);
}

Tape& Tape::Notes(float at, Voice voice, std::string_view notes, float gap, float level) {
    constexpr float kChordSeconds = 0.35f;
    for (const std::string_view note : Strings::Split(notes, ' ')) {
        Note(at, voice, KeyOf(note), gap > 0 ? gap : kChordSeconds, level);
        at += gap;
    }
    return *this;
}

Samples Tape::Master(float room, float loudness, float ceiling) const {
    Samples mix = mSamples;
    Room hall;
    if (mIsLoop) {
        // The room still rings from the loop's end when its start comes round.
        for (std::size_t i = mix.size() - std::min(mix.size(), 2 * kRoomTail); i < mix.size(); ++i)
            hall.Hear(mix[i]);
    } else {
        mix.resize(mix.size() + kRoomTail);
    }
    for (float& sample : mix) sample += room * hall.Hear(sample);

    const float gain = std::min(loudness / Loudness(mix), kHighestPeak / Peak(mix));
    for (float& sample : mix) sample *= gain;
    Limit(mix, ceiling, mIsLoop);
    constexpr float kInaudible = 5e-4f;
    while (!mIsLoop && std::abs(mix.back()) < kInaudible) mix.pop_back();
    return mix;
}

float Loudness(const Samples& samples) {
    constexpr std::size_t kWindow = kSampleRate / 5;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kWindow));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace fw::kit
