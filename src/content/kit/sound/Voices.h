#pragma once

#include <string_view>
#include <vector>

namespace fw::kit {

inline constexpr int kSampleRate = 32000;

/// Mono samples at kSampleRate.
using Samples = std::vector<float>;

enum class Voice { MusicBox, Marimba, Pluck, Bass, Flute, Pad, WoodBlock, Clay };

/// The key number of a note such as "C4" (60), "F#5" or "Bb3". Throws for anything else.
int KeyOf(std::string_view note);

/// One note. Struck voices ring on beyond `seconds`; blown ones end with it.
Samples Play(Voice voice, int key, float seconds = 0.4f);

/// A round tone that slides through the given frequencies (Hz), swelling quickly and dying away.
/// `brightness` in [0, 1] adds overtones.
Samples Glide(const std::vector<float>& hertz, float seconds, float brightness = 0, float vibratoHertz = 0);

/// Soft noise around a frequency that slides likewise. It is loudest at `peakAt` of its length.
Samples Rush(const std::vector<float>& hertz, float seconds, float peakAt = 0.1f);

}  // namespace fw::kit
