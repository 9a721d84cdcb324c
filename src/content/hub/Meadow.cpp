#include "content/hub/Meadow.h"

#include "content/kit/Daylight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneNode.h"

namespace fw::content {
namespace {

constexpr float kFieldOfView = 38;
/// The corners of the space that the camera keeps to, from its usual place.
const std::array<Vector3, 4> kViewReach{
    {{-2.9f, 0, 0.1f}, {2.2f, 0, 0.1f}, {-2.9f, 0.3f, -0.6f}, {2.2f, 0.3f, -0.6f}}};

/// Drops the triangles that turn their backs on the camera wherever it is: nearly half of them.
void DropUnseenFaces(MeshRenderer& renderer) {
    MeshData data = renderer.SharedMesh()->Data();
    const std::vector<std::uint32_t> all = std::exchange(data.Indices, {});
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        const auto at = [&](int i) { return renderer.Node()->ToWorld(data.Positions[corner[i]]); };
        const Vector3 outwards = glm::cross(at(1) - at(0), at(2) - at(0));
        const bool isSeen = std::ranges::any_of(kViewReach, [&](const Vector3& offset) {
            return glm::dot(outwards, kMeadowViewPlace + offset - at(0)) > 0;
        });
        if (isSeen) data.Indices.insert(data.Indices.end(), corner, corner + 3);
    }
    // The mesh may be shared with other scenes.
    const auto trimmed = MakeRef<Mesh>(std::move(data));
    trimmed->BindPoses = renderer.SharedMesh()->BindPoses;
    renderer.SetMesh(trimmed);
}

}  // namespace

SceneNode* AddMeadowCamera(SceneNode* parent) {
    Camera* lens = kit::AddWorldCamera(kZero, kForward, kFieldOfView);
    lens->DetailTolerance = kMeadowDetail;
    SceneNode* camera = lens->Node();
    camera->SetName("Camera");
    camera->SetParent(parent);
    camera->SetLocalTransform(kMeadowViewPlace, FromEuler(kMeadowViewTurn), kOne);
    return camera;
}

void AddMeadow(SceneNode* parent) {
    // The sun stands behind the viewer's shoulder, to light the faces, and shadows on grass stay fresh.
    ShaderGlobals::SetVector("_LightDirection", {-0.38f, 0.62f, -0.69f, 0});
    ShaderGlobals::SetColor("_ShadeColor", Color::Hex(0xD9C8EE));
    ShaderGlobals::SetColor("_ShadowColor", Color::Hex(0xB4D2E6));

    SceneNode* still = SceneNode::Create("Scenery", parent);
    SceneNode* moving = SceneNode::Create("Life", parent);
    AddGarden(still, moving);
    AddVale(still, moving);
    AddButterflies(moving);
    for (MeshRenderer* renderer : still->GetAllInChildren<MeshRenderer>()) DropUnseenFaces(*renderer);
}

}  // namespace fw::content
