/*
 * Passes an agent's calls on to a Walker that exists only between OnEnable and OnDisable. Without
 * one, SetDestination fails and the queries answer with no path, zero or the node's position.
 * Calls that place the agent fetch WalkMap::Current first, which brings the surfaces up to date.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Walker.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void NavAgent::OnEnable() {
    // It takes its place when first needed, so an agent that is added and disabled at once moves nothing.
    mWalker = std::make_shared<Walker>(*this);
}

void NavAgent::OnDisable() {
    mWalker.reset();
    mStopped = false;
}

bool NavAgent::SetDestination(const Vector3& point) {
    if (!mWalker) return false;
    // OnEnable gave the walker no place yet, so it settles before it looks for a path.
    mWalker->Settle(WalkMap::Current());
    return mWalker->HeadFor(point);
}

Vector3 NavAgent::Destination() const {
    return HasPath() ? mWalker->Destination() : Node()->Position();
}

bool NavAgent::HasPath() const {
    return mWalker && mWalker->HasPath();
}

float NavAgent::RemainingDistance() const {
    return mWalker ? mWalker->RemainingDistance() : 0;
}

void NavAgent::ClearPath() {
    if (mWalker) mWalker->ClearPath();
}

Vector3 NavAgent::Velocity() const {
    return mWalker && !mStopped ? mWalker->Velocity() : kZero;
}

void NavAgent::Warp(const Vector3& point) {
    ClearPath();
    // A disabled agent moves too, but stays at the given point because no walker settles it on a
    // surface.
    Node()->SetPosition(point + kUp * BaseOffset);
    if (mWalker) mWalker->Settle(WalkMap::Current());
}

}  // namespace fw
