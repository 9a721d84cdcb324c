/*
 * Holds the background tunes as written scores. A verse pairs a line of chords with a melody and
 * may name a voice; Perform turns the verses, the tempo and the accompaniment patterns into a
 * tape. The verses here have eight chords and eight bars of melody, and the patterns have as many
 * characters as a bar has steps. Tunes lists the functions by name, and the music is performed
 * when a clip's recipe is recorded.
 */
#include "content/audio/Audio.h"
#include "content/kit/sound/Score.h"

namespace fw::content {
namespace {

using namespace kit;

/// A slow waltz for the music box.
Tape CloudWaltz() {
    // Six steps make a bar here, in the melody as in the patterns "1-----" and "..x.x.". The two
    // parts of the melody are adjacent literals that C++ joins, so the bar line closing the first
    // part is needed: without it ". ." and "Bb5" would run together.
    const Verse drifting{"F Am Bb F Gm C F C",
                         "A5 - C6 - F5 G5 | A5 - - - E5 - | D5 F5 Bb5 - A5 G5 | A5 - - - . . |"
                         "Bb5 - D6 - G5 A5 | G5 - - E5 C5 - | F5 A5 C6 - A5 F5 | G5 - - - . ."};
    const Verse settling{"Dm Am Bb F Gm F C F",
                         "D6 - A5 - F5 A5 | C6 - - - A5 - | Bb5 C6 D6 - Bb5 G5 | A5 - - - C6 - |"
                         "Bb5 - G5 - D5 G5 | A5 - F5 - C5 F5 | G5 - A5 G5 E5 - | F5 - - - . ."};
    return Perform(
        {.BeatsPerMinute = 88, .Bass = "1-----", .Chords = "..x.x.", .Verses = {drifting, settling}});
}

/// An easy stroll, for the lawn, the town and the boutique.
Tape MeadowStroll() {
    // From here on a bar has eight steps. This verse stops on G, which leaves the question open,
    // and the next one answers it by coming home to C.
    const Verse asking{
        "C Am F G C Em F G",
        "E5 - G5 E5 C6 - G5 - | A5 G5 E5 - C5 - . . | F5 - A5 F5 C6 - A5 - | B5 A5 G5 - D5 - . . |"
        "E5 - G5 E5 C6 - D6 E6 | B5 - G5 - E5 - G5 - | A5 C6 A5 F5 E5 - F5 - | D5 - - - . . . .",
        Voice::Marimba};
    const Verse answering{
        "C Am F G Am F G C",
        "E5 - G5 E5 C6 - G5 - | A5 G5 E5 - C5 - . . | F5 - A5 F5 C6 - A5 - | B5 C6 D6 - G5 - . . |"
        "E6 - C6 A5 E5 - A5 - | C6 - A5 F5 A5 - C6 - | D6 B5 G5 - A5 - B5 - | C6 - - - . . . ."};
    // The middle part moves away from C and ends on G, so that it leads back into the answering
    // verse.
    const Verse wandering{
        "F G Em Am Dm G F G",
        "A5 - - - G5 - F5 - | G5 - - - D5 - - - | G5 - - A5 B5 - G5 - | E5 - - - - - . . |"
        "F5 - - E5 D5 - F5 - | B5 - - A5 G5 - D5 - | C5 - F5 - A5 - C6 - | B5 - - - G5 - . .",
        Voice::Flute};
    // The last verse repeats the chords and melody of the second in another voice. It ends on C,
    // the chord the tune begins with, so the tune can start over smoothly.
    return Perform(
        {.BeatsPerMinute = 108,
         .Swing = 0.2f,
         .Bass = "1--.5--.",
         .Chords = "..x...xx",
         .Rhythm = "..s...s.",
         .Verses = {asking, answering, wandering, {answering.Chords, answering.Melody, Voice::Marimba}}});
}

/// Hoof beats and a bright tune.
Tape RainbowGallop() {
    const Verse away{
        "G C G D G C D G",
        "D5 G5 G5 A5 B5 - G5 - | E5 G5 G5 A5 C6 - E5 - | D5 G5 B5 D6 B5 - G5 B5 | A5 - F#5 - D5 - . . |"
        "D5 G5 G5 A5 B5 - D6 - | E6 - C6 - G5 A5 C6 - | D6 C6 A5 F#5 D5 E5 F#5 A5 | G5 - B5 - G5 - . .",
        Voice::Marimba};
    // Longer notes over E minor give a rest from the running first verse. The closing D pulls back
    // to the G on which that verse returns.
    const Verse soaring{
        "Em C G D Em C Am D",
        "B5 - - - G5 - E5 - | C6 - - - G5 - - - | B5 - D6 - B5 - G5 - | A5 - - - - - . . |"
        "G5 - - A5 B5 - E6 - | E6 - - D6 C6 - G5 - | A5 - C6 - E5 - A5 - | F#5 - A5 - D6 - . .",
        Voice::Flute};
    // The bass falls on the even steps and the chords on the odd ones, which makes the gallop; the
    // bass adds one more note on the last step to push into the next bar.
    return Perform({.BeatsPerMinute = 138,
                    .Bass = "1.5.1.53",
                    .Chords = ".x.x.x.x",
                    .Rhythm = "hslshsll",
                    .Verses = {away, soaring, {away.Chords, away.Melody, Voice::MusicBox}}});
}

/// On tiptoe in the minor, then out into the sun: for the small games.
Tape TiptoeAdventure() {
    // D minor and F major share their notes, so the tune can change mood without a jolt. The C at
    // the end of this verse leads into the F that opens the sunny one.
    const Verse sneaking{
        "Dm Dm Bb C Dm Gm Bb C",
        "D5 . F5 . A5 . F5 A5 | D6 - A5 . F5 . . . | D5 . F5 . Bb5 . A5 Bb5 | G5 - E5 . C5 . . . |"
        "D5 . F5 . A5 . F5 A5 | Bb5 - G5 . D6 - Bb5 . | F5 G5 Bb5 . D6 C6 Bb5 . | C6 - G5 A5 G5 - . .",
        Voice::Marimba};
    const Verse sunny{
        "F C Dm Bb F C Bb F",
        "C6 - A5 C6 F6 - C6 - | E6 D6 C6 - G5 - . . | A5 - F5 A5 D6 - A5 - | Bb5 A5 F5 - D5 - . . |"
        "C5 F5 A5 - C6 - A5 F5 | G5 - C6 - E6 - D6 C6 | D6 - Bb5 - F5 G5 A5 G5 | F5 - - - . . . ."};
    // Both verses come twice, the second time in other voices, which gives 32 bars before the tune
    // repeats.
    return Perform({.BeatsPerMinute = 124,
                    .Swing = 0.1f,
                    .Bass = "1..15.1.",
                    .Chords = ".538.538",
                    .Rhythm = "h.s.l.ss",
                    .Verses = {sneaking,
                               sunny,
                               {sneaking.Chords, sneaking.Melody, Voice::Pluck},
                               {sunny.Chords, sunny.Melody, Voice::Marimba}}});
}

}  // namespace

// The names follow "Audio/" in the resource path. Level and Room keep their defaults of 1, so the
// tunes share one loudness and one echo.
std::vector<SoundRecipe> Tunes() {
    return {
        {"Bg_01", CloudWaltz}, {"Bg_02", MeadowStroll}, {"Bg_03", RainbowGallop}, {"Bg_04", TiptoeAdventure}};
}

}  // namespace fw::content
