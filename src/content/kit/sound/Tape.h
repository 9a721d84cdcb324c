#pragma once

#include <map>
#include <tuple>

#include "content/kit/sound/Voices.h"

namespace fw::kit {

/// Sounds laid over each other in time. Times are seconds.
class Tape {
public:
    /// Grows with what is added.
    Tape() = default;
    /// A loop: what rings past its end is heard at its start, so the seam cannot be told.
    explicit Tape(float loopSeconds);

    Tape& Add(float at, const Samples& sound, float level = 1);
    Tape& Note(float at, Voice voice, int key, float seconds, float level = 1);
    /// Notes such as "C5 E5 G5", one every `gap` seconds; a gap of 0 gives a chord.
    Tape& Notes(float at, Voice voice, std::string_view notes, float gap, float level = 1);

    /// Adds `room` (0 to 1) of a small hall and brings the loudest stretch to `loudness` (a root mean
    /// square), as far as a peak of -1.5 dBFS allows. A limiter then holds every peak to `ceiling` (full
    /// scale is 1), lowering the gain for a few milliseconds around it.
    Samples Master(float room, float loudness, float ceiling) const;

private:
    Samples mSamples;
    bool mIsLoop = false;
    std::map<std::tuple<Voice, int, float>, Samples> mPlayedNotes;
};

/// The root mean square of the loudest fifth of a second, which is about how loud a sound seems.
float Loudness(const Samples& samples);
float Peak(const Samples& samples);

}  // namespace fw::kit
