#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace fw {

/// Interface colliders are those under a UI root.
enum class RayScope { World, Interface, Both };

struct RayFilter {
    float MaxDistance = kInfinity;
    LayerMask Layers = kDefaultRaycastLayers;
    RayScope Scope = RayScope::World;
};

/// Rays, and the rules of who meets whom.
///
/// A pair of colliders reports when at least one of them belongs to a rigid body or a character controller,
/// however either is moved: trigger notices when one is a trigger, and otherwise, given a rigid body,
/// collision notices. Both colliders' nodes hear them, and so do the nodes of their bodies. A collider that
/// is switched off or destroyed leaves without an exit notice.
namespace Physics {

/// In units a second squared.
inline const Vector3 kGravity{0, -9.81f, 0};

/// The nearest hit. Rays hit triggers too, and see every transform as it is now.
std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});
/// One hit for each collider along the ray, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, const RayFilter& filter = {});

/// All layers collide until told otherwise. This outlasts the scene and has no bearing on rays.
void SetLayersCollide(int first, int second, bool collide);
bool LayersCollide(int first, int second);
/// The two pass through each other and report nothing, for as long as both exist.
void IgnorePair(Collider& first, Collider& second, bool ignore = true);

/// For the frame loop.
void Step(float seconds);
void Shutdown();

}  // namespace Physics
}  // namespace fw
