/*
 * Builds the default look of ten ponies, with one row for each pony and each place below
 * LocationDressUp::Count. Rows walks kOutfits and asks WornAt about each place, and WornAt picks
 * the helper that suits how the place is shown: a node of the model, an attached template or a
 * texture. The helpers leave the key empty, and Rows fills it in afterwards. A place with nothing
 * on it still gets a row, with an empty ResName.
 */
#include "tables/DefaultDressupTemplate.h"

namespace fw {
namespace {

// The node and the dress key are held apart because they need not agree: the face of pony 1008
// shows node 12 but has dress key 11005.
struct Piece {
    /// The number in the name of the model's node.
    int Number;
    int DressKey;
};

struct Outfit {
    int Pony;
    Piece Clothes;
    Piece Face;
    Piece Hair;
    Piece Leg;
    // Becomes part of the resource name, so "Hat" with 9 gives "CH_Hat_09". Not used while Hat is
    // 0.
    const char* HatKind;
    /// 0 for none.
    int Hat;
    int Wings;
    int HairColor;
};

constexpr Outfit kOutfits[] = {
    // clang-format off
    // pony clothes     face         hair        leg          hat kind     hat  wings  hair colour
    {1001, {2, 1002},  {1, 11001},  {2, 12002}, {2, 13002},  "",          0,   1,     2},
    {1002, {3, 1003},  {2, 11002},  {2, 12002}, {3, 12003},  "Hat",       9,   3,     2},
    {1003, {4, 1004},  {3, 11003},  {3, 12003}, {4, 13004},  "Hat",       11,  6,     4},
    {1004, {6, 1006},  {4, 11004},  {4, 12004}, {6, 13006},  "Hat",       12,  8,     4},
    {1005, {21, 1021}, {6, 11005},  {2, 12005}, {21, 13021}, "Hat",       13,  6,     2},
    {1006, {22, 1022}, {7, 11007},  {3, 12003}, {22, 13022}, "Hat",       14,  8,     3},
    {1007, {29, 1029}, {9, 11009},  {1, 12001}, {29, 13029}, "Hat",       15,  10,    1},
    {1008, {50, 1050}, {12, 11005}, {3, 12003}, {50, 13050}, "Headdress", 1,   12,    3},
    {1009, {5, 1005},  {5, 11005},  {5, 12005}, {5, 13005},  "Headdress", 2,   12,    4},
    {1010, {5, 1005},  {5, 11005},  {5, 12005}, {5, 13005},  "Headdress", 5,   12,    4},
    // clang-format on
};

// {2, 1002} with the kind "Clothes" gives ResName "CH_Clothes_02" and DressKey "1002".
DefaultDressupTemplate OfModel(std::string_view kind, Piece piece) {
    return {.ResName = fmt::format("CH_{}_{:02}", kind, piece.Number),
            .DressKey = std::to_string(piece.DressKey)};
}

DefaultDressupTemplate Attached(std::string_view kind, int number) {
    // Without this check, pony 1001, who has no hat, would name a template "CH__00".
    if (number == 0) return {};
    return {.ResName = fmt::format("Entities/DressUp/NodeTemplate/CH_{}_{:02}", kind, number),
            .LocationAdjust = fmt::format("_{:02}", number)};
}

DefaultDressupTemplate Painted(std::string_view kind) {
    return {.ResName = fmt::format("Entities/DressUp/Texture/CH_{}_01_d", kind)};
}

DefaultDressupTemplate WornAt(LocationDressUp place, const Outfit& outfit) {
    using enum LocationDressUp;
    switch (place) {
        case Clothes: return OfModel("Clothes", outfit.Clothes);
        case Face: return OfModel("Faces", outfit.Face);
        case Hair: return OfModel("Hairs", outfit.Hair);
        case Leg: return OfModel("Leg", outfit.Leg);
        case Hat: return Attached(outfit.HatKind, outfit.Hat);
        case Wings: return Attached("Wing", outfit.Wings);
        case EyesLash: return Painted("Eyelash");
        case Eyes: return Painted("Eyes");
        case EyesShadow: return Painted("EyeShadow");
        case Tattoo: return Painted("Mark");
        case HairColor:
            return {.ResName = fmt::format("Entities/Characters/Texture/CH_{:02}_Hair_d", outfit.HairColor)};
        // Anklets and Shoes end here.
        default: return {};
    }
}

}  // namespace

std::vector<DefaultDressupTemplate> DefaultDressupTemplate::Rows() {
    std::vector<DefaultDressupTemplate> rows;
    for (const Outfit& outfit : kOutfits) {
        for (int place = 1; place < static_cast<int>(LocationDressUp::Count); ++place) {
            rows.push_back(WornAt(static_cast<LocationDressUp>(place), outfit));
            // The place goes in as its number, so the hat of pony 1002 is keyed "1002:7".
            rows.back().key = fmt::format("{}:{}", outfit.Pony, place);
        }
    }
    return rows;
}

}  // namespace fw
