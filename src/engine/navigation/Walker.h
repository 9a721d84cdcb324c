#pragma once

#include <DetourPathCorridor.h>

#include <array>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkMap.h"

namespace fw {

/// Where a running NavAgent stands on its map, and the path that it follows.
class Walker {
public:
    static const std::vector<Walker*>& All();
    /// Takes every walker one frame further.
    static void AdvanceAll(float seconds);

    explicit Walker(NavAgent& agent);
    Walker(const Walker&) = delete;
    ~Walker();

    /// Catches up with a node that was moved by hand and with changes to the maps.
    void Settle(const std::vector<WalkMap*>& maps);
    bool HeadFor(const Vector3& goal);
    void ClearPath();

    bool HasPath() const { return !mCorners.empty(); }
    Vector3 Destination() const;
    float RemainingDistance() const { return mRemaining; }
    const Vector3& Velocity() const { return mVelocity; }

private:
    static constexpr int kMostCorners = 64;

    Vector3 Position() const;
    void TakeNearestSurface(const std::vector<WalkMap*>& maps);
    void StandAt(const Foothold& foothold);
    bool Plan();
    void FindCorners();
    void Slide(const Vector3& to);
    void FollowPath(float distance);
    void Walk(float seconds);
    void GiveUpWhenStuck(float seconds);
    void PlaceNode(float seconds);

    // In WalkerAvoidance.cpp.
    bool SharesMapWith(const Walker& other) const;
    /// A direction that passes whoever is in the way along `heading`, if anyone is.
    std::optional<Vector3> Sidestep(const Vector3& heading) const;
    static void SeparateAll();

    NavAgent& mAgent;
    /// Empty while there is nowhere to stand.
    Handle<WalkMap> mMap;
    std::uint32_t mMapVersion = 0;
    dtPathCorridor mCorridor;
    /// Where this left the node; anywhere else, something has moved it.
    Vector3 mNodePosition;

    /// As it was asked for, which may be off the surface.
    Vector3 mGoal;
    std::vector<Vector3> mCorners;
    /// The polygon that the path enters at each corner; none at its end.
    std::array<dtPolyRef, kMostCorners> mCornerPolygons{};
    float mRemaining = 0;
    float mLeastRemaining = 0;
    float mSecondsWithoutProgress = 0;
    float mSpeed = 0;
    Vector3 mVelocity;
};

}  // namespace fw
