/*
 * Makes sounds as mono samples by three methods. Play adds up decaying sine waves according to the
 * timbre of a voice, Glide follows the phase of one sliding tone, and Rush sends noise through a
 * filter whose frequency slides. Each starts from a silent buffer of its full length and shapes
 * the volume so that the sound starts from nothing and dies away. KeyOf supplies the key numbers
 * that Play turns into frequencies.
 */
#include "content/kit/sound/Voices.h"

#include <stdexcept>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace fw::kit {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// Nothing above this is worth its harshness.
constexpr float kHighestPartial = 9000;

struct Partial {
    // Multiplies the frequency of the note; values that are not whole numbers sound like struck
    // bars or bells.
    float Ratio;
    float Level;
    /// Seconds to fall to 1/e.
    float Decay;
};

struct Timbre {
    float Attack;
    /// How long the note lasts beyond its written length, fading out.
    float Release;
    std::vector<Partial> Partials;
};

Timbre TimbreOf(Voice voice) {
    switch (voice) {
        case Voice::MusicBox:
            return {
                0.003f, 1.1f, {{1, 1, 0.6f}, {2, 0.16f, 0.3f}, {3.01f, 0.05f, 0.15f}, {5.4f, 0.07f, 0.04f}}};
        case Voice::Marimba: return {0.004f, 0.5f, {{1, 1, 0.3f}, {4, 0.22f, 0.05f}, {9.9f, 0.04f, 0.015f}}};
        case Voice::Pluck:
            return {
                0.005f,
                0.3f,
                {{1, 0.8f, 0.4f}, {2, 0.4f, 0.22f}, {3, 0.2f, 0.13f}, {4, 0.08f, 0.08f}, {5, 0.05f, 0.05f}}};
        case Voice::Bass:
            return {0.012f, 0.1f, {{1, 0.9f, 0.6f}, {2, 0.45f, 0.35f}, {3, 0.18f, 0.2f}, {4, 0.06f, 0.1f}}};
        case Voice::Flute: return {0.045f, 0.12f, {{1, 0.6f, 2.5f}, {2, 0.12f, 1.5f}, {3, 0.05f, 1}}};
        // The two lowest partials lie slightly apart and beat against each other: for a 440 Hz
        // note they are 439.12 and 440.88 Hz, which swells about 1.8 times a second.
        case Voice::Pad: return {0.35f, 0.5f, {{0.998f, 0.4f, 6}, {1.002f, 0.3f, 6}, {2.001f, 0.1f, 4}}};
        case Voice::WoodBlock: return {0.001f, 0.06f, {{1, 1, 0.025f}, {2.4f, 0.35f, 0.012f}}};
        case Voice::Clay:
            return {0.002f, 0.15f, {{1, 0.8f, 0.07f}, {1.59f, 0.5f, 0.05f}, {2.65f, 0.25f, 0.03f}}};
    }
    // Without partials, the note is silent.
    return {};
}

Samples Silence(float seconds) {
    return Samples(static_cast<std::size_t>(seconds * kSampleRate));
}

/// A ringing filter: two multiplications a sample in place of a sine and an exponential.
void AddRinging(Samples& samples, float hertz, const Partial& partial) {
    const double turn = kTau * hertz * kSampleSeconds;
    // The factor by which the wave shrinks from one sample to the next.
    const double keep = std::exp(-kSampleSeconds / partial.Decay);
    // Each value follows from the two before it, as sin((n+1)a) = 2 cos(a) sin(na) - sin((n-1)a),
    // with the decay worked in.
    const double feedback = 2 * keep * std::cos(turn);
    // After 9 decay times the partial is down to about 0.0001 of its level, so the rest is
    // skipped.
    const auto audible = std::min(samples.size(), static_cast<std::size_t>(9 * partial.Decay * kSampleRate));
    double before = 0;
    // This is the value for sample 1. Sample 0 is sin(0) and adds nothing, which is why the loop
    // starts at 1.
    double now = partial.Level * keep * std::sin(turn);
    for (std::size_t i = 1; i < audible; ++i) {
        samples[i] += static_cast<float>(now);
        // The new value is worked out from the old `now` and `before` before either is replaced.
        before = std::exchange(now, feedback * now - keep * keep * before);
    }
}

