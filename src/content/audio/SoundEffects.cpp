/*
 * Composes the sound effects from short synthetic pieces laid on a tape at given seconds: glides
 * of pitch, rushes of noise and notes of an instrument. Small helpers make the pieces that recur,
 * named functions hold the longer effects, and the table at the end pairs them with the names they
 * are registered under. A recording is made when its recipe's function is called, and mastering
 * for loudness and echo happens afterwards, so the levels here balance the parts within one
 * effect.
 */
#include "content/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace fw::content {
namespace {

using namespace kit;
using enum Voice;

// The pitch shoots up within 0.08 seconds, which the ear takes for a bubble: 420 Hz passes 546 and
// ends at 924.
Samples Bubble(float hertz) {
    return Glide({hertz, 1.3f * hertz, 2.2f * hertz}, 0.08f);
}

// The opposite of a bubble: the pitch drops to less than half, from 240 Hz to 108, like a soft
// drum.
Samples Thump(float hertz) {
    return Glide({hertz, 0.45f * hertz}, 0.22f, 0.3f);
}

/// A gurgle whose pitch follows the level in the vessel.
Tape Gurgle(int bubbles, float seconds, float fromHertz, float toHertz) {
    // Seeding with the number of bubbles makes the same call give the same recording. Three
    // numbers are drawn for a bubble, so another draw in the loop changes all that follow.
    RandomStream chance(static_cast<std::uint64_t>(bubbles));
    Tape tape;
    for (int i = 0; i < bubbles; ++i) {
        // Bubble i lands at a random place within its own slot, which keeps them uneven without
        // leaving long gaps. In Gurgle(3, 0.3f, 330, 620) a draw of 0.5 for i = 1 gives a share of
        // 0.5: it sounds at 0.15 seconds and around 475 Hz, scattered between 380 and 594.
        const float share = (static_cast<float>(i) + chance.Value()) / static_cast<float>(bubbles);
        const float hertz = Mix(fromHertz, toHertz, share) * chance.Range(0.8f, 1.25f);
        tape.Add(share * seconds, Bubble(hertz), chance.Range(0.5f, 1.0f));
    }
    return tape;
}

Tape Shutter() {
    // Two clicks, the second one lower, with a faint whirr between them that starts at 0.03 and is
    // over at 0.10, just before the second click at 0.11.
    return Tape()
        .Add(0, Rush({3000, 1800}, 0.04f))
        .Notes(0, WoodBlock, "D6", 0, 0.5f)
        .Add(0.03f, Rush({900, 1500}, 0.07f, 0.5f), 0.3f)
        .Add(0.11f, Rush({2200, 1200}, 0.06f))
        .Notes(0.11f, WoodBlock, "G5", 0, 0.6f);
}

Tape Sparkle() {
    return Tape()
        .Notes(0, MusicBox, "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.045f)
        .Add(0, Rush({1500, 4500}, 0.7f, 0.5f), 0.15f);
}

/// A kind "oh-oh" rather than a buzzer.
Tape Oops() {
    // The second glide starts at 0.2, the moment the first one ends, so a change to the first
    // length has to move it too.
    return Tape().Add(0, Glide({440, 415}, 0.2f, 0.4f)).Add(0.2f, Glide({350, 330, 294}, 0.45f, 0.4f, 6));
}

Tape Flame() {
    Tape tape;
    tape.Add(0, Rush({200, 700, 300}, 1, 0.25f));
    // The crackles come at uneven times so that they do not sound like a beat, and later ones
    // start higher, from 2225 Hz at 0.15 to 3110 Hz at 0.74. The last is over before the
    // one-second roar ends.
    for (const float at : {0.15f, 0.31f, 0.38f, 0.57f, 0.74f})
        tape.Add(at, Rush({2000 + 1500 * at, 1500}, 0.02f), 0.6f);
    return tape;
}

/// A soft puff with a shower of gems.
Tape Poof() {
    return Tape()
        .Add(0, Thump(240))
        .Add(0, Rush({1400, 300}, 0.35f, 0.05f), 0.6f)
        .Notes(0.07f, MusicBox, "G6 E6 C7", 0.06f, 0.4f);
}

Tape Fanfare() {
    // A step of 0 sounds the notes of a list together, so the run upwards lands on one broad chord
    // at 0.78, coloured by flute and music box.
    return Tape()
        .Notes(0, Marimba, "G4 C5 E5 G5", 0.11f)
        .Notes(0.5f, Marimba, "F5 A5", 0.12f)
        .Notes(0.78f, Pluck, "C4 G4 E5", 0, 0.5f)
        .Notes(0.78f, Flute, "C6", 0)
        .Notes(0.78f, MusicBox, "C6 E6 G6 C7", 0.07f, 0.5f);
}

Tape LevelUp() {
    // The groups join without a gap: three notes 0.07 apart take 0.21 seconds, so the next groups
    // start at 0.21 and 0.42.
    return Tape()
        .Notes(0, Pluck, "F4 A4 C5", 0.07f)
        .Notes(0.21f, Marimba, "G4 B4 D5", 0.07f)
        .Notes(0.42f, MusicBox, "C5 G5 C6 E6", 0.06f);
}

Tape Meow() {
    // The quiet second voice starts at three times the pitch of the first, 1560 over 520 and 2460
    // over 820, and works as an overtone that gives the voice its edge.
    return Tape()
        .Add(0, Glide({520, 820, 880, 760, 600, 480}, 0.6f, 0.9f))
        .Add(0.05f, Glide({1560, 2460, 1500}, 0.35f), 0.2f);
}

Tape BreakingPot() {
    return Tape()
        .Add(0, Thump(200), 0.7f)
        .Add(0, Rush({2400, 900}, 0.18f, 0.03f), 0.5f)
        .Notes(0, Clay, "D5 A5 F5 C#6 G#5 E6", 0.045f, 0.7f);
}

Tape WhirlingStar() {
    Tape tape;
    // The rushes last 0.1 seconds but start 0.07 apart, so they overlap into one whirl. They fade
    // from 1 to 0.4 while their starting pitch sinks from 2600 to 1700 Hz.
    for (const float turn : {0.0f, 1.0f, 2.0f, 3.0f})
        tape.Add(0.07f * turn, Rush({2600 - 300 * turn, 1500}, 0.1f, 0.4f), 1 - 0.2f * turn);
    return tape.Notes(0, MusicBox, "E6", 0.05f, 0.3f);
}

/// Sleepy rather than sad: it comes to rest on the major chord.
Tape WindDown() {
    return Tape().Notes(0, Marimba, "G5 E5 D5 B4", 0.2f).Notes(0.85f, Pluck, "C4 G4 C5 E5", 0.03f, 0.6f);
}

/// The loop behind a number that counts up.
Tape Counting() {
    // The tape is as long as its four notes of 0.08 seconds, 0.32 in all. Change the notes or the
    // step and the length has to follow, or the loop stumbles.
    return Tape(0.32f).Notes(0, WoodBlock, "C6 E6 G6 E6", 0.08f);
}

/// The loop of a flight: a breeze with a twinkle in it.
Tape Breeze() {
    // Four notes half a second apart fill the two seconds of the tape. The gusts last 1.4 seconds,
    // so a new one rises before the last has died away and no pause is heard.
    Tape tape(2);
    for (const float at : {0.0f, 0.5f, 1.0f, 1.5f})
        tape.Add(at, Rush({500 + 40 * at, 800, 500}, 1.4f, 0.45f));
    return tape.Notes(0, MusicBox, "G6 C7 A6 E6", 0.5f, 0.12f);
}

}  // namespace

// The name is the part of the resource path after "Audio/", so its spelling and case have to stay
// as they are. The numbers after the function are Level and Room: "coin" plays at 0.55 of the
// common loudness and, with a Room of 0, without echo. The lambdas capture nothing, because Record
// is a plain function pointer.
std::vector<SoundRecipe> SoundEffects() {
    return {
        {"button", [] { return Tape().Add(0, Bubble(420)).Notes(0.02f, Marimba, "G5", 0.03f, 0.35f); }, 0.8f},
        {"Click", [] { return Tape().Notes(0, WoodBlock, "A5 E6", 0.05f); }, 0.7f},
        {"camera", Shutter},
        {"Magical", Sparkle},
        {"Fail", Oops},
        {"Fire", Flame},
        {"boom", Poof},
        {"Win", Fanfare},
        {"LevelUp", LevelUp},
        {"Hit001", [] { return Tape().Notes(0, Clay, "E6", 0).Notes(0, Marimba, "E5", 0.05f, 0.7f); }},
        {"Hit002", [] { return Tape().Add(0, Thump(300)).Notes(0, WoodBlock, "C5", 0); }},
        {"Bubble_01", [] { return Tape().Add(0, Bubble(520)).Add(0.07f, Bubble(700), 0.4f); }},
        {"Bubble_02", [] { return Gurgle(3, 0.3f, 330, 620); }},
        {"flush_water",
         [] {
             return Gurgle(22, 1.3f, 700, 220).Add(0, Rush({900, 1800, 900, 400}, 1.6f, 0.25f), 1.2f);
         }},
        {"pour_water",
         [] {
             return Gurgle(26, 1, 380, 900).Add(0, Rush({1400, 2400}, 1.2f, 0.3f), 0.45f);
         }},
        {"Pour_Sause",
         [] {
             return Gurgle(6, 0.9f, 170, 260).Add(0, Rush({250, 420}, 1, 0.3f), 0.25f);
         }},
        {"knife_Cut",
         [] {
             return Tape().Add(0, Rush({4200, 2000}, 0.13f, 0.6f), 0.7f).Notes(0.11f, WoodBlock, "G4", 0);
         }},
        {"BalloonHit",
         [] {
             return Tape()
                 .Add(0, Glide({200, 340, 260}, 0.28f, 0.6f, 28))
                 .Add(0, Rush({900, 500}, 0.04f), 0.5f);
         }},
        {"CatMiao001", Meow},
        {"jumpTrigger",
         [] {
             return Tape().Add(0, Glide({170, 420, 700, 880}, 0.6f, 0.35f, 17));
         }},
        {"Jump",
         [] {
             return Tape().Add(0, Glide({300, 560, 760}, 0.22f, 0.2f));
         },
         0.75f},
        {"swipe",
         [] {
             return Tape().Add(0, Rush({600, 2200, 1200}, 0.2f, 0.4f));
         },
         0.55f},
        {"roll",
         [] {
             return Tape().Add(0, Rush({1300, 350}, 0.45f, 0.2f)).Add(0, Glide({520, 240}, 0.35f), 0.35f);
         },
         0.75f},
        {"PickUp",
         [] {
             return Tape().Notes(0, MusicBox, "A5 C#6 E6 A6", 0.055f).Add(0, Glide({440, 880}, 0.2f), 0.4f);
         }},
        {"Pot", BreakingPot},
        {"Shuriken", WhirlingStar, 0.8f},
        {"GameOver", WindDown},
        {"coin",
         [] {
             return Tape().Add(0, Glide({1568}, 0.05f, 0.1f), 0.7f).Add(0.035f, Glide({2093}, 0.11f, 0.1f));
         },
         0.55f, 0},
        {"count", Counting, 0.55f},
        {"jetpack", Breeze},
    };
}

}  // namespace fw::content
