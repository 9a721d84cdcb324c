/*
 * Holds the looks of the ponies: a table of colours and, for each pony, two functions that draw
 * its markings. A marking function takes a point and returns a signed distance, negative inside
 * the mark and zero on its outline. The smaller of two distances therefore joins shapes, and the
 * larger keeps only what they share. Subtracting a position from the point moves a shape there.
 */
#include "content/ponies/Breeds.h"

#include "content/dresses/Motifs.h"

namespace fw::content::pony {
namespace {

using namespace motif;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// The offset puts the heart's origin at (0, 0.055).
float BrowHeart(Vector2 at) {
    return Heart(at - Vector2(0, 0.055f), 0.032f);
}

float BrowDiamond(Vector2 at) {
    return Diamond(at - Vector2(0, 0.045f), {0.03f, 0.06f});
}

float BrowStar(Vector2 at) {
    return Star(at - Vector2(0, 0.05f), 0.034f);
}

float Blaze(Vector2 at) {
    // The edge lies at x = 0.024 where y is 0.01 and curves outwards above and below: at y = 0.11
    // it has reached 0.039.
    return at.x - 0.024f - 1.5f * (at.y - 0.01f) * (at.y - 0.01f);
}

float FawnSpots(Vector2 at) {
    // Two spots lie close to x = 0, the other three around x = 0.3.
    return std::min({Disc(at - Vector2(0, 0.035f), 0.014f), Disc(at - Vector2(0.03f, 0.075f), 0.011f),
                     Disc(at - Vector2(0.26f, 0.01f), 0.018f), Disc(at - Vector2(0.3f, -0.04f), 0.013f),
                     Disc(at - Vector2(0.305f, 0.045f), 0.011f)});
}

float PaleMask(Vector2 at) {
    // Shrinking x before measuring stretches the disc sideways, to 0.135 / 0.9 = 0.15 from its
    // centre, while it reaches 0.135 up and down.
    return Disc((at - Vector2(0.1f, -0.02f)) * Vector2(0.9f, 1), 0.135f);
}

float CheekStripes(Vector2 at) {
    return std::min({Stroke(at, {0.36f, 0.04f}, {0.235f, 0.02f}, 0.02f, 0.003f),
                     Stroke(at, {0.36f, -0.03f}, {0.25f, -0.035f}, 0.018f, 0.003f),
                     Stroke(at, {0, 0.06f}, {0.04f, 0.066f}, 0.011f, 0.003f),
                     Stroke(at, {0, 0.025f}, {0.03f, 0.028f}, 0.009f, 0.003f)});
}

float Dapples(Vector2 at) {
    // All six discs have their centres at negative x, between -0.3 and -0.115.
    return std::min({Disc(at - Vector2(-0.2f, 0.46f), 0.036f), Disc(at - Vector2(-0.27f, 0.4f), 0.028f),
                     Disc(at - Vector2(-0.17f, 0.37f), 0.022f), Disc(at - Vector2(-0.3f, 0.48f), 0.021f),
                     Disc(at - Vector2(-0.115f, 0.43f), 0.018f),
                     Disc(at - Vector2(-0.235f, 0.325f), 0.015f)});
}

float Patches(Vector2 at) {
    return std::min({Cloud(at - Vector2(-0.25f, 0.44f), 0.13f), Disc(at - Vector2(0.25f, 0.41f), 0.09f)});
}

float Socks(Vector2 at) {
    // Everything below a wavy line is inside. The line swings between y = 0.178 and 0.202, with a
    // wave about every 0.074 in x.
    return at.y - 0.19f - 0.012f * std::sin(at.x * 85);
}

float Bib(Vector2 at) {
    // The added wave makes the edge ragged, moving it in or out by up to 0.006.
    return Disc(at - Vector2(0.29f, 0.44f), 0.12f) + 0.006f * std::sin(at.y * 110);
}

float SocksAndBib(Vector2 at) {
    return std::min(Socks(at), Bib(at));
}

float Stardust(Vector2 at) {
    return std::min({Star(at - Vector2(-0.2f, 0.45f), 0.042f), Star(at - Vector2(-0.29f, 0.39f), 0.03f),
                     Star(at - Vector2(-0.17f, 0.34f), 0.026f), Star(at - Vector2(-0.06f, 0.42f), 0.03f),
                     Star(at - Vector2(0.08f, 0.38f), 0.034f), Disc(at - Vector2(-0.31f, 0.47f), 0.012f),
                     Disc(at - Vector2(0.01f, 0.47f), 0.012f)});
}

float BackStripes(Vector2 at) {
    // Folds x into strips 0.085 wide and measures the distance to the middle of the strip, so one
    // formula draws all the stripes.
    const float across = std::abs(Repeat(at.x, 0.085f) - 0.0425f);
    // A stripe starts as a point at y = 0.37 and widens upwards: at y = 0.47 it reaches 0.013 to
    // each side. Further down the width is negative and nothing is drawn. The second term cuts off
    // all stripes beyond x = 0.085.
    return std::max(across - (at.y - 0.37f) * 0.13f, at.x - 0.085f);
}

}  // namespace

// `number` counts from 1 and must not exceed kPonyCount. It picks a row by position, so the rows
// must stay in the order of the numbers they begin with. The table is static, so the reference
// stays valid after the call.
const Breed& BreedOf(int number) {
    // clang-format off
    static const Breed kBreeds[kPonyCount] = {
        // Coat, muzzle, marks, hooves, ear tips; hair.
        {1, Hex(0xFFF4E6), Hex(0xFFD9D6), Hex(0xFFB3C7), Hex(0xF58FB2), Hex(0xFFC2D1),
         {Hex(0xF76FA3), Hex(0xFFA98C), Hex(0xFFDF85)}, -1, BrowHeart, Dapples},
        {2, Hex(0xA9ECD2), Hex(0xF6FFF2), Hex(0xF6FFF2), Hex(0x9C7FDD), Hex(0x7FD6BE),
         {Hex(0x9B78E6), Hex(0xCDB2FA), Hex(0xFFF3FA)}, 1, Blaze, SocksAndBib},
        {3, Hex(0xFFBE8F), Hex(0xFFF0DA), Hex(0xFFF5E4), Hex(0xC9795E), Hex(0xEE9468),
         {Hex(0x35BDB9), Hex(0x86E3CE), Hex(0xE9FFF0)}, 1, FawnSpots, Dapples},
        {4, Hex(0xBEA2F2), Hex(0xF1E6FF), Hex(0xFFF3C4), Hex(0x7F5FC4), Hex(0x9878DE),
         {Hex(0xFFD45E), Hex(0xFFF1BD), Hex(0xFFAE6B)}, -1, BrowStar, Stardust},
        {5, Hex(0x9DD4FA), Hex(0xFFFFFF), Hex(0xF7FCFF), Hex(0x5C86D6), Hex(0x6FAEF0),
         {Hex(0xFAFCFF), Hex(0xFFC4DE), Hex(0xC5D2FF)}, 1, PaleMask, Patches},
        {6, Hex(0xC98B62), Hex(0xFFEBD2), Hex(0xFFF3E0), Hex(0x82503F), Hex(0x96593F),
         {Hex(0xFFE9B8), Hex(0xFFF9EA), Hex(0xF7C983)}, -1, Blaze, Patches},
        {7, Hex(0xFFE48A), Hex(0xFFFAE3), Hex(0xF9B253), Hex(0xE08A4B), Hex(0xF59E45),
         {Hex(0xF9654F), Hex(0xFF9A52), Hex(0xE2476B)}, 1, CheekStripes, BackStripes},
        {8, Hex(0xFFB5D2), Hex(0xFFF0F4), Hex(0xFFF7FA), Hex(0x7C69CF), Hex(0xF584B4),
         {Hex(0x5F62CF), Hex(0x7FA8F5), Hex(0xB48CF0)}, -1, BrowDiamond, SocksAndBib},
    };
    // clang-format on
    return kBreeds[number - 1];
}

}  // namespace fw::content::pony
