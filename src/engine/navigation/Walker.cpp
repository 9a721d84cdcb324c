/*
 * Moves agents along paths over the walk maps. AdvanceAll runs a frame in phases: walkers settle
 * on a current map, take their strides, are pushed apart where they overlap, and at last have
 * their corners looked up anew and their nodes placed. The corridor holds the position, the target
 * and the polygons between them; FindCorners derives from it the corners and the remaining
 * distance that the next Walk goes by. A walker has a path exactly while it has corners, so
 * clearing them is what ends a walk.
 */
#include "engine/navigation/Walker.h"

#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr int kLongestCorridor = 2048;
/// A goal farther than this from anything walkable cannot be reached.
constexpr float kGoalReach = 4;
/// How far ahead a walker looks for a straighter way.
constexpr float kShortcutReach = 16;
constexpr float kArrivalDistance = 0.01f;
/// A walker gives up when it has not come this much nearer in this many seconds.
constexpr float kLeastProgress = 0.02f;
constexpr float kPatience = 2;

std::vector<Walker*> gWalkers;

}  // namespace

const std::vector<Walker*>& Walker::All() {
    return gWalkers;
}

void Walker::AdvanceAll(float seconds) {
    if (gWalkers.empty()) return;
    const std::vector<WalkMap*> maps = WalkMap::Current();
    // Everyone settles before anyone walks, because walking looks at the maps and positions of the
    // others.
    for (Walker* walker : gWalkers) walker->Settle(maps);
    for (Walker* walker : gWalkers) walker->Walk(seconds);
    SeparateAll();
    for (Walker* walker : gWalkers) {
        if (!walker->mMap) continue;
        // The strides and the separation have moved the corridors, so the corners and the
        // remaining distance are out of date until here.
        if (walker->HasPath()) walker->FindCorners();
        walker->PlaceNode(seconds);
    }
}

Walker::Walker(NavAgent& agent) : mAgent(agent) {
    mCorridor.init(kLongestCorridor);
    gWalkers.push_back(this);
}

Walker::~Walker() {
    std::erase(gWalkers, this);
}

Vector3 Walker::Position() const {
    const float* position = mCorridor.getPos();
    return {position[0], position[1], position[2]};
}

Vector3 Walker::Destination() const {
    const float* target = mCorridor.getTarget();
    return {target[0], target[1], target[2]};
}

// A walker looks for a surface anew if its map is no longer listed or its node is not where
// PlaceNode left it. If only the map's version has changed, it takes the nearest foothold on the
// same map, however far. Either way the corridor's old polygons no longer count, so a path is
// planned again to the same goal.
void Walker::Settle(const std::vector<WalkMap*>& maps) {
    if (!std::ranges::count(maps, mMap.Get()) || mAgent.Node()->Position() != mNodePosition) {
        TakeNearestSurface(maps);
    } else if (mMapVersion == mMap->Version()) {
        return;
    } else if (const auto foothold = mMap->Nearest(Position(), kInfinity)) {
        StandAt(*foothold);
    } else {
        mMap = nullptr;
    }
    if (HasPath() && !Plan()) ClearPath();
}

void Walker::TakeNearestSurface(const std::vector<WalkMap*>& maps) {
    // The surface counts before the point, so that a walker inside a large hole is not taken to another
    // level.
    const Vector3 feet = mAgent.Node()->Position() - kUp * mAgent.BaseOffset;
    // The distance to the surface, then the distance to the foothold. Pairs compare in that order,
    // so (0, 5) beats (2, 0), and the foothold decides only between surfaces that are equally far.
    std::pair least(kInfinity, kInfinity);
    mMap = nullptr;
    for (WalkMap* map : maps) {
        if (map->DistanceTo(feet) > least.first) continue;
        const auto foothold = map->Nearest(feet, kInfinity);
        const std::pair distances(map->DistanceTo(feet),
                                  foothold ? glm::distance(feet, foothold->Position) : kInfinity);
        if (distances >= least) continue;
        least = distances;
        // A nearer surface without any foothold still wins, and the walker then stands nowhere
        // rather than on a farther one.
        mMap = nullptr;
        if (foothold) StandAt(*foothold);
    }
    // With no time to turn in, this only moves the node, and records the place so that the next
    // Settle does not take it for a move by hand.
    if (mMap) PlaceNode(0);
}

