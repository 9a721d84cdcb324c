/*
 * Expands seven group descriptions into one row for each number from 1 to the group's Count. Rows
 * fills the patterns of a group with the row's number, or with an entry of kClothEffects,
 * kLegEffects or kHairIcons where the group names such a list. A pattern without a placeholder
 * gives the same text throughout its group.
 */
#include "tables/DressUpCopyTemplate.h"

#include <span>

namespace fw {
namespace {

// Entry n - 1 belongs to row n, so a list needs at least as many entries as its group's Count,
// here 50, or Rows would read past its end. Row 3 gets 11, hence "PFX11".
constexpr int kClothEffects[] = {3, 6, 11, 8, 7, 9,  10, 12, 2, 5,  1,  1, 4, 4, 5, 1, 1,
                                 4, 4, 4,  3, 6, 11, 8,  7,  9, 10, 12, 2, 5, 1, 1, 4, 4,
                                 5, 1, 1,  4, 4, 4,  2,  5,  1, 1,  4,  4, 5, 1, 1, 4};
constexpr int kLegEffects[] = {1, 4, 4, 4, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                               1, 4, 4, 4, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// Rows 1 and 2 share "Icon_Hair_01", and from there the icon runs one behind the row: row 7 shows
// "Icon_Hair_06".
constexpr int kHairIcons[] = {1, 1, 2, 3, 4, 5, 6};

/// "{:02}" stands for a row's number in its group, or for its entry in the list of numbers, if given.
struct Group {
    const char* Name;
    int Count;
    // Does not follow the numbers of LocationDressUp: Cloth is 3 here, while Clothes is 1 there.
    int Type;
    const char* Icon;
    const char* Model;
    const char* Location;
    const char* Effect;
    std::span<const int> EffectNumbers = {};
    std::span<const int> IconNumbers = {};
};

constexpr Group kGroups[] = {
    // clang-format off
    // group  count type icon                model               location  effect
    {"Collar",   12, 2, "Icon_Collar_{:02}", "CH_Collar_{:02}",  "_{:02}", ""},
    {"Cloth",    50, 3, "Icon_Clothes_01",   "CH_Clothes_{:02}", "_06",    "PFX{:02}", kClothEffects},
    {"ClothLeg", 50, 4, "Icon_Leg_01",       "CH_Leg_{:02}",     "_06",    "PFX{:02}", kLegEffects},
    {"Face",     7,  5, "Icon_Face_{:02}",   "CH_Faces_{:02}",   "_06",    "PFX01"},
    {"Hair",     7,  6, "Icon_Hair_{:02}",   "CH_Hairs_{:02}",   "_06",    "PFX01", {}, kHairIcons},
    {"Glass",    7,  1, "Icon_Glass_{:02}",  "CH_Glasses_{:02}", "_06",    "PFX01"},
    {"Hat",      14, 0, "Icon_Hat_{:02}",    "CH_Hat_{:02}",     "_{:02}", "PFX01"},
    // clang-format on
};

}  // namespace

std::vector<DressUpCopyTemplate> DressUpCopyTemplate::Rows() {
    std::vector<DressUpCopyTemplate> rows;
    for (const Group& group : kGroups) {
        for (int number = 1; number <= group.Count; ++number) {
            const auto numbered = [&](const char* pattern, std::span<const int> numbers = {}) {
                // The pattern is not known at compile time, so it has to go through fmt::runtime.
                // An unused argument is ignored, which lets "_06" and "" pass through unchanged.
                return fmt::format(fmt::runtime(pattern), numbers.empty() ? number : numbers[number - 1]);
            };
            // Numbers start again at 1001 in each group, so the group's name is what keeps
            // "Hat:1001" and "Face:1001" apart.
            rows.push_back({.key = fmt::format("{}:{}", group.Name, 1000 + number),
                            .Icon = numbered(group.Icon, group.IconNumbers),
                            .NodeTemplateName = numbered(group.Model),
                            .DressEeffect = numbered(group.Effect, group.EffectNumbers),
                            .DressType = group.Type,
                            .LocationName = numbered(group.Location)});
        }
    }
    return rows;
}

}  // namespace fw
