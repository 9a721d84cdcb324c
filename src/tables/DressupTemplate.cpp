/*
 * Builds the rows of all dresses from series that share a tint flag, an effect and name patterns.
 * Catalogue lists the series and Rows walks them in turn, so the order of the series, and of the
 * ids inside them, becomes the order of the table. The id does most of the work: its thousands
 * give the place and the rest gives the number that goes into the names. LevelCondition is not set
 * here and stays empty.
 */
#include "tables/DressupTemplate.h"

#include <limits>

namespace fw {
namespace {

struct Effect {
    const char* Point = "";
    const char* Name = "";
};

constexpr Effect kOnBody{"Epos1", "ChangeClothes"};
constexpr Effect kOnHead{"Epos7", "ChangeOther"};
constexpr Effect kOnHooves{"Epos9", "ChangeOther"};
// Has a point but no effect name, and since it takes both to show one, putting on wings shows no
// effect.
constexpr Effect kOnBack{"Epos10", ""};
// Used as NewFrom, it is above any id in the catalogue, so no dress of that series gets the badge.
constexpr int kNever = std::numeric_limits<int>::max();

/// Dresses that differ only in their number, the last two digits of the id, which "{}" stands for.
struct Series {
    std::vector<int> Ids;
    bool CanTint;
    /// The first id that carries the "new" badge.
    int NewFrom;
    Effect PutOn;
    const char* Icon;
    const char* Adjust;
    const char* Resource;
    // Added to the number in the names only; the key and the place still come from the id. With
    // -1, dress 12006 keeps its key but uses "CH_Hairs_05" and "Icon_Hair_05".
    int NumberShift = 0;
};

// Both ends are included: Ids(7001, 7008) gives eight ids. The list is empty if first is above
// last.
std::vector<int> Ids(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// One place may be spread over several series when its dresses differ in more than the number.
// Place 7 has headdresses up to 7008 and hats from 7009, and hair is split because 12004 and 12006
// cannot be tinted.
std::vector<Series> Catalogue() {
    // clang-format off
    const std::vector<int> clothes = {
        1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1014, 1015, 1017, 1018, 1020, 1021, 1022,
        1026, 1027, 1028, 1029, 1033, 1035, 1036, 1039, 1040, 1041, 1042, 1044, 1045, 1048, 1049, 1050};
    // Not simply the numbers of the clothes: 13012 and 13032 have no 1012 or 1032 beside them.
    const std::vector<int> legs = {
        13002, 13003, 13004, 13005, 13006, 13007, 13008, 13009, 13010, 13011, 13012, 13014,
        13015, 13017, 13018, 13020, 13021, 13022, 13026, 13027, 13028, 13029, 13032, 13033,
        13035, 13036, 13039, 13040, 13041, 13042, 13044, 13045, 13048, 13049, 13050};
    return {
        // ids              tints  new     effect     icon                 adjust resource
        {clothes,           true,  1010,   kOnBody,   "Icon_Clothes_{}",   "",    "CH_Clothes_{}"},
        {Ids(7001, 7008),   true,  7003,   kOnHead,   "Icon_Headdress_{}", "_{}", "Entities/DressUp/NodeTemplate/CH_Headdress_{}"},
        {Ids(7009, 7020),   true,  7011,   kOnHead,   "Icon_Hat_{}",       "_{}", "Entities/DressUp/NodeTemplate/CH_Hat_{}"},
        {{5001},            true,  kNever, {},        "Icon_FootOrna_{}",  "_{}", "Entities/DressUp/NodeTemplate/FootOrna_{}"},
        {{9001},            true,  kNever, kOnHooves, "Icon_Shoe_{}",      "_{}", "Entities/DressUp/NodeTemplate/CH_Shoe_{}"},
        {Ids(10001, 10012), false, 10004,  kOnBack,   "Icon_Wing_{}",      "_{}", "Entities/DressUp/NodeTemplate/CH_Wing_{}"},
        {{2001},            false, kNever, {},        "Icon_Eyelash_{}",   "",    "Entities/DressUp/Texture/CH_Eyelash_{}_d"},
        {{3001},            false, kNever, {},        "Icon_Eyes_{}",      "",    "Entities/DressUp/Texture/CH_Eyes_{}_d"},
        {{4001},            false, kNever, {},        "Icon_EyeShadow_{}", "",    "Entities/DressUp/Texture/CH_EyeShadow_{}_d"},
        {{8001},            false, kNever, {},        "Icon_Mark_{}",      "",    "Entities/DressUp/Texture/CH_Mark_{}_d"},
        {{6001},            false, kNever, {},        "Icon_HairColor_{}", "",    ""},
        {Ids(11001, 11012), false, 11002,  kOnBody,   "Icon_Face_{}",      "",    "CH_Faces_{}"},
        {Ids(12001, 12003), true,  12002,  kOnBody,   "Icon_Hair_{}",      "",    "CH_Hairs_{}"},
        {{12004},           false, 12004,  kOnBody,   "Icon_Hair_{}",      "",    "CH_Hairs_{}"},
        {{12006},           false, 12006,  kOnBody,   "Icon_Hair_{}",      "",    "CH_Hairs_{}", -1},
        {legs,              true,  13009,  kOnBody,   "Icon_Leg_{}",       "",    "CH_Leg_{}"},
    };
    // clang-format on
}

}  // namespace

std::vector<DressupTemplate> DressupTemplate::Rows() {
    std::vector<DressupTemplate> rows;
    for (const Series& series : Catalogue()) {
        for (const int id : series.Ids) {
            // Padded to two digits here, which is why the patterns hold a plain "{}": 7009 gives
            // "09" and 10012 gives "12".
            const std::string number = fmt::format("{:02}", id % 1000 + series.NumberShift);
            const auto numbered = [&](const char* pattern) {
                return fmt::format(fmt::runtime(pattern), number);
            };
            // Integer division yields the place: 10004 / 1000 is 10, which is Wings. The badge
            // goes by id alone, so with NewFrom at 10004 the wings 10001 to 10003 are without it
            // and 10004 to 10012 have it.
            rows.push_back({.key = std::to_string(id),
                            .Type = static_cast<LocationDressUp>(id / 1000),
                            .IsNeedShowColorBox = series.CanTint,
                            .Icon = numbered(series.Icon),
                            .LocationAdjust = numbered(series.Adjust),
                            .ResName = numbered(series.Resource),
                            .IsLocked = id >= series.NewFrom,
                            .EffectPoint = series.PutOn.Point,
                            .EffectName = series.PutOn.Name});
        }
    }
    return rows;
}

}  // namespace fw
