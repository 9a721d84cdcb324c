/*
 * Cuts clothes to the trunk of the pony. Places are given as a station, counted from the tail
 * towards the chest, and an angle round the body with 0 on the spine and 180 below; OnTrunk turns
 * them into points at some lift above the skin. The Tailor's methods append pieces to one garment
 * and may be chained. Wrap and Drape also leave notes on the tail hole and the skirts, which
 * Finish reads when it adds the hole and the skin weights, so Finish comes last.
 */
#include "content/dresses/Tailor.h"

#include "content/dresses/Trimmings.h"
#include "content/kit/sculpt/Clay.h"
#include "content/kit/sculpt/Skinning.h"
#include "content/ponies/Figure.h"

namespace fw::content {
namespace {

using namespace kit::sculpt;
using namespace pony;

constexpr float kEase = 0.013f;
constexpr float kLayerGap = 0.011f;
constexpr float kGirthRadius = 0.19f;
constexpr float kToFlank = kGirthRadius * kPi / 2;
constexpr int kColumns = 14;
/// The station at which the tail leaves the rump.
constexpr float kDock = 0.42f;

float LiftOf(int layer) {
    // Lifts keep layers from cutting through each other. A Wrap lies at 0.016, a Patch on layer 0
    // at 0.019 and a Drape on layer 0, which asks for layer 1, at 0.024.
    return kEase + kLayerGap * layer;
}

/// The way along the flank from the tail to a station.
float LengthTo(float station) {
    // OnDrape turns lengths back into stations with the same 0.11 and 0.25, so change them
    // together.
    return 0.28f * Clamp01(station) + 0.11f * Clamp01(station - kHaunch) +
           0.25f * std::max(station - kWithers, 0.0f);
}

/// Stations spread so that rows crowd where the cloth bends most: over the rump and round the chest.
float StationBetween(float from, float to, float share) {
    const auto rowsTo = [](float station) {
        return 3.5f * Clamp01(station) + Clamp01(station - kHaunch) + 7 * std::max(station - kWithers, 0.0f);
    };
    // The share is taken in rows and then turned back into a station, which relies on kHaunch
    // being 1 and kWithers 2. Halfway from 0 to 3 is row 5.75, or station 2 + 1.25 / 7 = 2.18.
    const float rows = Mix(rowsTo(from), rowsTo(to), share);
    return Clamp01(rows / 3.5f) + Clamp01(rows - 3.5f) + std::max(rows - 4.5f, 0.0f) / 7;
}

/// Upright on both flanks.
Vector2 OnCloth(float station, float around) {
    // The angle counts from the spine either way, so 270 gives the same height as 90 and the print
    // falls alike on both sides.
    return {LengthTo(station), -Radians(std::abs(DeltaAngle(0, around))) * kGirthRadius};
}

Vector3 OutwardsAt(float station, float around) {
    return NormalOf(BodyDistance, OnTrunk(station, around, 0.02f));
}

/// A place on a drape, `down` from the spine. `u` runs from its left front edge round the tail to the right.
Vector3 OnDrape(const DrapeCut& cut, float u, float down, float waves) {
    const float side = u < 0.5f ? -1 : 1, flank = LengthTo(cut.From) - LengthTo(kHaunch);
    // The cloth is measured from the tail: the first kToFlank goes round the rump as an angle of
    // up to 90°, and what is left runs forwards along the flank.
    const float fromTail = std::abs(2 * u - 1) * (kToFlank + flank);
    const float turn = std::min(fromTail, kToFlank) / kGirthRadius,
                fall = std::min(down, kToFlank) / kGirthRadius;
    const Vector3 level(side * std::sin(turn), 0, -std::cos(turn));
    const Vector3 ray = level * std::sin(fall) + kUp * std::cos(fall);

    float station = std::acos(Clamp(-ray.z, -1, 1)) / (kPi / 2);
    const float forwards = std::max(fromTail - kToFlank, 0.0f);
    // The ray gives station 0 at the tail and 1 at the haunch; the way forwards is added on top.
    // With 0.16 left to go, that is 1 for the first 0.11 and 0.05 / 0.25 = 0.2 for the rest, so
    // station 2.2.
    station += std::min(forwards / 0.11f, 1.0f) + std::max(forwards - 0.11f, 0.0f) / 0.25f;
    const Vector3 lying = OnTrunk(station, Degrees(std::atan2(ray.x, ray.y)), LiftOf(cut.Layer + 1));

    const float free = std::max(down - kToFlank * 0.7f, 0.0f);
    const float fullness = Mix(1.0f, 0.12f, SmoothStep(0.55f, 1, std::abs(2 * u - 1)));
    // Pleats only push outwards, since 1 - cos is never negative. They grow in over the first 0.2
    // of free cloth and, like the flare, fade to 0.12 towards the front edges.
    const float pleat = cut.Pleats * (1 - std::cos(u * waves * kTau)) * std::min(free / 0.2f, 1.0f);
    return lying - kUp * std::max(down - kToFlank, 0.0f) +
           level * ((free * cut.Flare * (1 - free) + pleat) * fullness);
}

}  // namespace

float HemNotch(Hem hem, float waves) {
    // Notches lie at whole waves, where a scallop gives 1 and a point 1.5; both give 0 halfway
    // between. Callers scale this to a depth.
    switch (hem) {
        case Hem::Scalloped: return 1 - std::sqrt(std::abs(std::sin(waves * kPi)));
        case Hem::Pointed: return 1.5f * (1 - 2 * PingPong(waves, 0.5f));
        default: return 0;
    }
}

Tailor::Tailor(Print print, float repeat) : mGarment{.Pattern = std::move(print)}, mRepeat(repeat) {}

Tailor& Tailor::Wrap(float from, float to, const Fabric& fabric) {
    const int rows = (from < kHaunch ? 4 : 1) + (to > kWithers ? 5 : 1);
    MeshData cloth = Loft(kColumns, rows, [&](float u, float v) {
        return OnTrunk(StationBetween(from, to, v), -360 * u, kEase + 0.003f);
    });
    // The loft's own coordinates are traded for lengths on the body, so one print tile covers
    // mRepeat of cloth wherever the rows lie.
    for (Vector2& uv : cloth.Uvs) uv = OnCloth(StationBetween(from, to, uv.y), 360 * uv.x) / mRepeat;
    mGarment.Add(std::move(cloth), fabric);
    if (to > kWithers) AddShortLegs(kFrontRight, fabric);
    if (from < 0.7f) AddShortLegs(kHindRight, fabric);
    // The last Wrap or Drape to cover the tail sets the hole's colour and lift, so add clothes
    // from the inside out.
    if (from < kDock) {
        mTailPiping = kit::Darker(fabric.Tone, 0.3f);
        mTailLift = kEase;
    }
    return *this;
}

void Tailor::AddShortLegs(int leg, const Fabric& fabric) {
    const MeshData tube = Turned({{0.076f, 0.222f}, {0.084f, 0.27f}, {0.088f, 0.36f}}, 9);
    // 0.52 by 0.14 is about the tube's girth and height, so its print matches the trunk's in size.
    mGarment.AddPair(Dyed(Moved(tube, FootingOf(leg)), fabric, Vector2(0.52f, 0.14f) / mRepeat));
}

Tailor& Tailor::Drape(const DrapeCut& cut, const Fabric& fabric, const std::optional<Fabric>& border) {
    constexpr int kWaves = 7;
    constexpr float kBorder = 0.028f;
    const float girth = 2 * (kToFlank + LengthTo(cut.From) - LengthTo(kHaunch));
    const auto hemAt = [&](float u) {
        return cut.Length * Mix(1.0f, cut.FrontLength, SmoothStep(0.35f, 1, std::abs(2 * u - 1))) -
               0.04f * HemNotch(cut.Edge, u * kWaves);
    };
    const auto addStrip = [&](int rows, const Fabric& cloth, const auto& downAt) {
        MeshData strip =
            Loft(kWaves * 4, rows, [&](float u, float v) { return OnDrape(cut, u, downAt(u, v), kWaves); });
        for (Vector2& uv : strip.Uvs) uv = Vector2((uv.x - 0.5f) * girth, -downAt(uv.x, uv.y)) / mRepeat;
        mGarment.Add(std::move(strip), cloth);
    };
    // The range takes in the border too. It stays valid because shapes are only ever appended.
    const std::size_t first = mGarment.Shape.Positions.size();
    addStrip(cut.IsUnderskirt ? 1 : 5, fabric, [&](float u, float v) {
        // The cloth stops where the border begins. An underskirt starts only 0.17 above its end,
        // as the rest would be hidden.
        const float end = hemAt(u) - (border ? kBorder : 0);
        return Mix(cut.IsUnderskirt ? end - 0.17f : 0, end, v * (0.75f + 0.25f * v));
    });
    if (border) addStrip(1, *border, [&](float u, float v) { return hemAt(u) - kBorder * (1 - v); });
    mSkirts.emplace_back(first, mGarment.Shape.Positions.size());
    if (!cut.IsUnderskirt) {
        mTailPiping = border.value_or(kit::Darker(fabric.Tone, 0.3f));
        mTailLift = LiftOf(cut.Layer + 1);
    }
    return *this;
}

Tailor& Tailor::Patch(const PatchCut& cut, const Fabric& fabric, const Fabric& piping) {
    constexpr int kCorners = 16;
    const auto placeOf = [&](float u, float v) {
        const Vector2 spoke(std::cos(u * kTau), std::sin(u * kTau));
        // Dividing by the cube root of |x|³ + |y|³ rounds the patch to something between a circle
        // and a square: at 45° it reaches 0.79 each way instead of 0.71.
        const Vector2 at = spoke * (v / std::cbrt(glm::dot(glm::abs(spoke), spoke * spoke)));
        return Vector2(Mix(cut.From, cut.To, 0.5f + at.x / 2), cut.Around + cut.Reach * at.y);
    };
    const auto pointOf = [&](float u, float v) {
        const Vector2 place = placeOf(u, v);
        return OnTrunk(place.x, place.y, LiftOf(cut.Layer) + 0.006f);
    };
    MeshData cloth = Loft(kCorners, cut.Around == 0 ? 4 : 3, pointOf);
    for (Vector2& uv : cloth.Uvs) {
        const Vector2 place = placeOf(uv.x, uv.y);
        // A bib's print stands upright on the chest.
        uv = (cut.Around == 180 ? Vector2(Radians(place.y) * kGirthRadius, place.x * 0.4f)
                                : OnCloth(place.x, place.y)) /
             mRepeat;
    }
    mGarment.Add(std::move(cloth), fabric);
    mGarment.Add(Strand([&](float t) { return pointOf(t, 1); }, [](float) { return 0.013f; },
                        {3, kCorners, 1, [](const Vector3& point) { return RestOf(kBody) - point; }}),
                 piping);
    return *this;
}

Tailor& Tailor::Band(float station, float thickness, const Fabric& fabric) {
    const Vector3 middle = (OnTrunk(station, 0, 0) + OnTrunk(station, 180, 0)) / 2.0f;
    MeshData band =
        Strand([&](float t) { return OnTrunk(station, 360 * t, kEase + 0.3f * thickness); },
               [=](float) { return thickness; },
               {thickness > 0.025f ? 6 : 4, 16, 0.8f, [&](const Vector3& point) { return point - middle; }});
    for (Vector2& uv : band.Uvs) uv = {uv.y * 7, uv.x};
    mGarment.Add(std::move(band), fabric);
    return *this;
}

Tailor& Tailor::Ruffle(float station, float width, float lean, Hem edge, const Fabric& fabric) {
    constexpr int kWaves = 8;
    mGarment.Add(Loft(kWaves * 4, 2,
                      [&](float u, float v) {
                          const float reach = v * width * (1 - 0.3f * HemNotch(edge, u * kWaves));
                          const float tilt = lean + 0.16f * v * std::cos(u * kWaves * kTau);
                          // Turns a length into stations by the slope of LengthTo over the last
                          // half station. At 2.8 that half is 0.125 long, so leaning back by 0.05
                          // moves 0.2 stations. The station has to be above 0, where the slope
                          // would vanish.
                          const float back =
                              reach * tilt / (LengthTo(station) - LengthTo(station - 0.5f)) * 0.5f;
                          return OnTrunk(station - back, 360 * u, kEase + 0.006f + reach * (1.15f - tilt));
                      }),
                 fabric, {7, width / mRepeat});
    return *this;
}

Tailor& Tailor::Sleeves(const Fabric& fabric) {
    const MeshData puff =
        Turned({{0.074f, 0.235f}, {0.098f, 0.262f}, {0.108f, 0.32f}, {0.092f, 0.375f}, {0.04f, 0.41f}}, 10);
    mGarment.AddPair(Dyed(Moved(puff, FootingOf(kFrontRight) + Vector3(0.018f, 0, 0.006f)), fabric, {4, 1}));
    return *this;
}

Tailor& Tailor::Streamer(float aside, float width, const Fabric& fabric) {
    const Curve path = [=](float t) {
        return OnTrunk(kCollar - 0.3f * t, 180 + aside * (0.5f + 0.5f * t), 0.034f);
    };
    // The width drops to nothing at the very end, which closes the ribbon in a point.
    MeshData ribbon = Strand(path, [=](float t) { return t < 1 ? width * (0.7f + 0.4f * t) : 0; },
                             {4, 5, 0.3f, [](const Vector3& point) { return point - RestOf(kBody); }});
    for (Vector2& uv : ribbon.Uvs) uv = {uv.y * 2, uv.x};
    mGarment.Add(std::move(ribbon), fabric);
    return *this;
}

Tailor& Tailor::Pin(const MeshData& ornament, float size, float station, float around, float lift) {
    // What sits on top is seen from the front and the sides, so it faces no further up than this.
    Vector3 outwards = OutwardsAt(station, around);
    outwards.y = Clamp(outwards.y, -0.3f, 0.9f);
    mGarment.Add(trim::Pinned(ornament, size, OnTrunk(station, around, 0) + outwards * lift, outwards));
    return *this;
}

Tailor& Tailor::PinPair(const MeshData& ornament, float size, float station, float around, float lift) {
    // An angle of 0 or 180 would put both ornaments in one place.
    return Pin(ornament, size, station, around, lift).Pin(ornament, size, station, -around, lift);
}

Tailor& Tailor::Brooch(const MeshData& ornament, float size) {
    return Pin(ornament, size, kCollar - 0.045f, 180, 0.042f);
}

Tailor& Tailor::Necklace(const MeshData& ornament, float size, int count) {
    // The half step centres the row on the chest: three ornaments land at 110, 180 and 250
    // degrees.
    for (int i = 0; i < count; ++i)
        Pin(ornament, size, kCollar - 0.04f, Mix(75.0f, 285.0f, (i + 0.5f) / count), 0.024f);
    return *this;
}

Tailor& Tailor::Buttons(const Fabric& fabric) {
    for (float station : {2.68f, 2.6f}) Pin(trim::Button(fabric), 0.019f, station, 180, 0.018f);
    return *this;
}

Tailor& Tailor::Crest(const MeshData& ornament, float size) {
    for (float station : {0.72f, 1.2f, 1.9f})
        mGarment.Add(Moved(ornament, OnTrunk(station, 0, 0), FromToRotation(kUp, OutwardsAt(station, 0)),
                           Vector3(size)));
    return *this;
}

void Tailor::AddTailHole() {
    const Quaternion backwards = FromToRotation(kUp, OutwardsAt(kDock, 0));
    mGarment.Add(Moved(trim::Hoop(*mTailPiping, 0.3f, 8), OnTrunk(kDock, 0, mTailLift + 0.004f), backwards,
                       Vector3(0.058f)));
}

Garment Tailor::Finish() {
    // The hole goes in before the weights, so that its points get theirs as well.
    if (mTailPiping) AddTailHole();
    // What hangs beside the legs is only nudged by them.
    constexpr float kLowestFollowed = 0.3f;
    for (const Vector3& point : mGarment.Shape.Positions) {
        // Cloth further than 0.035 from the body is weighted as if no lower than 0.3, so it takes
        // little from the legs beside it.
        const bool hangsFree = BodyDistance(point) > 0.035f;
        mGarment.Shape.Skin.push_back(
            SkinAt({point.x, hangsFree ? std::max(point.y, kLowestFollowed) : point.y, point.z}));
    }
    for (const auto& [first, end] : mSkirts) {
        for (std::size_t i = first; i < end; ++i) {
            SkinWeights& skin = mGarment.Shape.Skin[i];
            SkinWeights hanging = skin;
            std::ranges::replace(hanging.Joints, kHips, kHem);
            // Skirts pass from the hips to the hem joint on the way down: not at all at a height
            // of 0.46, half at 0.33 and fully from 0.2.
            skin = MixWeights(skin, hanging, InverseLerp(0.46f, 0.2f, mGarment.Shape.Positions[i].y));
        }
    }
    // This moves the garment out, so a Tailor can finish only once.
    return std::move(mGarment);
}

}  // namespace fw::content
