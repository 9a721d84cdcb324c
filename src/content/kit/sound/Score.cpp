/*
 * Turns a written score into a loop of sound. Perform counts the bars to fix the length of the
 * tape, then hands the bars in order to a Band, which lays melody, bass, chords, pad and rhythm
 * over each other on that tape. Each part reads one mark for each eighth and takes its times from
 * a shared bar start, which moves on only when the whole bar has been played.
 */
#include "content/kit/sound/Score.h"

#include <stdexcept>

#include "engine/platform/Strings.h"

namespace fw::kit {
namespace {

constexpr float kMelodyLevel = 1;
constexpr float kBassLevel = 0.55f;
constexpr float kChordLevel = 0.3f;
constexpr float kPadLevel = 0.13f;
// Applies to melody notes on the odd eighths, counted from 0.
constexpr float kOffBeatLevel = 0.82f;
// Seconds between the notes of a strummed chord, so the third comes 0.028 after the first.
constexpr float kStrumGap = 0.014f;

struct Chord {
    explicit Chord(std::string_view name) : IsMinor(name.ends_with('m')) {
        // IsMinor counts as 1 here and cuts off the "m": "Am" becomes "A4", key 69. The octave
        // does not matter, as Key folds it away.
        Root = KeyOf(std::string(name.substr(0, name.size() - IsMinor)) + "4");
    }

    /// That note of the chord, whose root lies in the octave from `lowest` up.
    int Key(char degree, int lowest) const {
        // A minor third is 3 keys above the root, a major one 4. Any degree but 3, 5 and 8 gives
        // the root.
        const int above = degree == '3' ? 4 - IsMinor : degree == '5' ? 7 : degree == '8' ? 12 : 0;
        // The 120 is a multiple of 12 that keeps the remainder from going negative. For Am from F2
        // (41), (69 - 41 + 120) % 12 is 4, so the root is 45, which is A2.
        return lowest + (Root - lowest + 120) % 12 + above;
    }

    bool IsMinor;
    int Root;
};

std::vector<std::string_view> Words(std::string_view text) {
    // Trimming matters for bars of melody, which may keep spaces beside the "|" they were split
    // at.
    return Strings::Split(Strings::Trim(text), ' ');
}

class Band {
public:
    // The length of the bass pattern sets the length of a bar. At 100 beats a minute an eighth
    // lasts 0.3 seconds, and 8 letters make a bar of 2.4. The score is held by reference and must
    // outlive the band.
    Band(const Score& score, std::size_t bars)
        : mScore(score),
          mEighth(30 / score.BeatsPerMinute),
          mBarSeconds(mEighth * static_cast<float>(score.Bass.size())),
          mTape(mBarSeconds * static_cast<float>(bars)) {}

    void PlayBar(const Chord& chord, std::string_view melody, Voice lead) {
        PlayMelody(Words(melody), lead);
        PlayPattern(mScore.Bass, chord, Voice::Bass, KeyOf("F2"), kBassLevel);
        PlayPattern(mScore.Chords, chord, mScore.ChordVoice, KeyOf("F3"), kChordLevel);
        for (const char degree : {'1', '3', '5'})
            mTape.Note(mBarStart, Voice::Pad, chord.Key(degree, KeyOf("G3")), mBarSeconds, kPadLevel);
        PlayRhythm();
        mBarStart += mBarSeconds;
    }

    // Moves the tape out, so this must be the last call.
    Tape Finish() { return std::move(mTape); }

private:
    float TimeOf(std::size_t eighth) const {
        // With a swing of 0.2 at 100 beats a minute, eighth 3 starts 3.2 * 0.3 = 0.96 seconds into
        // the bar.
        return mBarStart + mEighth * (static_cast<float>(eighth) + (eighth % 2 ? mScore.Swing : 0));
    }

    template <class Marks, class Mark>
    float HeldFor(const Marks& marks, std::size_t eighth, Mark hold) const {
        // Counting stops at the end of the bar, so a note cannot be held into the next one.
        std::size_t end = eighth + 1;
        while (end < marks.size() && marks[end] == hold) ++end;
        return mEighth * static_cast<float>(end - eighth);
    }

    void PlayMelody(const std::vector<std::string_view>& marks, Voice lead) {
        if (marks.size() != mScore.Bass.size())
            throw std::invalid_argument("A bar of the melody does not add up.");
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] == "-" || marks[i] == ".") continue;
            mTape.Note(TimeOf(i), lead, KeyOf(marks[i]), HeldFor(marks, i, "-"),
                       kMelodyLevel * (i % 2 ? kOffBeatLevel : 1));
        }
    }

    void PlayPattern(std::string_view marks, const Chord& chord, Voice voice, int lowest, float level) {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] == '-' || marks[i] == '.') continue;
            // A strum plays three notes, each at a reduced level.
            const std::string_view degrees = marks[i] == 'x' ? "135" : marks.substr(i, 1);
            float at = TimeOf(i);
            for (const char degree : degrees) {
                mTape.Note(at, voice, chord.Key(degree, lowest), HeldFor(marks, i, '-'),
                           marks[i] == 'x' ? 0.65f * level : level);
                at += kStrumGap;
            }
        }
    }

    void PlayRhythm() {
        for (std::size_t i = 0; i < mScore.Rhythm.size(); ++i) {
            const char mark = mScore.Rhythm[i];
            if (mark == 's') mTape.Add(TimeOf(i), mShaker, 0.07f);
            if (mark == 'h' || mark == 'l')
                mTape.Note(TimeOf(i), Voice::WoodBlock, KeyOf(mark == 'h' ? "A5" : "E5"), 0.03f, 0.2f);
        }
    }

    const Score& mScore;
    const float mEighth;
    const float mBarSeconds;
    const Samples mShaker = Rush({4200, 3600}, 0.08f, 0.2f);
    Tape mTape;
    float mBarStart = 0;
};

}  // namespace

Tape Perform(const Score& score) {
    std::size_t bars = 0;
    // The tape's length is fixed when it is made, so the bars of all verses are counted
    // beforehand.
    for (const Verse& verse : score.Verses) bars += Words(verse.Chords).size();
    Band band(score, bars);
    for (const Verse& verse : score.Verses) {
        const auto chords = Words(verse.Chords);
        const auto melody = Strings::Split(verse.Melody, '|');
        if (chords.size() != melody.size())
            throw std::invalid_argument("A verse needs one chord for each bar.");
        for (std::size_t bar = 0; bar < chords.size(); ++bar)
            band.PlayBar(Chord(chords[bar]), melody[bar], verse.Lead);
    }
    return band.Finish();
}

}  // namespace fw::kit
