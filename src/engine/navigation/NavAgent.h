#pragma once

#include <memory>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fw {

class Walker;

/// Walks its node over a surface, round obstacles and other agents, facing the way it goes. When it is
/// enabled, and when something else moves its node, it takes the nearest point of the nearest surface.
/// Disabling it forgets the path and a Stop. Paths are found inside the call, so none is ever pending.
class NavAgent : public Component {
public:
    /// Heads for the walkable point nearest to `point`. False, and no path, when the agent is disabled or
    /// there is no way to get there.
    bool SetDestination(const Vector3& point);
    /// The end of the path, or without one the agent's own position.
    Vector3 Destination() const;
    /// False again once it has arrived, or has given up because the way stays blocked.
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    void ClearPath();
    Vector3 Velocity() const;

    /// Halts at once but keeps the path, until Resume.
    void Stop() { mStopped = true; }
    void Resume() { mStopped = false; }
    bool IsStopped() const { return mStopped; }

    /// Jumps to the walkable point nearest to `point` and forgets the path.
    void Warp(const Vector3& point);

    float Speed = 3.5f;
    float Acceleration = 8;
    float AngularSpeed = 120;  ///< Degrees a second.
    float StoppingDistance = 0;
    /// The room that it keeps from other agents; that from edges and obstacles is the surface's setting.
    float Radius = 0.5f;
    /// Lower numbers take precedence: the other agent gives way.
    int AvoidancePriority = 50;
    /// The node's height above the surface.
    float BaseOffset = 0;
    /// When the way to a destination is cut off, it goes as near as it can, rather than nowhere.
    bool WalksPartWay = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool mStopped = false;
    NotCloned<std::shared_ptr<Walker>> mWalker;
};

}  // namespace fw
