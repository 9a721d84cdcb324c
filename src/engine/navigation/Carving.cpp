/*
 * Turns obstacles into footprints and remembers in gHoles which one was last reported for each.
 * Obstacles enlist when they are enabled; TakeChanges then compares them with what is carved and
 * returns the old and the new areas. It hands out a change only once, so its caller must pass the
 * result on to everything that depends on it. Footprints shows the state as of the latest
 * TakeChanges.
 */
#include "engine/navigation/Carving.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr int kRoundCorners = 12;

// Carved is the footprint last reported, empty while there is no hole. It does not depend on the
// obstacle's lifetime, so a destroyed obstacle's hole can still be reported as gone.
struct Hole {
    Handle<NavObstacle> Obstacle;
    std::optional<Footprint> Carved;
    std::uint32_t TransformVersion = 0;
};

std::vector<Hole> gHoles;

bool IsCarving(const NavObstacle* obstacle) {
    if (!obstacle || !obstacle->IsRunning()) return false;
    const NavAgent* agent = obstacle->Node()->Get<NavAgent>();
    return !agent || !agent->IsRunning();
}

/// The farthest that any part of the obstacle has moved, roughly.
float Displacement(const Footprint& from, const Footprint& to) {
    // In radians, so that multiplying by the half diagonal gives the arc a corner travels: 10
    // degrees at length 2 counts about 0.35. A round obstacle looks the same at any heading.
    const float turn = from.IsRound ? 0 : Radians(std::abs(DeltaAngle(from.Heading, to.Heading)));
    return glm::distance(from.Center, to.Center) + glm::distance(from.HalfSize, to.HalfSize) +
           turn * glm::length(to.HalfSize);
}

}  // namespace

std::vector<Vector3> Footprint::Outline(float margin) const {
    std::vector<Vector3> outline;
    if (IsRound) {
        // Moves the corners out until the sides touch the circle, since corners on the circle
        // would cut into the margin. Radius 1 puts them at about 1.035.
        const float radius = (std::max(HalfSize.x, HalfSize.z) + margin) / std::cos(kPi / kRoundCorners);
        for (int i = 0; i < kRoundCorners; ++i) {
            const float angle = kTau * i / kRoundCorners;
            outline.push_back(Center + Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
        }
        return outline;
    }
    const Quaternion turn = AngleAxis(Heading, kUp);
    // The corners have y = 0, which cancels the height and its margin and keeps the outline flat.
    for (const Vector3& corner : {Vector3(1, 0, 1), Vector3(-1, 0, 1), Vector3(-1, 0, -1), Vector3(1, 0, -1)})
        outline.push_back(Center + turn * (corner * (HalfSize + margin)));
    return outline;
}

Bounds Footprint::Reach(float margin) const {
    // Starts as a vertical line through the centre, with the factor 2 because Around takes a full
    // size; the outline then widens it.
    Bounds reach = Bounds::Around(Center, kUp * 2.0f * (HalfSize.y + margin));
    for (const Vector3& corner : Outline(margin)) reach.Include(corner);
    return reach;
}

Footprint Carving::FootprintOf(const NavObstacle& obstacle) {
    const SceneNode& node = *obstacle.Node();
    return {node.ToWorld(obstacle.mCenter), glm::abs(obstacle.mSize * node.WorldScale()) / 2.0f,
            node.Euler().y, obstacle.mRound};
}

void Carving::Enlist(NavObstacle& obstacle) {
    // Destroyed obstacles that never carved leave here, in case nobody asks for the changes.
    std::erase_if(gHoles, [](const Hole& hole) { return !hole.Carved && !hole.Obstacle; });
    // An obstacle that is enabled again keeps its entry, and with it the record of what is carved.
    if (std::ranges::none_of(gHoles, [&](const Hole& hole) { return hole.Obstacle.Id() == obstacle.Id(); }))
        gHoles.push_back({&obstacle});
}

std::vector<Footprint> Carving::TakeChanges() {
    std::vector<Footprint> changes;
    for (Hole& hole : gHoles) {
        NavObstacle* obstacle = hole.Obstacle;
        std::optional<Footprint> wanted;
        if (IsCarving(obstacle)) {
            const std::uint32_t version = obstacle->Node()->TransformVersion();
            const bool moved = std::exchange(hole.TransformVersion, version) != version;
            // The exchange stands before the `||` so that the flag is cleared even when nothing is
            // carved yet; otherwise the next call would report the same shape again.
            const bool fresh = std::exchange(obstacle->mReshaped, false) || !hole.Carved;
            if (!fresh && !moved) continue;
            wanted = FootprintOf(*obstacle);
            // Compared with the carved footprint, not the previous position, so small moves add up
            // until they pass the threshold.
            if (!fresh && Displacement(*hole.Carved, *wanted) <= obstacle->MoveThreshold) continue;
        }
        // The old area has to close and the new one to open, so both count as changed. An obstacle
        // that has stopped carving reports only the old one.
        if (hole.Carved) changes.push_back(*hole.Carved);
        if (wanted) changes.push_back(*wanted);
        hole.Carved = wanted;
    }
    // Must follow the loop, which still needs these entries to report the holes of destroyed
    // obstacles.
    std::erase_if(gHoles, [](const Hole& hole) { return !hole.Obstacle; });
    return changes;
}

std::vector<Footprint> Carving::Footprints() {
    std::vector<Footprint> footprints;
    for (const Hole& hole : gHoles) {
        if (hole.Carved) footprints.push_back(*hole.Carved);
    }
    return footprints;
}

}  // namespace fw