/// The frequency at `share` of the way, sliding evenly in pitch.
float Along(const std::vector<float>& hertz, float share) {
    // Needs at least one frequency, and none may be 0. Halfway from 200 to 800 Hz gives 400, not
    // 500, as equal steps in pitch are equal ratios.
    const float place = share * static_cast<float>(hertz.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return hertz[index] * std::pow(hertz[std::min(index + 1, hertz.size() - 1)] / hertz[index],
                                   place - static_cast<float>(index));
}

float Swell(float share, float peakAt) {
    // Past the peak the level falls as the remaining share to the power of 1.5: with the peak at
    // 0.1, a share of 0.55 leaves 0.5, and so a level of about 0.35.
    const float left = 1 - InverseLerp(peakAt, 1, share);
    return SmoothStep(0, peakAt, share) * left * std::sqrt(left);
}

}  // namespace

int KeyOf(std::string_view note) {
    // The place of a letter in the string is its distance from C in keys; the spaces stand for the
    // black keys.
    const std::size_t letter =
        note.size() < 2 ? note.npos : std::string_view("C D EF G A B").find(note.front());
    if (letter == note.npos || note.back() < '0' || note.back() > '8')
        throw std::invalid_argument("No note: " + std::string(note));
    // "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (note.back() - '0' + 1) + static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b');
}

Samples Play(Voice voice, int key, float seconds) {
    const Timbre timbre = TimbreOf(voice);
    // Key 69 is A4 at 440 Hz, and 12 keys double the frequency.
    const float hertz = 440 * std::exp2(static_cast<float>(key - 69) / 12);
    Samples samples = Silence(seconds + timbre.Release);
    for (const Partial& partial : timbre.Partials) {
        if (hertz * partial.Ratio < kHighestPartial) AddRinging(samples, hertz * partial.Ratio, partial);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleSeconds;
        // The second step has its edges reversed, so it falls from 1 at `seconds` to 0 at the end
        // of the release.
        samples[i] *=
            SmoothStep(0, timbre.Attack, time) * SmoothStep(seconds + timbre.Release, seconds, time);
    }
    return samples;
}

Samples Glide(const std::vector<float>& hertz, float seconds, float brightness, float vibratoHertz) {
    constexpr float kVibratoDepth = 0.05f;
    Samples samples = Silence(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleSeconds;
        const float wobble = 1 + kVibratoDepth * std::sin(kTau * vibratoHertz * time);
        // The phase is summed up because the frequency changes all the time; time multiplied by
        // the current frequency would jump. Wrapping it at a full turn keeps it precise and leaves
        // the overtones unbroken, as they are whole multiples.
        phase = Repeat(phase + kTau * Along(hertz, time / seconds) * wobble * kSampleSeconds, kTau);
        const float overtones =
            0.6f * std::sin(2 * phase) + 0.35f * std::sin(3 * phase) + 0.15f * std::sin(4 * phase);
        samples[i] = (std::sin(phase) + brightness * overtones) * Swell(time / seconds, 0.08f);
    }
    return samples;
}

Samples Rush(const std::vector<float>& hertz, float seconds, float peakAt) {
    constexpr float kDamping = 0.5f;
    // Seeded from the first frequency, so the same call gives the same noise.
    RandomStream chance(static_cast<std::uint64_t>(hertz.front()));
    Samples samples = Silence(seconds);
    float low = 0;
    float band = 0;
    float rounded = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float share = static_cast<float>(i) * kSampleSeconds / seconds;
        // Tunes a filter that keeps two running values, `low` and `band`. `low` must be updated
        // first, as `band` uses its new value.
        const float tuning = 2 * std::sin(kPi * Along(hertz, share) * kSampleSeconds);
        low += tuning * band;
        band += tuning * (chance.Range(-1.0f, 1.0f) - low - kDamping * band);
        // A further low-pass softens the hiss. Its factor is capped at 1, which `tuning` passes
        // above about 5333 Hz, so that it cannot overshoot.
        rounded += std::min(tuning, 1.0f) * (band - rounded);
        // A lower band holds less of the noise, which the division makes up for.
        samples[i] = 0.8f * rounded / std::sqrt(tuning) * Swell(share, peakAt);
    }
    return samples;
}

}  // namespace fw::kit
