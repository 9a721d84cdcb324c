/*
 * Defines the pony's body as a distance field, melted together from eggs, limbs and leg columns,
 * and casts it once into a skinned mesh. The same field gives the surface points that clothes are
 * cut to. Skin weights depend on position alone, so a garment can ask for the weights at its own
 * points and move with the body beneath.
 */
#include "content/ponies/Figure.h"

#include "content/kit/sculpt/Clay.h"
#include "content/kit/sculpt/Skinning.h"

namespace fw::content::pony {
namespace {

using namespace kit::sculpt;

constexpr int kTriangles = 1480;
const Vector3 kRumpCenter{0, 0.41f, -0.15f};
const Vector3 kChestCenter{0, 0.41f, 0.085f};
const Vector3 kNeckBase{0, 0.47f, 0.115f};
const Vector3 kNeckHeading = Normalized(Vector3(0, 0.95f, 0.3f));

// The border z = -0.035 lies midway between the front and hind footings, 0.115 and -0.185. Adding
// 1 for the right side relies on the order of Leg.
int LegNearest(const Vector3& point) {
    return (point.z > -0.035f ? kFrontLeft : kHindLeft) + (point.x > 0 ? 1 : 0);
}

float DistanceFromAxis(const Vector3& point, int leg) {
    const Vector3 offset = point - FootingOf(leg);
    return std::sqrt(offset.x * offset.x + offset.z * offset.z);
}

float TrunkDistance(const Vector3& point) {
    const float tummy = EggDistance(point, {0, 0.385f, -0.035f}, {0.178f, 0.172f, 0.22f});
    const float barrel = Melt(LimbDistance(point, kRumpCenter, 0.175f, kChestCenter, 0.163f), tummy, 0.02f);
    return Melt(barrel, LimbDistance(point, kNeckBase, 0.118f, kNeckBase + kNeckHeading * 0.24f, 0.095f),
                0.065f);
}

float HeadDistance(const Vector3& point) {
    const float cheeks = EggDistance(point, {0, 0.742f, 0.23f}, {0.205f, 0.125f, 0.165f});
    return Melt(Melt(EggDistance(point, kHeadCenter, kHeadRadii), cheeks, 0.025f), MuzzleDistance(point),
                0.028f);
}

float LegDistance(const Vector3& point) {
    const float side = DistanceFromAxis(point, LegNearest(point)) - LegRadius(point.y);
    // Melting the negated distances and negating the result gives a rounded overlap instead of a
    // union: the leg is a column cut off at the ground and at height 0.38, with soft edges.
    return -Melt(Melt(-side, point.y, 0.03f), 0.38f - point.y, 0.06f);
}

/// The head is what one looks at, and straight legs and neck would keep no rings to bend at.
Vector3 Emphasis(const Vector3& point) {
    const float head = SmoothStep(0.5f, 0.68f, point.y);
    // One wave takes about 0.15 of height. It is strongest on the legs, weaker above 0.34 and gone
    // on the head, which is stretched up to 2.5 times instead.
    const float ripple =
        std::sin(point.y * 42) * Mix(0.012f, 0.005f, SmoothStep(0.26f, 0.34f, point.y)) * (1 - head);
    return point + (point - Vector3(0, 0.6f, 0.15f)) * (1.5f * head) + Vector3(ripple, 0, ripple);
}

SkinWeights TrunkSkinAt(const Vector3& point) {
    const float upTheNeck = glm::dot(point - kNeckBase, kNeckHeading);
    // Each mix lays the next joint over the ones before, so the head wins at the top of the neck.
    // With the edges in falling order, the hips have no share at z = 0.06, half at -0.05 and all
    // from -0.16 back.
    SkinWeights skin = MixWeights(BoundTo(kBody), BoundTo(kHips), SmoothStep(0.06f, -0.16f, point.z));
    // The heading points mostly upwards, so a point high above the rump would also count as up the
    // neck; the z term ends the neck's hold at z = -0.1.
    skin =
        MixWeights(skin, BoundTo(kNeck), SmoothStep(0.03f, 0.13f, upTheNeck) * SmoothStep(-0.1f, 0, point.z));
    return MixWeights(skin, BoundTo(kHead), SmoothStep(0.135f, 0.205f, upTheNeck));
}

}  // namespace

float MuzzleDistance(const Vector3& point) {
    return EggDistance(point, {0, 0.706f, 0.37f}, {0.116f, 0.09f, 0.098f});
}

float LegRadius(float height) {
    // 0.077 at the ground, slimmest at about 0.06 near height 0.2, and 0.07 from 0.34 up.
    return 0.06f + 0.017f * SmoothStep(0.21f, 0, height) + 0.01f * SmoothStep(0.19f, 0.34f, height);
}

float BodyDistance(const Vector3& point) {
    const float trunk = TrunkDistance(point);
    // Only one of head and legs is measured. The legs end at 0.38 and the cheeks begin at about
    // 0.617, so at 0.47 both are well away from the surface and the change doesn't show.
    return point.y > 0.47f ? Melt(trunk, HeadDistance(point), 0.025f)
                           : Melt(trunk, LegDistance(point), 0.04f);
}

const MeshData& Figure() {
    static const MeshData kFigure = [] {
        MeshData mesh = Cast(BodyDistance, {.Box = {{-0.26f, -0.042f, -0.37f}, {0.26f, 1.03f, 0.54f}},
                                            .Cell = 0.0165f,
                                            .Triangles = kTriangles,
                                            .Emphasis = Emphasis});
        for (const Vector3& position : mesh.Positions) mesh.Skin.push_back(SkinAt(position));
        return mesh;
    }();
    return kFigure;
}

SkinWeights LegSkinAt(const Vector3& point) {
    const int leg = LegNearest(point);
    // The knee bends over a band of 0.15: all thigh from height 0.26 up, all shin from 0.11 down,
    // half each at the knee. The hoof then takes over from 0.17, reaching its full share at 0.03.
    const SkinWeights limb = MixWeights(BoundTo(ThighOf(leg)), BoundTo(ShinOf(leg)),
                                        SmoothStep(kKneeHeight + 0.075f, kKneeHeight - 0.075f, point.y));
    return MixWeights(limb, BoundTo(HoofOf(leg)),
                      InverseLerp(kAnkleHeight + 0.1f, kAnkleHeight - 0.04f, point.y));
}

SkinWeights SkinAt(const Vector3& point) {
    // The belly between the legs stays with the trunk.
    const float low = SmoothStep(0.25f, 0.2f, point.y);
    // The leg's hold fades with distance from its axis, from 0.075 to 0.145 high up and from 0.09
    // to 0.125 low down. The second factor is 0 on the midline, so left and right legs don't pull
    // the belly apart.
    const float near = SmoothStep(Mix(0.145f, 0.125f, low), Mix(0.075f, 0.09f, low),
                                  DistanceFromAxis(point, LegNearest(point))) *
                       SmoothStep(0, Mix(0.06f, 0.022f, low), std::abs(point.x));
    // Below 0.17 the leg takes everything, however far from its axis the point is. Higher up its
    // share fades out by 0.39; at 0.31 it is half of `near`.
    const float share = point.y < 0.17f ? 1 : SmoothStep(0.39f, 0.23f, point.y) * near;
    return MixWeights(TrunkSkinAt(point), LegSkinAt(point), share);
}

Vector3 OnTrunk(float station, float around, float lift) {
    constexpr float kWithersZ = -0.04f;
    constexpr float kNeckSlope = 66;
    // The cloth covers the swell of the thighs, and lets the legs through below it.
    constexpr float kThighAllowance = 0.016f;

    const float bend = Clamp(station - kWithers, 0, 1.2f);
    Vector3 origin(0, kRumpCenter.y, Lerp(kRumpCenter.z, kWithersZ, station - kHaunch));
    origin += Vector3(0, 0.165f * bend * bend, 0.33f * bend - 0.14f * bend * bend);
    // Directions open like a fan: straight back at station 0, where `around` makes no difference,
    // 45 degrees at 0.5, and square to the spine from the haunch on.
    const float fan = Radians(90 * Clamp01(station));
    const Vector3 direction = FromEuler(-kNeckSlope * bend, 0, 0) *
                              Vector3(std::sin(Radians(around)) * std::sin(fan),
                                      std::cos(Radians(around)) * std::sin(fan), -std::cos(fan));
    // The first depth leaves out legs and head. The second follows the whole body, but is given a
    // reach just 0.016 beyond the first, so a leg cannot drag the cloth out with it.
    const float trunk = DepthAlong(TrunkDistance, origin, direction, 1);
    return origin + direction * (DepthAlong(BodyDistance, origin, direction, trunk + kThighAllowance) + lift);
}

Vector3 OnSkull(float over, float aside, float lift) {
    const float level = std::cos(Radians(aside));
    const Vector3 direction(std::sin(Radians(aside)), level * std::sin(Radians(over)),
                            level * std::cos(Radians(over)));
    // Scales the direction by each radius, so no search is needed, and cheeks and muzzle are left
    // out. The crown (90, 0) without lift is at height 0.8 + 0.19 = 0.99.
    return kHeadCenter + direction * (kHeadRadii + lift);
}

Vector2 OnFaceMap(const Vector3& point) {
    const Vector3 offset = point - kHeadCenter;
    // 0.2 is close to the head's radius, so the angle becomes roughly a distance along the skin: a
    // quarter turn gives 0.314.
    return {std::atan2(offset.x, offset.z) * 0.2f, offset.y};
}

}  // namespace fw::content::pony
