/*
 * Lists the sounds and copies them into rows in the order of kSounds. The keys form two groups:
 * those under "Common:" play once at full volume, while those under "BGM:" loop at half volume.
 * PlayMode and Delay are not part of the list, so each row keeps their defaults.
 */
#include "tables/SoundTemplate.h"

namespace fw {
namespace {

// Holds only plain values, so that the list can be constexpr; the rows, with their std::string
// members, are made from it at run time.
struct Sound {
    // For "Common:" the part after the colon repeats the clip, but "BGM:001" plays "Bg_01", so the
    // clip has to be read from Name and not cut from the key.
    const char* Key;
    // Each entry names a single clip. A ":" in it would turn it into a list to pick from.
    const char* Clip;
    bool IsLoop;
    float Volume;
};

constexpr Sound kSounds[] = {
    // clang-format off
    // key                 clip           loops  volume
    {"Common:button",      "button",      false, 1.0f},
    {"Common:camera",      "camera",      false, 1.0f},
    {"Common:Magical",     "Magical",     false, 1.0f},
    {"Common:Fail",        "Fail",        false, 1.0f},
    {"Common:Fire",        "Fire",        false, 1.0f},
    {"Common:boom",        "boom",        false, 1.0f},
    {"Common:Win",         "Win",         false, 1.0f},
    {"Common:Hit001",      "Hit001",      false, 1.0f},
    {"Common:Bubble_01",   "Bubble_01",   false, 1.0f},
    {"Common:Bubble_02",   "Bubble_02",   false, 1.0f},
    {"Common:flush_water", "flush_water", false, 1.0f},
    {"Common:Hit002",      "Hit002",      false, 1.0f},
    {"Common:knife_Cut",   "knife_Cut",   false, 1.0f},
    {"Common:Pour_Sause",  "Pour_Sause",  false, 1.0f},
    {"Common:BalloonHit",  "BalloonHit",  false, 1.0f},
    {"Common:LevelUp",     "LevelUp",     false, 1.0f},
    {"BGM:001",            "Bg_01",       true,  0.5f},
    {"BGM:002",            "Bg_02",       true,  0.5f},
    {"BGM:003",            "Bg_03",       true,  0.5f},
    {"BGM:004",            "Bg_04",       true,  0.5f},
    {"Common:pour_water",  "pour_water",  false, 1.0f},
    {"Common:CatMiao001",  "CatMiao001",  false, 1.0f},
    {"Common:jumpTrigger", "jumpTrigger", false, 1.0f},
    {"Common:Click",       "Click",       false, 1.0f},
    {"Common:swipe",       "swipe",       false, 1.0f},
    {"Common:PickUp",      "PickUp",      false, 1.0f},
    {"Common:Jump",        "Jump",        false, 1.0f},
    {"Common:Pot",         "Pot",         false, 1.0f},
    {"Common:Shuriken",    "Shuriken",    false, 1.0f},
    {"Common:GameOver",    "GameOver",    false, 1.0f},
    {"Common:roll",        "roll",        false, 1.0f},
    // clang-format on
};

}  // namespace

std::vector<SoundTemplate> SoundTemplate::Rows() {
    std::vector<SoundTemplate> rows;
    for (const Sound& sound : kSounds) {
        rows.push_back(
            {.key = sound.Key, .Name = sound.Clip, .IsLoop = sound.IsLoop, .Volume = sound.Volume});
    }
    return rows;
}

}  // namespace fw
