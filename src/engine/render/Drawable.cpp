/*
 * Collects what one camera is about to draw and tests boxes against its view. A DrawList copies
 * the eye's place and rotation when made, but reads the clip planes and Covered from the camera
 * itself, which must therefore outlive it. Separately, every Drawable enters itself in one shared
 * list when constructed and leaves it when destroyed. Each remembers its own index there, so
 * leaving needs no search.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// "_Offset" is how far the world is moved this far ahead, unless "_BendDistance" gives another distance.
constexpr float kBendDistance = 100;

std::vector<Drawable*>& Everyone() {
    // Never destroyed, as drawables may outlive any static.
    static auto& drawables = *new std::vector<Drawable*>();
    return drawables;
}

// The bend grows with the square of distance, so the offset is divided by that square. An offset
// of 20 at distance 100 gives 0.002, which moves a point 50 ahead by 0.002 * 2500 = 5.
Vector2 WorldBend() {
    float distance = ShaderGlobals::Vector("_BendDistance").x;
    if (distance <= 0) distance = kBendDistance;
    return Vector2(ShaderGlobals::Vector("_Offset")) / (distance * distance);
}

}  // namespace

// mToView is built from mEyeRotation, so that member must stay declared before it.
DrawList::DrawList(const Camera& camera, const Vector2& pixelSize)
    : mCamera(camera),
      mEyePosition(camera.Node()->Position()),
      mEyeRotation(camera.Node()->Rotation()),
      mToView(glm::mat3_cast(glm::conjugate(mEyeRotation))),
      mPixelSize(pixelSize),
      mUsesGlobals(!camera.IsInterfaceCamera && !camera.IgnoresShaderGlobals) {
    // The floor of 1 keeps a viewport without height from dividing by zero.
    const Vector2 shape(pixelSize.x / std::max(pixelSize.y, 1.0f), 1);
    if (camera.IsOrthographic) {
        mHalfSize = shape * camera.OrthographicSize;
    } else {
        mSpread = shape * std::tan(Radians(camera.FieldOfView) / 2);
        if (mUsesGlobals) mBend = WorldBend();
    }
}

bool DrawList::IsInView(const Bounds& worldBounds) const {
    if (worldBounds.IsEmpty()) return false;
    const Vector3 center = mToView * (worldBounds.Center() - mEyePosition);
    const Vector3 half = worldBounds.Size() * 0.5f;
    // The columns are the box's three half edges, turned into view space.
    const glm::mat3 edges(mToView[0] * half.x, mToView[1] * half.y, mToView[2] * half.z);
    const auto reachAlong = [&](const Vector3& direction) {
        // Sums the box's half edges as measured along the direction, which gives how far it
        // extends from its centre that way. The direction need not be of unit length, as the
        // centre is measured with the same one.
        return glm::dot(glm::abs(direction * edges), kOne);
    };

    const float nearest = center.z - reachAlong(kForward);
    const float farthest = center.z + reachAlong(kForward);
    if (farthest < mCamera.NearClip || nearest > mCamera.FarClip) return false;

    // The part behind the eye is left out of the bend, which counts distance ahead.
    const float nearestAhead = std::max(nearest, 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // For the right side, a point is outside when x - z * spread exceeds the half size;
            // the left side uses -x.
            Vector3 outwards(0, 0, -mSpread[axis]);
            outwards[axis] = side;
            const float bend = side * mBend[axis];
            // Over distances from 0 up, a squared term only rises or only falls, so its least
            // value lies at one of the two ends.
            const float leastBent = std::min(bend * nearestAhead * nearestAhead, bend * farthest * farthest);
            // Even the box's innermost point must be outside. With a half size of 5, no spread and
            // no bend, a box centred at x = 8 and reaching 2 gives 6 and is rejected.
            if (glm::dot(outwards, center) - reachAlong(outwards) + leastBent > mHalfSize[axis]) return false;
        }
    }
    return true;
}

bool DrawList::IsCovered(const Bounds& worldBounds) const {
    const Rect& cover = mCamera.Covered;
    Vector2 low(1), high(0);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner's number choose low or high on each axis: 5 is binary 101,
        // so high x, low y, high z.
        const Vector3 share(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vector3 seen = mCamera.WorldToViewport(worldBounds.Min + worldBounds.Size() * share);
        // What is bent, or reaches behind the eye, may show anywhere.
        const bool isPlaced = seen.z > 0 && mBend == Vector2(0);
        // One corner that cannot be placed widens the range to the whole view, and later corners
        // can only widen it further.
        low = isPlaced ? glm::min(low, Vector2(seen)) : Vector2(0);
        high = isPlaced ? glm::max(high, Vector2(seen)) : Vector2(1);
    }
    // Only the part within the view has to be covered: a span from -0.2 to 0.3 is tested as 0 to
    // 0.3.
    return cover.Contains(glm::max(low, 0.0f)) && cover.Contains(glm::min(high, 1.0f));
}

void DrawList::Add(const DrawItem& item) {
    if (!item.Geometry || !item.Look || item.FirstIndex < 0) return;
    // Cast to int first, so that a start past the end gives a negative number, which the test for
    // three indices then drops.
    const int left = static_cast<int>(item.Geometry->Data().Indices.size()) - item.FirstIndex;
    const int count = item.IndexCount < 0 ? left : std::min(item.IndexCount, left);
    // The stored count is never negative and never runs past the mesh's indices, so readers of
    // Items need not check it again.
    if (count >= 3) mItems.emplace_back(item).IndexCount = count;
}

Drawable::Drawable() {
    Enlist();
}

// A copy needs a slot of its own. Sharing the other's mPlace would make the destructor remove the
// wrong entry.
Drawable::Drawable(const Drawable& other) : Component(other) {
    Enlist();
}

Drawable::~Drawable() {
    std::vector<Drawable*>& everyone = Everyone();
    // The last entry moves into the freed slot and learns its new index. When this is itself the
    // last, both assignments change nothing and only the pop matters.
    everyone[mPlace] = everyone.back();
    everyone[mPlace]->mPlace = mPlace;
    everyone.pop_back();
}

const std::vector<Drawable*>& Drawable::All() {
    return Everyone();
}

void Drawable::Enlist() {
    mPlace = Everyone().size();
    Everyone().push_back(this);
}

}  // namespace fw
