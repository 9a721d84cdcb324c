/*
 * Moves an upright capsule through the solid colliders without a physics body. Move gathers nearby
 * obstructions once, advances in short strides and, after each, pushes the capsule out of whatever
 * has come inside its skin, noting ground and contacts on the way. Only then does it place the
 * node and send the hits. Throughout, positions are relative to where the node stood at the start.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Hulls.h"
#include "engine/physics/Pairs.h"
#include "engine/physics/RayTests.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// A solid this little outside the skin still counts as touched.
constexpr float kContactAllowance = 1e-3f;
constexpr int kPushesPerStride = 4;
// Limits the work for a huge offset; beyond it the strides grow longer instead of more numerous.
constexpr float kMostStrides = 256;
/// Bounds how far one push lifts the capsule at the rim of a ledge.
constexpr float kFlattestLift = 0.2f;

std::vector<CharacterController*> gRunning;

struct Obstruction {
    Collider* Solid;
    Hull Piece;
};

std::vector<Obstruction> GatherObstructions(const Collider& character, const Bounds& region) {
    std::vector<Obstruction> obstructions;
    for (Collider* other : Collider::AllRunning()) {
        // Skips triggers, what lies out of reach, and colliders on the character's own node or
        // below it.
        if (other->IsTrigger() || !region.Intersects(other->WorldBounds())) continue;
        if (other->Node()->IsWithin(character.Node()) || !CanMeet(character, *other)) continue;
        for (Hull& piece : PiecesOf(*other, character.Node()->Position(), region))
            obstructions.push_back({other, std::move(piece)});
    }
    return obstructions;
}

}  // namespace

const std::vector<CharacterController*>& CharacterController::AllRunning() {
    return gRunning;
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    gRunning.push_back(this);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    std::erase(gRunning, this);
    // Move no longer updates it while disabled, so old ground would linger.
    mGrounded = false;
}

void CharacterController::SetCenter(const Vector3& center) {
    if (std::exchange(mCenter, center) != center) ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    if (std::exchange(mRadius, radius) != radius) ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (std::exchange(mHeight, height) != height) ShapeChanged();
}

Bounds CharacterController::LocalBounds() const {
    // A height below the diameter gives a sphere: radius 0.5 and height 0.6 make a box 1 high.
    return Bounds::Around(mCenter, {2 * mRadius, std::max(mHeight, 2 * mRadius), 2 * mRadius});
}

Bounds CharacterController::ComputeWorldBounds() const {
    const Vector3 size = LocalBounds().Size() * glm::abs(Node()->WorldScale());
    // The capsule stays round and upright however the node is scaled or turned. Radius 0.5 and
    // height 2 at scale (2, 1, 1) give width 2 and height 2.
    const float width = std::max(size.x, size.z);
    return Bounds::Around(Node()->ToWorld(mCenter), {width, std::max(size.y, width), width});
}

std::optional<RayHit> CharacterController::Intersect(const Ray& ray) const {
    return IntersectCapsule(ray, WorldBounds());
}

void CharacterController::Move(const Vector3& offset) {
    const float length = glm::length(offset);
    if (!IsRunning() || !std::isfinite(length)) return;

    const Vector3 origin = Node()->Position();
    const Hull capsule = HullOf(*this, origin);
    const auto obstructions =
        GatherObstructions(*this, Grown(WorldBounds(), length + SkinWidth + StepHeight));
    // The lowest point of the skin before the move, from which StepHeight is measured.
    const float soles = capsule.Points[0].y - capsule.Radius - SkinWidth;
    const float flattestGround = std::cos(Radians(SlopeLimit));

    // Strides shorter than the radius cannot carry the capsule's core through anything. After each, it is
    // pushed out of whatever has come inside its skin.
    const int strides =
        1 + static_cast<int>(std::min(kMostStrides, 2 * length / (capsule.Radius + SkinWidth)));
    Vector3 moved;
    std::vector<Contact> hits;
    // A length of 1 with radius and skin adding up to 0.5 takes 5 strides of 0.2. Even a zero
    // offset takes one, so mGrounded is brought up to date.
    for (int stride = 0; stride < strides; ++stride) {
        // Taken before the stride and its pushes, so that being lifted does not extend the reach
        // within the same stride.
        const float highestStep = moved.y + soles + StepHeight;
        moved += offset / static_cast<float>(strides);
        mGrounded = false;
        bool pushed = true;
        for (int pass = 0; pushed && pass < kPushesPerStride; ++pass) {
            pushed = false;
            for (const auto& [solid, piece] : obstructions) {
                const Gap gap = MeasureGap(capsule, moved, piece);
                const float depth = SkinWidth - gap.Distance;
                if (depth < -kContactAllowance) continue;

                // The collider's top must be within reach as well as the touched point, or the
                // foot of a tall obstacle would pass for a step.
                const bool isStep = gap.Normal.y > kFlattestLift && gap.Point.y <= highestStep &&
                                    origin.y + highestStep >= solid->WorldBounds().Max.y;
                const bool bears = gap.Normal.y >= flattestGround || isStep;
                const bool approaches = glm::dot(offset, gap.Normal) < 0;
                // While rising, the character leaves the ground unless it is moving into it.
                mGrounded |= bears && (offset.y <= 0 || approaches);
                // One entry for each collider, from its first contact. Merely resting against
                // something is not reported.
                if ((approaches || depth > kContactAllowance) &&
                    !std::ranges::count(hits, solid, &Contact::Other))
                    hits.push_back({solid, origin + gap.Point, gap.Normal});
                if (depth <= 0) continue;

                // Ground lifts straight up, so that nothing slides off it; a steep slope is no ramp.
                Vector3 way = bears ? kUp : gap.Normal;
                if (!bears && way.y > 0) way = Normalized(Vector3(way.x, 0, way.z));
                // A push along `way` gains only its share along the normal: with that share at
                // 0.8, a depth of 0.04 needs 0.05. The lower bound keeps the push within 5 times
                // the depth.
                moved += way * (depth / std::max(glm::dot(way, gap.Normal), kFlattestLift));
                // Tiny corrections do not call for another pass.
                pushed |= depth > kContactAllowance;
            }
        }
    }

    Node()->SetPosition(origin + moved);
    // The node already stands at its final place. A handler may disable either side, so both are
    // checked before each notice.
    for (const Contact& hit : hits) {
        if (IsRunning() && hit.Other->IsRunning())
            Node()->Notify([&](Component& component) { component.HandleControllerHit(hit); });
    }
}

}  // namespace fw
