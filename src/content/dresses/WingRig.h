#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"

namespace fw {
class SceneNode;
}

namespace fw::content {

void RegisterWingClips();
/// Gives a pair of wings its joints, which it returns, and its clips.
std::vector<Handle<SceneNode>> AddWingRig(SceneNode& root);
std::vector<Matrix4> WingBindPoses();

/// Both wings on their joints, from a right wing that lies in the plane z = 0 and spreads from the origin
/// towards +x.
MeshData MountedWings(const MeshData& wing);

}  // namespace fw::content