// The corridor shrinks to a single polygon with its target underfoot. The corners and mGoal stay,
// which lets Settle see that there was a path and plan it again.
void Walker::StandAt(const Foothold& foothold) {
    mMap = foothold.Map;
    mMapVersion = mMap->Version();
    mCorridor.reset(foothold.Polygon, &foothold.Position.x);
}

// Repeating the same goal costs nothing while a path exists. True means that planning succeeded,
// not that a path is left: at the goal, FindCorners clears it at once.
bool Walker::HeadFor(const Vector3& goal) {
    if (HasPath() && goal == mGoal) return true;
    mGoal = goal;
    if (Plan()) return true;
    ClearPath();
    return false;
}

bool Walker::Plan() {
    if (!mMap) return false;
    const Bounds& extent = mMap->Extent();
    // The height is clamped, so that a goal far above or below still finds the surface: over
    // ground between 0 and 10, a goal at 50 is sought from 10.
    auto end = mMap->Nearest({mGoal.x, Clamp(mGoal.y, extent.Min.y, extent.Max.y), mGoal.z}, kGoalReach);
    if (!end) return false;

    std::array<dtPolyRef, kLongestCorridor - 1> polygons;
    int count = 0;
    mMap->Query()->findPath(mCorridor.getFirstPoly(), end->Polygon, mCorridor.getPos(), &end->Position.x,
                            mMap->Filter(), polygons.data(), &count, static_cast<int>(polygons.size()));
    if (count == 0) return false;
    // When findPath cannot get to the end, it returns the way to the polygon that came closest.
    // The target then becomes the point of that polygon nearest to the intended one.
    if (polygons[count - 1] != end->Polygon) {
        if (!mAgent.WalksPartWay) return false;
        const Vector3 beyondReach = end->Position;
        end->Polygon = polygons[count - 1];
        mMap->Query()->closestPointOnPoly(end->Polygon, &beyondReach.x, &end->Position.x, nullptr);
    }

    // A* goes by the middles of the polygons' edges; in the open the straight line is better.
    float reached = 0;
    int straightCount = 0;
    std::array<dtPolyRef, kLongestCorridor - 1> straight;
    mMap->Query()->raycast(mCorridor.getFirstPoly(), mCorridor.getPos(), &end->Position.x, mMap->Filter(),
                           &reached, nullptr, straight.data(), &straightCount,
                           static_cast<int>(straight.size()));
    // The ray has met no wall if it reached 1 or more. It ignores height, so it must also end in
    // the right polygon and not on another level.
    const bool isOpen = reached >= 1 && straightCount > 0 && straight[straightCount - 1] == end->Polygon;
    mCorridor.setCorridor(&end->Position.x, isOpen ? straight.data() : polygons.data(),
                          isOpen ? straightCount : count);

    // Infinity lets the first check in GiveUpWhenStuck count as progress, whatever the distance.
    mLeastRemaining = kInfinity;
    mSecondsWithoutProgress = 0;
    FindCorners();
    return true;
}

void Walker::ClearPath() {
    mCorners.clear();
    mRemaining = mSpeed = 0;
    mVelocity = kZero;
}

void Walker::FindCorners() {
    std::array<unsigned char, kMostCorners> flags;
    mCorners.resize(kMostCorners);
    mCorners.resize(mCorridor.findCorners(&mCorners[0].x, flags.data(), mCornerPolygons.data(), kMostCorners,
                                          mMap->Query(), mMap->Filter()));

    Vector3 last = Position();
    mRemaining = 0;
    for (const Vector3& corner : mCorners) mRemaining += glm::distance(std::exchange(last, corner), corner);
    // Adds nothing when the last corner is the target. If there are more corners than fit, the
    // rest of the way is taken as a straight line.
    mRemaining += glm::distance(last, Destination());
    if (mCorners.empty() || mRemaining <= mAgent.StoppingDistance + kArrivalDistance) ClearPath();
}

