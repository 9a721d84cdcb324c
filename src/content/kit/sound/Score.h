#pragma once

#include "content/kit/sound/Tape.h"

namespace fw::kit {

/// Some bars of a tune.
struct Verse {
    /// One chord for each bar: "C Am F G".
    std::string_view Chords;
    /// Bars parted by "|". A note lasts one eighth, and one more for each "-" after it; "." is a rest.
    std::string_view Melody;
    Voice Lead = Voice::MusicBox;
};

/// A tune and how it is accompanied. The patterns have one letter for each eighth of a bar.
struct Score {
    float BeatsPerMinute = 100;
    /// How much later the off-beats come, in eighths.
    float Swing = 0;
    /// "1", "3" and "5" are those notes of the chord and "8" its octave; "x" strums it; "-" holds; "." rests.
    std::string_view Bass;
    std::string_view Chords;
    Voice ChordVoice = Voice::Pluck;
    /// "h" and "l" are a high and a low hoof beat, "s" a shaker.
    std::string_view Rhythm;
    std::vector<Verse> Verses;
};

/// The whole tune as a loop. Throws when a bar does not add up.
Tape Perform(const Score& score);

}  // namespace fw::kit
