/*
 * Makes one breed's coat: the body mesh with tinted vertices, two ears and a printed pattern of
 * markings and hooves. The figure is cut into face and flank, given its map coordinates and shaded
 * just once, then copied and coloured for each breed. Shading travels in the vertex alpha, so
 * colouring has to carry that over. The pattern undoes the map coordinates to get back to places
 * on the body, so both sides must use the same constants.
 */
#include "content/ponies/Coat.h"

#include "content/kit/sculpt/Clay.h"
#include "content/kit/sculpt/Skinning.h"
#include "content/ponies/Figure.h"

namespace fw::content::pony {
namespace {

using namespace kit::sculpt;

// The coat's print has the face's map on top and, below the chin, the flank with the rump unrolled.
constexpr float kMapLeft = -0.5f;
constexpr float kMapSize = 1;
constexpr float kChinHeight = 0.63f;
constexpr float kHoofHeight = 0.058f;
constexpr Color kInnerEar = Color::Hex(0xFFA9BE);

Vector2 FlankUv(const Vector3& point) {
    constexpr float kHaunchZ = -0.15f;
    const float round = kHaunchZ - 0.17f * std::atan2(kHaunchZ - point.z, std::abs(point.x));
    return Vector2((point.z < kHaunchZ ? round : point.z) - kMapLeft, std::min(point.y, kChinHeight)) /
           kMapSize;
}

Vector2 FaceUv(const Vector3& point) {
    return Vector2(OnFaceMap(point).x - kMapLeft, point.y) / kMapSize;
}

Print Markings(const Breed& breed) {
    const auto distances = [&breed](Vector2 uv) {
        const Vector2 at = uv * kMapSize + Vector2(kMapLeft, 0);
        const Vector2 onFace(std::abs(at.x), at.y - kHeadCenter.y);
        // The second term keeps markings 0.03 clear of the cut at the chin, where face and flank
        // meet on the print: at y = 0.64 it is still 0.02, so nothing is inked.
        const float marks = at.y > kChinHeight ? std::max(breed.FaceMarks(onFace), kChinHeight + 0.03f - at.y)
                                               : std::max(breed.FlankMarks(at), at.y - kChinHeight + 0.03f);
        return Vector3(marks, at.y - kHoofHeight, 1) / kMapSize;
    };
    return {.Distances = distances, .Inks = {breed.Marks, breed.Hooves}, .Size = 160, .Repeats = false};
}

/// 1 in the open, less in creases and under the belly.
float Openness(const Vector3& point, const Vector3& normal) {
    constexpr float kReach = 0.09f;
    // Looks 0.09 out along the normal. Over open skin the body is still about that far away,
    // giving 1; in a crease another part is nearer, giving less.
    const float room = Clamp01(BodyDistance(point + normal * kReach) / kReach);
    return Mix(0.4f, 1.0f, SmoothStep(0, 0.9f, room)) * Mix(0.8f, 1.0f, SmoothStep(0, 0.3f, point.y));
}

/// A cupped leaf that stands on the origin and opens towards +z.
MeshData Ear(const Breed& breed) {
    constexpr float kLength = 0.185f;
    const Profile width = Swelling({0.036f, 0.056f, 0.059f, 0.042f, 0});
    MeshData ear = Loft(8, 6, [&](float u, float v) {
        const float along = std::sin(v * kPi / 2) * 0.45f + v * 0.55f;
        const float front = -std::cos(u * kTau);
        // The middle column, u = 0.5, is pushed back behind the rim, which makes the hollow. The
        // test for the inner colour below picks out the same column.
        const float depth = front > 0.9f ? -0.05f : front * 0.62f;
        return Vector3(-std::sin(u * kTau) * width(along), along * kLength, depth * width(along));
    });
    for (Vector2& uv : ear.Uvs) {
        const bool isHollow = uv.x == 0.5f && uv.y < 0.9f;
        ear.Colors.push_back(isHollow ? kInnerEar
                                      : Mix(breed.Coat, breed.EarTips, SmoothStep(0.4f, 0.9f, uv.y)));
        // Overwritten last, because the colour above still needs the loft's own coordinates.
        uv = kUnprinted;
    }
    return ear;
}

/// The figure, cut apart under the chin so that face and flank each lie flat on the print.
MeshData Unwrapped() {
    const MeshData& figure = Figure();
    const auto isOnFace = [](const Vector3& point) {
        return point.y > kChinHeight && std::abs(OnFaceMap(point).x) < 0.45f;
    };
    MeshData whole;
    for (bool face : {true, false}) {
        // A triangle belongs to the face only if all its corners do; the rest, those across the
        // cut included, go to the flank, so each lands in exactly one part. The limit of 0.45 lies
        // about 129 degrees from the nose, short of where the face's map would run off the print.
        MeshData part = Excerpt(
            figure, [&](const Triangle& corners) { return std::ranges::all_of(corners, isOnFace) == face; });
        for (std::size_t i = 0; i < part.Positions.size(); ++i) {
            part.Colors.push_back(kWhite.WithAlpha(Openness(part.Positions[i], part.Normals[i])));
            part.Uvs.push_back(face ? FaceUv(part.Positions[i]) : FlankUv(part.Positions[i]));
        }
        Join(whole, part);
    }
    return whole;
}

Garment Coat(const Breed& breed) {
    static const MeshData kShaded = Unwrapped();

    Garment coat{.Shape = kShaded, .Pattern = Markings(breed), .Shader = kSolidShader};
    for (std::size_t i = 0; i < kShaded.Positions.size(); ++i) {
        const Vector3& point = kShaded.Positions[i];
        // The edges are given in falling order: full muzzle colour up to 0.003 from the muzzle's
        // surface, none from 0.014.
        const float muzzle = SmoothStep(0.014f, 0.003f, MuzzleDistance(point));
        coat.Shape.Colors[i] = Mix(breed.Coat, breed.Muzzle, muzzle).WithAlpha(kShaded.Colors[i].a);
    }

    // Seated slightly inwards and below the joint, so that the ear's open foot is sunk in the
    // head.
    const MeshData ear =
        Moved(Ear(breed), RestOf(kRightEar) - Vector3(0.012f, 0.02f, 0), FromEuler(0, 22, -30));
    for (int joint : {kLeftEar, kRightEar}) {
        MeshData placed = joint == kRightEar ? ear : Mirrored(ear);
        placed.Skin.assign(placed.Positions.size(), BoundTo(joint));
        Join(coat.Shape, placed);
    }
    return coat;
}

}  // namespace

Ref<Look> CoatLook(const Breed& breed) {
    return SharedLook(
        "Coat" + std::to_string(breed.Number), [&] { return Coat(breed); }, BindPoses);
}

}  // namespace fw::content::pony