// The move stays on the polygons and stops at walls, so it may fall short of `to`; callers read
// Position() afterwards.
void Walker::Slide(const Vector3& to) {
    mCorridor.movePosition(&to.x, mMap->Query(), mMap->Filter());
}

// A stride of 5 with corners 2 and then 4 further on passes the first, cuts the corridor there,
// and slides the remaining 3 towards the second. The path's end has no polygon to enter, so the
// walker stops there.
void Walker::FollowPath(float distance) {
    for (std::size_t i = 0; i < mCorners.size(); ++i) {
        const float leg = glm::distance(Position(), mCorners[i]);
        const dtPolyRef* end = mCorridor.getPath() + mCorridor.getPathCount();
        const dtPolyRef* entered = std::find(mCorridor.getPath(), end, mCornerPolygons[i]);
        if (distance <= leg || entered == end) return Slide(MoveTowards(Position(), mCorners[i], distance));

        // The corridor is cut at each corner that is passed. Sliding straight past one where four tiles meet
        // could take its other side, and the corridor would then lead back.
        const std::vector<dtPolyRef> rest(entered, end);
        // Like `rest`, copied out before the reset overwrites the corridor's path and target.
        const Vector3 target = Destination();
        mCorridor.reset(rest.front(), &mCorners[i].x);
        mCorridor.setCorridor(&target.x, rest.data(), static_cast<int>(rest.size()));
        distance -= leg;
    }
}

void Walker::Walk(float seconds) {
    if (!HasPath() || mAgent.IsStopped() || mAgent.Speed <= 0) {
        mSpeed = 0;
        mVelocity = kZero;
        return;
    }
    const float toGo = std::max(mRemaining - mAgent.StoppingDistance, 0.0f);
    // The highest speed that can still be braked to nothing in the distance left, from v² = 2as:
    // with an acceleration of 8 and 1 to go, it is 4.
    const float brakingSpeed = std::sqrt(2 * mAgent.Acceleration * toGo);
    mSpeed = std::min(MoveTowards(mSpeed, mAgent.Speed, mAgent.Acceleration * seconds), brakingSpeed);

    const Vector3 start = Position();
    const float stride = std::min(mSpeed * seconds, toGo);
    const Vector3 ahead = mCorners.front() - start;
    const auto aside = Sidestep(Normalized(Vector3(ahead.x, 0, ahead.z)));
    aside ? Slide(start + *aside * stride) : FollowPath(stride);
    // Measured from the ground really covered, so a walker held up by a wall shows as slow to the
    // others. `seconds` must not be zero here.
    mVelocity = (Position() - start) / seconds;
    // Aims past the next corner at the one after it, and shortens the corridor if that way is
    // clear.
    if (mCorners.size() > 1)
        mCorridor.optimizePathVisibility(&mCorners[1].x, kShortcutReach, mMap->Query(), mMap->Filter());
    GiveUpWhenStuck(seconds);
}

// Progress is measured against the least distance so far, so going back and forth gains nothing,
// while slow gains add up. Slow agents need less: at a speed of 0.02 it takes 0.01, which is half
// a second's walk.
void Walker::GiveUpWhenStuck(float seconds) {
    mSecondsWithoutProgress += seconds;
    if (mRemaining < mLeastRemaining - std::min(kLeastProgress, mAgent.Speed / 2)) {
        mLeastRemaining = mRemaining;
        mSecondsWithoutProgress = 0;
    }
    if (mSecondsWithoutProgress > kPatience) ClearPath();
}

void Walker::PlaceNode(float seconds) {
    SceneNode& node = *mAgent.Node();
    node.SetPosition(Position() + kUp * mAgent.BaseOffset);
    // Without level movement the node keeps its heading.
    if (Normalized(Vector2(mVelocity.x, mVelocity.z)) != Vector2(0)) {
        const float heading = node.Euler().y;
        const float turn = DeltaAngle(heading, Degrees(std::atan2(mVelocity.x, mVelocity.z)));
        node.SetEuler({0, heading + MoveTowards(0, turn, mAgent.AngularSpeed * seconds), 0});
    }
    // Read back from the node, as Settle compares exactly and rounding must not pass for a move.
    mNodePosition = node.Position();
}

}  // namespace fw
